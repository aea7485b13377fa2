#include "mobile/receivers/SdkDialogs.h"

#include "engine/scene/GameObject.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/FeatureNativeCalls.h"
#include "mobile/records/RecordText.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

int32_t DefaultStyle() { return SdkSettingsAsset::Instance().DialogStyle; }

template <class T>
T& NewDialog(std::string_view name) {
  return engine::GameObject::Create(std::string(name)).AddComponent<T>();
}

}  // namespace

void SdkDialogBase::Describe(base::TypeBuilder<SdkDialogBase>& type) {
  type.Base<engine::Behaviour>().Method("OnClosed", &SdkDialogBase::OnClosed);
}

void SdkDialogBase::Finish() { engine::Destroy(GetGameObject()); }

void SdkDialogBase::OnClosed() {
  RaiseButtonPressed(SdkDialogResult::Closed);
  Finish();
}

std::optional<int32_t> SdkDialogBase::ReadButton(const std::optional<std::string>& text,
                                                 std::string_view where) {
  return ReadMessage(where, [&] {
    const int32_t number = RecordText::Int(RequireText(text, where), where);
    if (number < INT16_MIN || number > INT16_MAX) {
      throw base::FormatError(std::string(where) + ": " + *text + " is no 16-bit number");
    }
    return number;
  });
}

void SdkMessageDialog::Describe(base::TypeBuilder<SdkMessageDialog>& type) {
  type.Base<SdkDialogBase>().Method("OnButton", &SdkMessageDialog::OnButton);
}

SdkMessageDialog& SdkMessageDialog::Create(std::optional<std::string> title,
                                           std::optional<std::string> message) {
  return Create(std::move(title), std::move(message), std::string(kDefaultButton), DefaultStyle());
}
SdkMessageDialog& SdkMessageDialog::Create(std::optional<std::string> title,
                                           std::optional<std::string> message, int32_t style) {
  return Create(std::move(title), std::move(message), std::string(kDefaultButton), style);
}
SdkMessageDialog& SdkMessageDialog::Create(std::optional<std::string> title,
                                           std::optional<std::string> message,
                                           std::optional<std::string> button) {
  return Create(std::move(title), std::move(message), std::move(button), DefaultStyle());
}
SdkMessageDialog& SdkMessageDialog::Create(std::optional<std::string> title,
                                           std::optional<std::string> message,
                                           std::optional<std::string> button, int32_t style) {
  SdkMessageDialog& dialog = NewDialog<SdkMessageDialog>(kObjectName);
  dialog.Title = std::move(title);
  dialog.Message = std::move(message);
  dialog.ButtonText = std::move(button);
  dialog.Show(style);
  return dialog;
}

void SdkMessageDialog::Show() { Show(DefaultStyle()); }
void SdkMessageDialog::Show(int32_t style) {
  DialogNativeCalls::CallWith4(Title, Message, ButtonText, style);
}

void SdkMessageDialog::OnButton() {
  RaiseButtonPressed(SdkDialogResult::Closed);
  Finish();
}

void SdkTwoButtonDialog::Describe(base::TypeBuilder<SdkTwoButtonDialog>& type) {
  type.Base<SdkDialogBase>().Method("OnButton", &SdkTwoButtonDialog::OnButton);
}

SdkTwoButtonDialog& SdkTwoButtonDialog::Create(std::optional<std::string> title,
                                               std::optional<std::string> message) {
  return Create(std::move(title), std::move(message), std::string(kDefaultFirst), std::string(kDefaultSecond),
                DefaultStyle());
}
SdkTwoButtonDialog& SdkTwoButtonDialog::Create(std::optional<std::string> title,
                                               std::optional<std::string> message, int32_t style) {
  return Create(std::move(title), std::move(message), std::string(kDefaultFirst), std::string(kDefaultSecond),
                style);
}
SdkTwoButtonDialog& SdkTwoButtonDialog::Create(std::optional<std::string> title,
                                               std::optional<std::string> message,
                                               std::optional<std::string> first,
                                               std::optional<std::string> second) {
  return Create(std::move(title), std::move(message), std::move(first), std::move(second), DefaultStyle());
}
SdkTwoButtonDialog& SdkTwoButtonDialog::Create(std::optional<std::string> title,
                                               std::optional<std::string> message,
                                               std::optional<std::string> first,
                                               std::optional<std::string> second, int32_t style) {
  SdkTwoButtonDialog& dialog = NewDialog<SdkTwoButtonDialog>(kObjectName);
  dialog.Title = std::move(title);
  dialog.Message = std::move(message);
  dialog.FirstButtonText = std::move(first);
  dialog.SecondButtonText = std::move(second);
  dialog.Show(style);
  return dialog;
}

