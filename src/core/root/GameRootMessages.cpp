/*
 * Builds message boxes and announces them as events, so nothing here touches a panel directly. The
 * ShowMessage overloads end in one MessageBox event made of text ids, and ShowMessageTexts follows
 * it with a second event that carries literal texts. The other two methods choose what to show
 * from a text row or a configured constant.
 */
#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/EventName.h"
#include "core/ListText.h"
#include "core/root/GameRoot.h"
#include "core/root/TextEscapes.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"

namespace game {
namespace {

// An absent text becomes an empty Value, so the receiver can tell it from a text that is present
// but blank.
Value WithLineBreaks(const std::optional<std::string>& text) {
  return text ? Value(TextEscapes::ExpandLineBreaks(*text)) : Value();
}

}  // namespace

void GameRoot::ShowMessage(int textId, const TextArgs& args) {
  ShowMessage(textId, kDefaultLabel, nullptr, kNoButton, kDefaultLabel, args);
}

void GameRoot::ShowMessage(int textId, int confirmTextId, Callback<> onConfirm, int cancelTextId,
                           int titleTextId, const TextArgs& args) {
  // Receivers read these by position, and the title comes second here although it is a later
  // parameter. Format arguments follow from index 5 on.
  EventArgs payload{textId, titleTextId, confirmTextId, cancelTextId, onConfirm};
  for (const FormatArg& arg : args) payload.Add(arg);
  DispatchEvent(EventName::MessageBox, payload);
}

void GameRoot::ShowMessageTexts(std::string message, std::optional<std::string> confirm, Callback<> onConfirm,
                                std::optional<std::string> cancel, std::optional<std::string> title,
                                const TextArgs& args) {
  // The first event carries the buttons and the callback with text id 0, and the second supplies
  // the wording, so their order matters. A missing cancel text removes that button.
  ShowMessage(0, kDefaultLabel, std::move(onConfirm), cancel ? kDefaultLabel : kNoButton, kDefaultLabel,
              args);
  DispatchEvent(EventName::MessageBoxTexts, {WithLineBreaks(message), WithLineBreaks(confirm),
                                             WithLineBreaks(cancel), WithLineBreaks(title)});
}

void GameRoot::ShowTextOrMessage(std::string text, int textId) {
  // A configured row takes precedence; the given text is used only when the id has none.
  if (HasTextRow(textId)) {
    ShowMessage(textId);
  } else {
    ShowMessageTexts(std::move(text));
  }
}

void GameRoot::ShowConstantMessage(int constantId) {
  const auto parts = Split(ConfigTables::GetConstant(constantId), ListText::ItemSeparator);
  const int textId = ParseInt(At(parts, 2));
  const int requirement = ParseInt(parts[0]);
  if (textId <= 0) return;

  // Above the threshold the requirement is a stage id and the message receives the stage's label
  // and name; otherwise the number itself is the argument.
  if (requirement > kFirstStageRequirement) {
    const auto stage = ConfigTables::GetRow<StageConfigRow>(requirement);
    ShowMessage(textId, {stage->stageLabel, stage->GetNameText()});
  } else {
    ShowMessage(textId, {requirement});
  }
}

}  // namespace game
