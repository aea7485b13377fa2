#include "mobile/services/wrappers/DialogRunners.h"

#include <limits>

#include "base/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/wrappers/ReplyServices.h"

namespace mobile {
namespace {

template <class Runner>
Runner& NewRunner(std::string_view objectName, std::string title, std::string message) {
  Runner& runner = engine::GameObject::Create(std::string(objectName)).AddComponent<Runner>();
  runner.title = std::move(title);
  runner.message = std::move(message);
  return runner;
}

}  // namespace

std::string DialogChoiceName(DialogChoice choice) {
  switch (choice) {
    case DialogChoice::ConfirmFirst: return "ConfirmFirst";
    case DialogChoice::ConfirmSecond: return "ConfirmSecond";
    case DialogChoice::ChoiceFirst: return "ChoiceFirst";
    case DialogChoice::ChoiceSecond: return "ChoiceSecond";
    case DialogChoice::ChoiceThird: return "ChoiceThird";
  }
  return std::to_string(static_cast<int32_t>(choice));
}

void DialogRunner::Describe(base::TypeBuilder<DialogRunner>& type) {
  type.Base<engine::Behaviour>()
      .Field("title", &DialogRunner::title)
      .Field("message", &DialogRunner::message);
}

// No text counts as the first button, as the phone sends it for a dialog closed without a choice.
std::optional<int16_t> DialogRunner::ReadButton(const std::optional<std::string>& text,
                                                std::string_view where) {
  return ReadMessage(where, [&] {
    const int32_t index = text ? RecordText::Int(*text, where) : 0;
    if (index < std::numeric_limits<int16_t>::min() || index > std::numeric_limits<int16_t>::max())
      throw base::RangeError(std::string(where) + ": the button " + std::to_string(index) +
                             " is out of range");
    return static_cast<int16_t>(index);
  });
}

void DialogRunner::Close() { engine::Destroy(&GetGameObject()); }

void MessageDialogRunner::Describe(base::TypeBuilder<MessageDialogRunner>& type) {
  type.Base<DialogRunner>().Method("OnReply", &MessageDialogRunner::OnReply);
}

MessageDialogRunner& MessageDialogRunner::Create(std::string title, std::string message) {
  return CreateWithButton(std::move(title), std::move(message), std::string(kDefaultMessageButton));
}

MessageDialogRunner& MessageDialogRunner::CreateWithButton(std::string title, std::string message,
                                                           std::string button) {
  MessageDialogRunner& runner =
      NewRunner<MessageDialogRunner>(kObjectName, std::move(title), std::move(message));
  runner.buttonText = std::move(button);
  return runner;
}

void MessageDialogRunner::OnReply(std::optional<std::string>) {
  dismissed.Invoke();
  Close();
}

void ConfirmDialogRunner::Describe(base::TypeBuilder<ConfirmDialogRunner>& type) {
  type.Base<DialogRunner>().Method("OnReply", &ConfirmDialogRunner::OnReply);
}

ConfirmDialogRunner& ConfirmDialogRunner::Create(std::string title, std::string message) {
  return CreateWithButtons(std::move(title), std::move(message), std::string(kDefaultConfirmFirst),
                           std::string(kDefaultConfirmSecond));
}

ConfirmDialogRunner& ConfirmDialogRunner::CreateWithButtons(std::string title, std::string message,
                                                            std::string first, std::string second) {
  ConfirmDialogRunner& runner =
      NewRunner<ConfirmDialogRunner>(kObjectName, std::move(title), std::move(message));
  runner.firstButtonText = std::move(first);
  runner.secondButtonText = std::move(second);
  return runner;
}

void ConfirmDialogRunner::OnReply(std::optional<std::string> text) {
  const auto button = ReadButton(text, "ConfirmDialogRunner.OnReply");
  if (!button) return;
  if (*button == 0) answered.Invoke(DialogChoice::ConfirmFirst);
  if (*button == 1) answered.Invoke(DialogChoice::ConfirmSecond);
  Close();
}

void ChoiceDialogRunner::Describe(base::TypeBuilder<ChoiceDialogRunner>& type) {
  type.Base<DialogRunner>().Method("OnReply", &ChoiceDialogRunner::OnReply);
}

ChoiceDialogRunner& ChoiceDialogRunner::Create(std::string title, std::string message) {
  return CreateWithTexts(std::move(title), std::move(message), std::string(kDefaultFirst),
                         std::string(kDefaultSecond), std::string(kDefaultThird));
}

ChoiceDialogRunner& ChoiceDialogRunner::CreateDefault() {
  return Create(std::string(kDefaultTitle), std::string(kDefaultMessage));
}

ChoiceDialogRunner& ChoiceDialogRunner::CreateWithTexts(std::string title, std::string message,
                                                        std::string first, std::string second,
                                                        std::string third) {
  ChoiceDialogRunner& runner =
      NewRunner<ChoiceDialogRunner>(kChoiceObjectName, std::move(title), std::move(message));
  runner.firstButtonText = std::move(first);
  runner.secondButtonText = std::move(second);
  runner.thirdButtonText = std::move(third);
  return runner;
}

void ChoiceDialogRunner::OnReply(std::optional<std::string> text) {
  const auto button = ReadButton(text, "ChoiceDialogRunner.OnReply");
  if (!button) return;
  switch (*button) {
    case 0:
      FourTextService::Instance()->Request();
      answered.Invoke(DialogChoice::ChoiceFirst);
      break;
    case 1: answered.Invoke(DialogChoice::ChoiceSecond); break;
    case 2: answered.Invoke(DialogChoice::ChoiceThird); break;
    default: break;
  }
  Close();
}

void PlatformDialogs::ShowMessage(std::string_view, std::string_view) {}
void PlatformDialogs::ShowConfirm() {}

}  // namespace mobile