void SdkTwoButtonDialog::Show() { Show(DefaultStyle()); }
void SdkTwoButtonDialog::Show(int32_t style) {
  DialogNativeCalls::CallWith5(Title, Message, FirstButtonText, SecondButtonText, style);
}

void SdkTwoButtonDialog::OnButton(std::optional<std::string> text) {
  const std::optional<int32_t> button = ReadButton(text, "SdkTwoButtonDialog.OnButton");
  if (button == 0) RaiseButtonPressed(SdkDialogResult::First);
  if (button == 1) RaiseButtonPressed(SdkDialogResult::Second);
  Finish();
}

void SdkThreeButtonDialog::Describe(base::TypeBuilder<SdkThreeButtonDialog>& type) {
  type.Base<SdkDialogBase>().Method("OnButton", &SdkThreeButtonDialog::OnButton);
}

SdkThreeButtonDialog& SdkThreeButtonDialog::Create(std::optional<std::string> title,
                                                   std::optional<std::string> message,
                                                   std::optional<std::string> link) {
  return Create(std::move(title), std::move(message), std::move(link), DefaultStyle());
}
SdkThreeButtonDialog& SdkThreeButtonDialog::Create(std::optional<std::string> title,
                                                   std::optional<std::string> message,
                                                   std::optional<std::string> link, int32_t style) {
  return Create(std::move(title), std::move(message), std::move(link), std::string(kDefaultFirst),
                std::string(kDefaultSecond), std::string(kDefaultThird), style);
}
SdkThreeButtonDialog& SdkThreeButtonDialog::Create(
    std::optional<std::string> title, std::optional<std::string> message, std::optional<std::string> link,
    std::optional<std::string> first, std::optional<std::string> second, std::optional<std::string> third) {
  return Create(std::move(title), std::move(message), std::move(link), std::move(first), std::move(second),
                std::move(third), DefaultStyle());
}
SdkThreeButtonDialog& SdkThreeButtonDialog::Create(std::optional<std::string> title,
                                                   std::optional<std::string> message,
                                                   std::optional<std::string> link,
                                                   std::optional<std::string> first,
                                                   std::optional<std::string> second,
                                                   std::optional<std::string> third, int32_t style) {
  SdkThreeButtonDialog& dialog = NewDialog<SdkThreeButtonDialog>(kObjectName);
  dialog.Title = std::move(title);
  dialog.Message = std::move(message);
  dialog.LinkText = std::move(link);
  dialog.FirstButtonText = std::move(first);
  dialog.SecondButtonText = std::move(second);
  dialog.ThirdButtonText = std::move(third);
  dialog.Show(style);
  return dialog;
}

void SdkThreeButtonDialog::Show() { Show(DefaultStyle()); }
void SdkThreeButtonDialog::Show(int32_t style) {
  DialogNativeCalls::CallWith6(Title, Message, FirstButtonText, SecondButtonText, ThirdButtonText, style);
}

void SdkThreeButtonDialog::OnButton(std::optional<std::string> text) {
  const std::optional<int32_t> button = ReadButton(text, "SdkThreeButtonDialog.OnButton");
  if (button == 0) {
    DialogNativeCalls::CallWithString(LinkText);
    RaiseButtonPressed(SdkDialogResult::LinkButton);
  }
  if (button == 1) RaiseButtonPressed(SdkDialogResult::SecondOfThree);
  if (button == 2) RaiseButtonPressed(SdkDialogResult::ThirdOfThree);
  Finish();
}

}  // namespace mobile
