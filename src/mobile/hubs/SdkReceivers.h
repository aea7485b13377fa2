#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "engine/scene/Behaviour.h"
#include "util/Singletons.h"

namespace mobile {

/// Writes what the native side reports to the log, one line per message.
class SdkLogger : public engine::Behaviour {
 public:
  static constexpr std::string_view kFixed1 = "Native service attached";
  static constexpr std::string_view kFixed2 = "Native service detached";
  static constexpr std::string_view kPrefix1 = "Native start: ";
  static constexpr std::string_view kPrefix2 = "Native stop: ";
  static constexpr std::string_view kPrefix3 = "Native request: ";
  static constexpr std::string_view kPrefix4 = "Native reply: ";
  static constexpr std::string_view kPrefix5 = "Native warning: ";
  static constexpr std::string_view kPrefix6 = "Native error: ";
  static constexpr std::string_view kPrefix7 = "Native state: ";
  static constexpr std::string_view kPrefix8 = "Native note: ";

  static void Describe(base::TypeBuilder<SdkLogger>& type);

  void LogFixed1(std::optional<std::string> message);
  void Ignore(std::optional<std::string> message);
  void LogPrefixed1(std::optional<std::string> message);
  void LogPrefixed2(std::optional<std::string> message);
  void LogPrefixed3(std::optional<std::string> message);
  void LogPrefixed4(std::optional<std::string> message);
  void LogPrefixed5(std::optional<std::string> message);
  void LogPrefixed6(std::optional<std::string> message);
  void LogFixed2(std::optional<std::string> message);
  void LogPrefixed7(std::optional<std::string> message);
  void LogPrefixed8(std::optional<std::string> message);
  void LogPlain(std::optional<std::string> message);
};

/// Passes every text the native side sends it to one event.
class SdkTextMessageReceiver : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<SdkTextMessageReceiver>& type);

  static base::Event<const std::optional<std::string>&>& MessageReceived();

  void OnMessage(std::optional<std::string> text);
  static void CallNative();
};

/// Stops hub C's service when the native side signals while it is ready.
class SdkHubCWatcher : public util::PluginMonoSingleton<SdkHubCWatcher> {
 public:
  static void Describe(base::TypeBuilder<SdkHubCWatcher>& type);

  void Awake() override;
  void OnSignalA(bool signal);
  void OnSignalB(bool signal);
};

}  // namespace mobile
