#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "util/Singletons.h"
#include "util/json/JsonTokenCodec.h"

namespace mobile {

/// The data of hub A's data events: present only when the JSON text holds an object.
using SdkDataMap = std::optional<util::JsonMap>;

/// A result hub A reports: code 1 without a message, or code 0 with one.
class SdkHubAResult {
 public:
  SdkHubAResult();
  explicit SdkHubAResult(std::string message);

  int32_t Code;
  std::string CodeName;
  std::string Message;
};

/// A static two-argument event that hub A relays. Nothing in this build raises it.
namespace SdkEventHubJ {
base::Event<const std::string&, const SdkDataMap&>& Raised();
/// Prepares the native holder; there is nothing to prepare on the desktop.
void Prepare();
}  // namespace SdkEventHubJ

/// Asks the native side for the panel the settings describe, and turns its messages into five static events.
class SdkEventHubA : public util::PluginMonoSingleton<SdkEventHubA> {
 public:
  static constexpr std::string_view kDataLogPrefix1 = "Hub A data: ";
  static constexpr std::string_view kDataLogPrefix2 = "Hub A more data: ";

  static void Describe(base::TypeBuilder<SdkEventHubA>& type);

  static base::Event<const std::string&>& TextEvent();
  static base::Event<const SdkHubAResult&>& ResultEvent();
  static base::Event<const std::string&, const SdkDataMap&>& DataEvent1();
  static base::Event<const std::string&, const SdkDataMap&>& DataEvent2();
  static base::Event<const std::string&, const SdkDataMap&>& DataEvent3();

  /// By the settings' panel mode: 0 shows the panel, 2 relays, any other does nothing.
  void RequestPanel();
  void ShowPanel();
  void ShowPanelWith(std::optional<std::string> text1, std::optional<std::string> text2,
                     std::optional<std::string> text3, bool flagA, bool flagB, bool flagC,
                     std::optional<std::string> colourText);
  /// Each call adds one more relay.
  void SubscribeRelay();
  void SendPanelText();
  void CallA();
  void CallB();
  void CallC();
  void RaiseDataEvent3(const std::string& key, const SdkDataMap& data);
  /// The panel colour as the native side reads it: alpha, red, green and blue, each times 255.
  static std::string PanelColourText();

  const std::string& LastText() const { return lastText; }
  const std::string& LastResultText() const { return lastResultText; }

  void Awake() override;
  void OnTextMessage(std::optional<std::string> text);
  void OnResultMessageA(std::optional<std::string> text);
  void OnResultMessageB(std::optional<std::string> text);
  void OnDataMessage1(std::optional<std::string> text);
  void OnDataMessage2(std::optional<std::string> text);

 private:
  std::string lastText;
  std::string lastResultText;
};

}  // namespace mobile
