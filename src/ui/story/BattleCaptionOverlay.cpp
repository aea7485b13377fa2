#include "ui/story/BattleCaptionOverlay.h"

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/controller/BattleController.h"
#include "core/EventName.h"
#include "core/ui/UiUtil.h"
#include "cutscene/core/CutscenePlayer.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "ui/story/StoryReport.h"
#include "views/BattleCaptionOverlayPrefabView.h"

namespace game {
namespace {

constexpr int kSortingOrder = UIPanelManager::LayerToSortingOrder(UiLayer::Overlay) + 10;
constexpr int kRightSide = 1;
/// A wider text is wrapped.
constexpr float kWidestLine = 380;
/// Room for the frame and the tail.
constexpr Vector2 kBubblePadding = {55, 82};

Ref<cutscene::CutscenePlayer> BattleCutscene() {
  const BattleController* battle = GameRoot::Instance().GetGameplayController().Get();
  return battle ? battle->storyCutscene : nullptr;
}

void ReportStory(int outcome) {
  const BattleController* battle = GameRoot::Instance().GetGameplayController().Get();
  if (battle && battle->storyObject)
    GameRoot::StartWebRequestWithDevice(outcome, 0, battle->storyObject->Name());
}

}  // namespace

void BattleCaptionOverlay::Start() {
  GetComponent<Canvas>()->SetSortingOrder(kSortingOrder);
  AddEventListener(EventName::CaptionCommandEvent, {this, &BattleCaptionOverlay::OnCaptionCommand});
  if (BattleCutscene()) {
    ShowSkipButton();
  } else {
    View().SkipButton()->GetGameObject()->SetActive(false);
  }
}

void BattleCaptionOverlay::OnClosing() {
  if (!skipped) ReportStory(StoryReport::kWatched);
}

void BattleCaptionOverlay::ShowSkipButton() {
  View().SkipButton()->GetGameObject()->SetActive(true);
  BindClick(View().SkipButton(), &BattleCaptionOverlay::OnSkipClicked);
}

void BattleCaptionOverlay::OnSkipClicked() {
  const Ref<cutscene::CutscenePlayer> story = BattleCutscene();
  if (!story) return;
  skipped = true;
  ReportStory(StoryReport::kSkipped);
  story->Skip();
}

void BattleCaptionOverlay::OnCaptionCommand(const EventArgs& arguments) {
  // A jump gives several commands in one frame, and a bubble must not appear after the one that hides it.
  pendingBubble.Stop();

  const auto command = arguments.Get<std::string>(0);
  const std::vector<std::string> fields = Split(command, '|');
  if (command == kHideCaptionCommand) {
    HideBubbles();
    View().Narration()->GetGameObject()->SetActive(false);
  } else if (ContainsText(command, kNarrationCommandMarker)) {
    HideBubbles();
    View().Narration()->GetGameObject()->SetActive(true);
    TypeOut(View().NarrationText()->GetText(), ParseInt(At(fields, 1)));
  } else {
    View().CaptionRoot()->GetGameObject()->SetActive(true);
    pendingBubble = StartTrackedCoroutine(
        ShowBubble(ParseInt(fields.front()), arguments.Get<Vector3>(2), arguments.Get<int>(3) == kRightSide));
  }
}

void BattleCaptionOverlay::HideBubbles() {
  for (const auto& node : {View().CaptionRoot(), View().LeftBubble(), View().RightBubble()}) {
    node->GetGameObject()->SetActive(false);
  }
}

Routine BattleCaptionOverlay::ShowBubble(int textId, Vector3 worldPosition, bool onRight) {
  UiUtil::SetTextById(View().LineMeasure()->GetText(), textId);
  UiUtil::SetTextById(View().WrapMeasure()->GetText(), textId);
  co_await WaitForEndOfFrame();

  (onRight ? View().RightBubble() : View().LeftBubble())->GetRectTransform()->SetSizeDelta(MeasureBubble());
  View().RightBubble()->GetGameObject()->SetActive(onRight);
  View().LeftBubble()->GetGameObject()->SetActive(!onRight);
  TypeOut((onRight ? View().RightText() : View().LeftText())->GetText(), textId);
  anchorPosition = worldPosition;
  FollowAnchor();
}

Vector2 BattleCaptionOverlay::MeasureBubble() {
  TextLabel& line = *View().LineMeasure()->GetText();
  TextLabel& wrapped = *View().WrapMeasure()->GetText();
  const Vector2 text = line.PreferredWidth() <= kWidestLine
                           ? Vector2(line.PreferredWidth(), line.GetRectTransform().GetRect().height)
                           : Vector2(wrapped.GetRectTransform().GetRect().width, wrapped.PreferredHeight());
  return text + kBubblePadding;
}

void BattleCaptionOverlay::TypeOut(Ref<TextLabel> label, int textId) {
  // Or the last text, if it is the longer, would go on typing over this one.
  Tweens::Kill(*label);
  UiUtil::AnimateText(label, GameRoot::GetText(textId));
}

void BattleCaptionOverlay::PlaceAt(Vector3 worldPosition) {
  const Vector2 onScreen = RectTransformUtility::WorldToScreenPoint(Camera::Main(), worldPosition);
  const Ref<Camera> uiCamera = GetComponent<Canvas>()->EventCamera();
  if (const auto point =
          RectTransformUtility::ScreenPointToWorldPointInRectangle(GetRectTransform(), onScreen, uiCamera)) {
    View().CaptionRoot()->GetTransform()->SetPosition(*point);
  }
}

void BattleCaptionOverlay::FollowAnchor() {
  if (anchorPosition) PlaceAt(*anchorPosition);
}

}  // namespace game
