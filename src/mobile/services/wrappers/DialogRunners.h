#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "engine/scene/Behaviour.h"

namespace mobile {

/// The button a runner's dialog reports: the confirmation answers its button's index, the choice dialog its
/// index plus two.
enum class DialogChoice : int32_t {
  ConfirmFirst = 0,
  ConfirmSecond = 1,
  ChoiceFirst = 2,
  ChoiceSecond = 3,
  ChoiceThird = 4,
};

/// The value's own name, as "ChoiceSecond"; the number for a value that has none.
std::string DialogChoiceName(DialogChoice choice);

/// A phone dialog while it is open: it holds the texts, and the phone's answer (the pressed button's index)
/// raises its event and removes its object, so it answers once. An answer that is no 16-bit number is one
/// warning and keeps the dialog open for a good one.
class DialogRunner : public engine::Behaviour {
 public:
  /// The object of the message and confirmation runners.
  static constexpr std::string_view kObjectName = "PlatformDialog";
  /// The object of the choice runner.
  static constexpr std::string_view kChoiceObjectName = "PlatformChoiceDialog";
  static constexpr std::string_view kDefaultMessageButton = "OK";
  static constexpr std::string_view kDefaultConfirmFirst = "Yes";
  static constexpr std::string_view kDefaultConfirmSecond = "No";

  static void Describe(base::TypeBuilder<DialogRunner>& type);

  std::string title;
  std::string message;

 protected:
  /// The button index, or none after the warning.
  static std::optional<int16_t> ReadButton(const std::optional<std::string>& text, std::string_view where);
  void Close();
};

class MessageDialogRunner : public DialogRunner {
 public:
  static void Describe(base::TypeBuilder<MessageDialogRunner>& type);

  static MessageDialogRunner& Create(std::string title, std::string message);
  static MessageDialogRunner& CreateWithButton(std::string title, std::string message, std::string button);

  /// The text is not read: the one button was pressed.
  void OnReply(std::optional<std::string> text);

  std::string buttonText;
  base::Event<> dismissed;
};

class ConfirmDialogRunner : public DialogRunner {
 public:
  static void Describe(base::TypeBuilder<ConfirmDialogRunner>& type);

  static ConfirmDialogRunner& Create(std::string title, std::string message);
  static ConfirmDialogRunner& CreateWithButtons(std::string title, std::string message, std::string first,
                                                std::string second);

  /// 0 and 1 raise `answered`; another index raises nothing. Either closes the dialog.
  void OnReply(std::optional<std::string> text);

  std::string firstButtonText;
  std::string secondButtonText;
  base::Event<DialogChoice> answered;
};

class ChoiceDialogRunner : public DialogRunner {
 public:
  static constexpr std::string_view kDefaultTitle = "Choose";
  static constexpr std::string_view kDefaultMessage = "What would you like to do?";
  static constexpr std::string_view kDefaultFirst = "Continue";
  static constexpr std::string_view kDefaultSecond = "Later";
  static constexpr std::string_view kDefaultThird = "Never";

  static void Describe(base::TypeBuilder<ChoiceDialogRunner>& type);

  static ChoiceDialogRunner& Create(std::string title, std::string message);
  static ChoiceDialogRunner& CreateDefault();
  static ChoiceDialogRunner& CreateWithTexts(std::string title, std::string message, std::string first,
                                             std::string second, std::string third);

  /// 0, 1 and 2 raise `answered` with 2, 3 and 4; the first asks the four-text service before. Another index
  /// raises nothing. Either closes the dialog.
  void OnReply(std::optional<std::string> text);

  std::string firstButtonText;
  std::string secondButtonText;
  std::string thirdButtonText;
  base::Event<DialogChoice> answered;
};

/// Dialogs that the phone shows without a runner; they have no effect here.
namespace PlatformDialogs {
void ShowMessage(std::string_view title, std::string_view message);
void ShowConfirm();
}  // namespace PlatformDialogs

}  // namespace mobile
