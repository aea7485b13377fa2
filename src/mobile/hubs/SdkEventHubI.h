#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "util/Singletons.h"

namespace mobile {

/// Holds one flag that the native side sets, and tells listeners whenever it reports.
class SdkEventHubI : public util::PluginMonoSingleton<SdkEventHubI> {
 public:
  /// The report that sets the flag.
  static constexpr std::string_view kSetText = "enabled";

  static void Describe(base::TypeBuilder<SdkEventHubI>& type);

  static base::Event<>& Changed();

  void Awake() override;
  static void Request();
  /// Sets the flag for `kSetText`, never clears it, and raises `Changed` for every report.
  void OnMessage(std::optional<std::string> message);
  bool Flag() const { return flag; }

 private:
  bool flag = false;
};

/// A native query without an answer on this platform.
class SdkQueryHub : public util::PluginMonoSingleton<SdkQueryHub> {
 public:
  static void Describe(base::TypeBuilder<SdkQueryHub>& type);

  void Awake() override;
  /// Asks the native side; the default, none, is all this platform answers.
  std::optional<int32_t> Request();
};

/// Calls of named native methods with one number.
namespace SdkNativeValueCalls {
void Send(std::optional<std::string> method, int32_t value);
void SendZero(std::optional<std::string> method);
}  // namespace SdkNativeValueCalls

}  // namespace mobile
