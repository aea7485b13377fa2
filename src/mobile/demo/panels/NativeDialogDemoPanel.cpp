#include "mobile/demo/panels/NativeDialogDemoPanel.h"

#include "engine/application/Debug.h"
#include "engine/scene/GameObject.h"
#include "mobile/demo/panels/PanelMessages.h"
#include "mobile/native/UtilityNativeCalls.h"
#include "mobile/receivers/SdkNativeMessageHub.h"

namespace mobile {

void NativeDialogDemoPanel::Describe(base::TypeBuilder<NativeDialogDemoPanel>& type) {
  type.Base<engine::Behaviour>()
      .Field("dialogText", &NativeDialogDemoPanel::dialogText)
      .Field("dialogData", &NativeDialogDemoPanel::dialogData)
      .Method("OpenTwoButtonDialog", &NativeDialogDemoPanel::OpenTwoButtonDialog)
      .Method("OpenMessage", &NativeDialogDemoPanel::OpenMessage)
      .Method("OpenThreeButtonDialog", &NativeDialogDemoPanel::OpenThreeButtonDialog)
      .Method("ScheduleDelayed", &NativeDialogDemoPanel::ScheduleDelayed)
      .Method(std::string(kDelayedMethod), &NativeDialogDemoPanel::OnDelayed)
      .Method("ReadNativeValue", &NativeDialogDemoPanel::ReadNativeValue)
      .Method("SendDialogData", &NativeDialogDemoPanel::SendDialogData);
}

void NativeDialogDemoPanel::OpenTwoButtonDialog() {
  ConfirmDialogRunner& dialog =
      ConfirmDialogRunner::Create(std::string(kTwoButtonTitle), std::string(kTwoButtonText));
  dialog.answered.Add({this, &NativeDialogDemoPanel::OnTwoButtonResult});
}

void NativeDialogDemoPanel::OpenMessage() {
  MessageDialogRunner& dialog =
      MessageDialogRunner::Create(std::string(kMessageTitle), std::string(kMessageText));
  dialog.dismissed.Add({this, &NativeDialogDemoPanel::OnMessageClosed});
}

// The choice runner has no room for the data text: it goes to the phone by the panel's own button.
void NativeDialogDemoPanel::OpenThreeButtonDialog() {
  ChoiceDialogRunner& dialog = ChoiceDialogRunner::Create(std::string(kThreeButtonTitle), dialogText);
  dialog.answered.Add({this, &NativeDialogDemoPanel::OnThreeButtonResult});
}

void NativeDialogDemoPanel::OnTwoButtonResult(DialogChoice value) {
  if (value == DialogChoice::ConfirmFirst) engine::Debug::Log(kFirstButtonLine);
  if (value == DialogChoice::ConfirmSecond) engine::Debug::Log(kSecondButtonLine);
  Report(value);
}

void NativeDialogDemoPanel::OnThreeButtonResult(DialogChoice value) {
  const int index = static_cast<int>(value) - static_cast<int>(DialogChoice::ChoiceFirst);
  if (index >= 0 && index < 3) engine::Debug::Log(kChoiceLines[index]);
  Report(value);
}

void NativeDialogDemoPanel::Report(DialogChoice value) {
  const std::string text = DialogChoiceName(value) + std::string(kReportSuffix);
  engine::Debug::Log(text);
  PanelMessages::Show(kTitle, text);
}

void NativeDialogDemoPanel::OnMessageClosed() { PanelMessages::Show(kTitle, kClosedText); }

void NativeDialogDemoPanel::ScheduleDelayed() {
  Invoke({this, [this] { GetGameObject().SendMessage(kDelayedMethod); }}, kDelaySeconds);
  if (const auto hub = SdkNativeMessageHub::Instance())
    hub->ShowDialog(std::string(kHubTextA), std::string(kHubTextB));
}

void NativeDialogDemoPanel::OnDelayed() { engine::Debug::Log(kDelayedLine); }

void NativeDialogDemoPanel::ReadNativeValue() {
  if (const auto hub = SdkNativeMessageHub::Instance()) (void)hub->QueryState();
}

void NativeDialogDemoPanel::SendDialogData() { UtilityNativeCalls::CallWithString(dialogData); }

}  // namespace mobile
