/*
 * Turns message events into a single window that is reused for every message. `ShowMessage` and
 * `ShowRequirements` choose the visible content, set the callback and the labels, and then call
 * `OpenWindow`, which reads the cancel button's state to pick the layer; the labels must therefore
 * be set first. `ShowTexts` and `SetMessageFontSize` only alter the contents and do not open
 * anything. Confirming, cancelling and dismissing all pass through `HideWindow`, which keeps
 * `windowShown` and the shared `overlayOpen` in step.
 */
#include "ui/screens/system/MessageBoxPanel.h"

#include <algorithm>

#include "base/Collections.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "engine/ui/Text.h"
#include "ui/screens/system/UnlockRequirements.h"
#include "util/text/RichTextFormat.h"
#include "views/MessageBoxPanelPrefabView.h"

namespace game {
namespace {

constexpr int kDefaultTitleText = 80140038;
constexpr int kDefaultConfirmText = 80110031;
constexpr int kDefaultCancelText = 80170004;
constexpr int kRequirementsTitleText = 80150070;
constexpr int kSpecialMessages[] = {80310020, 80310022};

constexpr int kRequirementLines = 4;
constexpr char kMetColor[] = "#7fd083";
constexpr char kUnmetColor[] = "#e85d55";
constexpr char kMetSprite[] = "RequirementMet";
constexpr char kUnmetSprite[] = "RequirementUnmet";

/// The elements of `EventName::MessageBox`.
enum MessageArg { kMessage, kTitle, kConfirm, kCancel, kCallback, kFirstFormatArg };

void ShowLabel(const Ref<ViewNode>& label, int textId, int defaultTextId) {
  // An id of 0 or less selects the default text.
  UiUtil::SetTextById(label->GetText(), textId > 0 ? textId : defaultTextId);
}

template <class T>
std::optional<T> TryGet(const EventArgs& args, int index) {
  // A missing element and one of another type both give an empty result, so senders may leave out
  // trailing arguments.
  return index < args.Count() ? args[index].TryAs<T>() : std::nullopt;
}

void ShowRequirementLine(ViewRegistry& view, int index, const UnlockRequirement& line) {
  UiUtil::SetText(view.GetNode(Format("RequirementText{0}", index))->GetText(),
                  RichTextFormat::Wrap(line.text, line.met ? kMetColor : kUnmetColor));
  UiUtil::LoadSpriteInto(view.GetNode(Format("RequirementIcon{0}", index))->GetImage(),
                         line.met ? kMetSprite : kUnmetSprite);
}

}  // namespace

void MessageBoxPanel::Describe(TypeBuilder<MessageBoxPanel>& type) { type.Base<UIPanelBase>(); }

void MessageBoxPanel::InitPanel() {
  UIPanelBase::InitPanel();
  AddEventListener(EventName::MessageBox, {this, &MessageBoxPanel::ShowMessage});
  AddEventListener(EventName::MessageBoxTexts, {this, &MessageBoxPanel::ShowTexts});
  AddEventListener(EventName::MessageBoxFontSizeRequested, {this, &MessageBoxPanel::SetMessageFontSize});
  AddEventListener(EventName::RequirementListRequested, {this, &MessageBoxPanel::ShowRequirements});
  AddEventListener(EventName::MessageBoxHideRequested, {this, &MessageBoxPanel::HideIfListed});
  AddEventListener(EventName::BattleEnded, {this, &MessageBoxPanel::HideIfListed});
  // Starts the box hidden and clears `overlayOpen`, since the panel itself stays open.
  HideWindow();
  BindClick(View().ConfirmButton(), &MessageBoxPanel::OnConfirm);
  BindClick(View().CancelButton(), &MessageBoxPanel::OnCancel);
}

bool MessageBoxPanel::IsSpecialMessage() const { return Contains(kSpecialMessages, messageId); }

void MessageBoxPanel::ShowMessage(const EventArgs& args) {
  View().Message()->SetActive(true);
  View().Requirements()->SetActive(false);
  // Without a callback in the arguments this stores null, which also discards the one from the
  // message before.
  confirmCallback = TryGet<Callback<>>(args, kCallback).value_or(nullptr);
  SetLabels(args.Get<int>(kTitle), args.Get<int>(kConfirm), args.Get<int>(kCancel));

  // Has to be set before `IsSpecialMessage` is asked below, as that looks at this id.
  messageId = args.Get<int>(kMessage);
  messageText = GameRoot::GetText(messageId, args.TextArgsFrom(kFirstFormatArg));
  UiUtil::SetText(View().Message()->GetText(), messageText);

  OpenWindow();
  // Must come after `OpenWindow`, which sets `layer` to Question or Reward and would overwrite
  // this. `Reactivate` then runs with the final layer.
  if (IsSpecialMessage()) layer = UiLayer::Overlay;
  Reactivate();
}

void MessageBoxPanel::ShowTexts(const EventArgs& args) {
  if (const auto message = TryGet<std::string>(args, 0)) {
    // A literal text has no id, so the old one is cleared and `ShownTextId` stops reporting it.
    messageId = 0;
    messageText = *message;
  }
  // The order is that of this event's arguments, message, confirm, cancel, title, and differs from
  // `MessageArg`. An element that is absent or not a string leaves its label as it was.
  const Ref<ViewNode> labels[] = {View().Message(), View().ConfirmLabel(), View().CancelLabel(),
                                  View().Title()};
  for (int i = 0; i < Count(labels); ++i) {
    if (const auto text = TryGet<std::string>(args, i)) UiUtil::SetText(labels[i]->GetText(), *text);
  }
}

void MessageBoxPanel::SetMessageFontSize(const EventArgs& args) {
  View().Message()->GetText()->SetFontSize(static_cast<float>(args.Get<int>(0)));
}

void MessageBoxPanel::ShowRequirements(const EventArgs& args) {
  // Confirming the list must not run the action of an earlier message.
  confirmCallback = nullptr;
  View().Message()->SetActive(false);
  View().Requirements()->SetActive(true);

  const std::vector<UnlockRequirement> lines = ListUnlockRequirements(args.Get<int>(0));
  for (int i = 0; i < kRequirementLines; ++i) {
    View().GetNode(Format("Requirement{0}", i))->SetActive(i < Count(lines));
    if (i < Count(lines)) ShowRequirementLine(View(), i, At(lines, i));
  }
  // With no cancel button the list counts as a notice, so `OpenWindow` puts it on the Reward
  // layer.
  SetLabels(kRequirementsTitleText, kDefaultLabel, kNoButton);
  OpenWindow();
}

void MessageBoxPanel::SetLabels(int titleTextId, int confirmTextId, int cancelTextId) {
  ShowLabel(View().Title(), titleTextId, kDefaultTitleText);
  ShowLabel(View().ConfirmLabel(), confirmTextId, kDefaultConfirmText);
  View().CancelButton()->SetActive(cancelTextId != kNoButton);
  if (cancelTextId != kNoButton) ShowLabel(View().CancelLabel(), cancelTextId, kDefaultCancelText);
}

void MessageBoxPanel::OpenWindow() {
  // A question waits behind the guide; a mere notice shows over it.
  layer = View().CancelButton()->IsActive() ? UiLayer::Question : UiLayer::Reward;
  // `Layer()` returns the field, so it is assigned before the move. Becoming the last sibling
  // afterwards draws the box over the others beside it.
  UIPanelManager::Instance()->MoveToLayer(*this);
  View().Background()->SetActive(true);
  View().Window()->SetActive(true);
  GetTransform().SetAsLastSibling();
  windowShown = true;
  GetUiState().overlayOpen = true;
}

void MessageBoxPanel::HideWindow() {
  View().Background()->SetActive(false);
  View().Window()->SetActive(false);
  windowShown = false;
  GetUiState().overlayOpen = false;
}

void MessageBoxPanel::HideIfListed(const EventArgs& panelKeys) {
  const auto isOwnKey = [](const Value& key) { return key.TryAs<std::string>() == PanelKey::MessageBox; };
  // An event without keys hides the box whatever it shows; otherwise its own key must be among
  // them, and elements that are not strings never match. Going through `OnCancel` drops the
  // callback as well.
  if (panelKeys.Count() == 0 || std::ranges::any_of(panelKeys, isOwnKey)) OnCancel();
}

void MessageBoxPanel::OnConfirm() {
  // Hidden before the callback runs: if the callback shows another message, hiding afterwards
  // would close that one.
  HideWindow();
  // A copy, as the callback may show the next message.
  const Callback<> callback = confirmCallback;
  callback();
}

void MessageBoxPanel::OnCancel() {
  HideWindow();
  confirmCallback = nullptr;
}

}  // namespace game
