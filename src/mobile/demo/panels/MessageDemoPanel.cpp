#include "mobile/demo/panels/MessageDemoPanel.h"

#include <exception>

#include "engine/application/Debug.h"
#include "mobile/demo/panels/PanelMessages.h"
#include "mobile/hubs/SdkEventHubI.h"
#include "mobile/receivers/LocalNotifications.h"
#include "mobile/services/ServiceUtil.h"
#include "util/json/CompactJson.h"

namespace mobile {
namespace {

using PanelMessages::Text;

}  // namespace

void MessageDemoPanel::Describe(base::TypeBuilder<MessageDemoPanel>& type) {
  type.Base<engine::Behaviour>()
      .Field("attachment", &MessageDemoPanel::attachment)
      .Field("cancelId", &MessageDemoPanel::cancelId)
      .Method("OnScheduleMessage", &MessageDemoPanel::OnScheduleMessage)
      .Method("OnClearScheduled", &MessageDemoPanel::OnClearScheduled)
      .Method("OnCancelScheduled", &MessageDemoPanel::OnCancelScheduled)
      .Method("OnQueryHub", &MessageDemoPanel::OnQueryHub)
      .Method("OnSendSettingsText", &MessageDemoPanel::OnSendSettingsText)
      .Method("OnIntValue", &MessageDemoPanel::OnIntValue)
      .Method("OnNativeSwitch", &MessageDemoPanel::OnNativeSwitch);
}

void MessageDemoPanel::Start() {
  SdkEventHubA::ResultEvent().Add({this, &MessageDemoPanel::OnRegisterResult});
  SdkEventHubA::TextEvent().Add({this, &MessageDemoPanel::OnHubText});
  SdkEventHubA::DataEvent1().Add({this, &MessageDemoPanel::OnMessageA});
  SdkEventHubA::DataEvent2().Add({this, &MessageDemoPanel::OnMessageB});
  if (const auto hub = SdkEventHubA::Instance()) hub->RequestPanel();
}

void MessageDemoPanel::OnRegisterResult(const SdkHubAResult& result) {
  if (result.Code != 0) {
    PanelMessages::Show(kRegisterFailedTitle, Text(kRegisterFailedText));
    return;
  }
  const auto hub = SdkEventHubA::Instance();
  PanelMessages::Show(kRegisterTitle, Text(kRegisterPrefix) + (hub ? hub->LastResultText() : std::string()));
}

void MessageDemoPanel::OnHubText(const std::string&) {
  const auto hub = SdkEventHubA::Instance();
  PanelMessages::Show(kHubTextTitle, Text(kHubTextPrefix) + (hub ? hub->LastText() : std::string()));
}

void MessageDemoPanel::OnMessageA(const std::string& message, const SdkDataMap& payload) {
  ShowPayload(kMessageALine, message, payload);
}

void MessageDemoPanel::OnMessageB(const std::string& message, const SdkDataMap& payload) {
  ShowPayload(kMessageBLine, message, payload);
}

// A message without an object payload shows as an empty one.
void MessageDemoPanel::ShowPayload(std::string_view firstLine, const std::string& message,
                                   const SdkDataMap& payload) {
  engine::Debug::Log(firstLine);
  engine::Debug::Log(Text(kMessageTextPrefix) + message);
  const util::JsonMap pairs = payload.value_or(util::JsonMap());
  for (const auto& [key, value] : pairs) {
    engine::Debug::Log(Text(kPairPrefix) + key + Text(kPairSeparator) + value.ToString());
  }
  PanelMessages::Show(message, util::CompactJson::Serialize(base::Value(pairs)));
}

void MessageDemoPanel::OnScheduleMessage() {
  const auto service = LocalNotificationService::Instance();
  if (!service) return;
  LocalNotification record(IncrementPrefsCounter(), Text(kScheduledTitle), Text(kScheduledText),
                           kScheduledDelay);
  record.SetPicture(attachment);
  try {
    service->Schedule(record);
  } catch (const std::exception& error) {
    engine::Debug::LogError(error.what(), GetGameObject());
  }
}

void MessageDemoPanel::OnClearScheduled() {
  if (const auto service = LocalNotificationService::Instance()) service->CancelAll();
}

void MessageDemoPanel::OnCancelScheduled() {
  if (const auto service = LocalNotificationService::Instance()) service->Cancel(cancelId, true);
}

void MessageDemoPanel::OnQueryHub() {
  if (const auto hub = SdkEventHubA::Instance()) hub->CallA();
}

void MessageDemoPanel::OnSendSettingsText() {
  if (const auto hub = SdkEventHubA::Instance()) hub->SendPanelText();
}

void MessageDemoPanel::OnIntValue(int32_t value) {
  PanelMessages::Show(kIntTitle, Text(kIntPrefix) + std::to_string(value));
}

void MessageDemoPanel::OnNativeSwitch() { SdkNativeValueCalls::Send(Text(kSwitchName), 1); }

}  // namespace mobile
