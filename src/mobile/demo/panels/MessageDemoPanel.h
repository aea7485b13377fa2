#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "mobile/hubs/SdkEventHubA.h"

namespace mobile {

/// Listens to the facade's message hub, whose every payload goes to the log and, as JSON, to a phone message
/// box, and schedules, cancels and clears the phone's local notifications.
class MessageDemoPanel : public engine::Behaviour {
 public:
  static constexpr std::string_view kRegisterTitle = "Registered";
  static constexpr std::string_view kRegisterPrefix = "Registered with the token ";
  static constexpr std::string_view kRegisterFailedTitle = "Not registered";
  static constexpr std::string_view kRegisterFailedText = "The phone could not register for messages";
  static constexpr std::string_view kHubTextTitle = "Message hub";
  static constexpr std::string_view kHubTextPrefix = "The hub says: ";
  static constexpr std::string_view kMessageALine = "A message came while the game ran";
  static constexpr std::string_view kMessageBLine = "A message opened the game";
  static constexpr std::string_view kMessageTextPrefix = "Message: ";
  static constexpr std::string_view kPairPrefix = "  ";
  static constexpr std::string_view kPairSeparator = " = ";
  static constexpr std::string_view kScheduledTitle = "Time to play";
  static constexpr std::string_view kScheduledText = "Your squad is rested and ready.";
  static constexpr int32_t kScheduledDelay = 10;
  static constexpr std::string_view kIntTitle = "Number";
  static constexpr std::string_view kIntPrefix = "The number is ";
  static constexpr std::string_view kSwitchName = "messageSwitch";

  static void Describe(base::TypeBuilder<MessageDemoPanel>& type);

  void Start() override;

  void OnRegisterResult(const SdkHubAResult& result);
  void OnHubText(const std::string& text);
  void OnMessageA(const std::string& message, const SdkDataMap& payload);
  void OnMessageB(const std::string& message, const SdkDataMap& payload);
  void OnScheduleMessage();
  void OnClearScheduled();
  void OnCancelScheduled();
  void OnQueryHub();
  void OnSendSettingsText();
  void OnIntValue(int32_t value);
  void OnNativeSwitch();

  /// Handed to every scheduled notification as its picture.
  base::Ref<engine::Texture2D> attachment;
  int32_t cancelId = 1;

 private:
  static void ShowPayload(std::string_view firstLine, const std::string& message, const SdkDataMap& payload);
};

}  // namespace mobile
