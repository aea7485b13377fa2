// How the guide points at a control, and at cells of the battlefield.

#include <cmath>
#include <utility>

#include "base/Parse.h"
#include "base/Text.h"
#include "battle/BattleSceneView.h"
#include "battle/GameplayModel.h"
#include "core/ListText.h"
#include "core/MessageName.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilCells.h"
#include "data/rows/StoryRows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "ui/screens/guide/GuidePanel.h"
#include "ui/screens/guide/GuidePointer.h"
#include "ui/screens/guide/GuideTriggerService.h"
#include "ui/screens/guide/RectFollower.h"
#include "views/GuidePanelPrefabView.h"

namespace game {
namespace {

constexpr Color kUnseen{1, 1, 1, 0};
constexpr Color kHoleFrameColor{1, 1, 1, 0.6f};

constexpr Vector3 kTapReach{20, -20, 0};
constexpr float kTapSeconds = 0.5f;
constexpr float kLineWidth = 100;
constexpr float kFlashSeconds = 0.1f;
constexpr int kFlashes = 6;
constexpr float kFirstDragDelay = 0.1f;
constexpr float kDragPause = 0.5f;
constexpr float kPathFadeSeconds = 0.5f;
constexpr float kFingerFadeSeconds = 0.3f;
constexpr float kDragSeconds = 1;

/// Puts the marker over a cell of the battlefield, and gives its local position.
Vector3 PlaceOverCell(const Ref<ViewNode>& marker, Vector2 cell) {
  const Ref<Transform> place = marker->GetTransform();
  // The cell must hold an object, as the result is used without a check.
  const Vector3 ground = GameplayModel::GetObjectAtCell(cell)->GetTransform().Position();
  marker->SetActive(true);
  place->SetPosition(GameRoot::Instance().GetUiRootHolder()->WorldToUiPoint(ground));
  // The converted point may bring a depth with it; setting the local z to 0 keeps the marker in
  // the plane of its parent.
  place->SetLocalPosition({Vector2(place->LocalPosition()), 0});
  return place->LocalPosition();
}

}  // namespace

// Steps on a control

void GuidePanel::ShowControlStep(const Shared<GuideRow>& step) {
  // The panel found for the last step is kept while it exists and its name fits, which saves the
  // lookup for several steps on one panel.
  if (!targetRoot || targetRoot->Name() != step->panelName) {
    const Ref<UIPanel> panel = UIPanelManager::FindOpenPanel(step->panelName);
    targetRoot = panel ? Ref<GameObject>(panel->GetGameObject()) : nullptr;
  }
  // The step comes round again when its panel is shown.
  if (!targetRoot) return Reset();
  // A search in this panel is already under way, and starting again would throw away its progress.
  if (targetRoot == highlightedRoot) return;

  DispatchEvent(EventName::UiHiddenEvent);
  highlightedRoot = targetRoot;
  // A search or wait for an earlier target could otherwise finish later and show its own step over
  // this one.
  highlightRoutine.Stop();
  highlightRoutine = StartTrackedCoroutine(HighlightRoutine(step));
}

Routine GuidePanel::HighlightRoutine(Shared<GuideRow> step) {
  co_await WaitForEndOfFrame();
  View().FingerRoot()->SetActive(false);

  Ref<GameObject> target = targetRoot;
  if (ContainsText(step->text, kResolverMarker)) {
    target = AskPanelForTarget(*step);
  } else {
    // `List|2|Button`: a name is that of a descendant, a number the index of a child that may be yet to come.
    for (const std::string& part : Split(step->text, ListText::ItemSeparator)) {
      // For `List|2|Button` the walk finds `List` by name, waits until it has at least 3 children,
      // takes the one at index 2 and looks for `Button` below it. A name that is not found, or a
      // target destroyed during the wait, leaves null and leads to the error below.
      const std::optional<int> index = TryParseInt(part);
      while (index && target && target->GetTransform().ChildCount() <= *index) co_await WaitForEndOfFrame();
      if (!target) break;
      target = index ? Ref<GameObject>(target->GetTransform().GetChild(*index).GetGameObject())
                     : UiUtil::FindDescendant(*target, part, /*logWhenMissing=*/false);
    }
  }

  if (target) {
    Highlight(step, *target);
  } else {
    Log::Error("The guide step {} finds no {} in {}", step->id, step->text, step->panelName);
    // Or the cover would keep the player's input for good.
    Reset();
  }
}

Ref<GameObject> GuidePanel::AskPanelForTarget(const GuideRow& step) const {
  const Ref<UIPanelBase> panel = targetRoot ? targetRoot->GetComponent<UIPanelBase>() : nullptr;
  return panel ? panel->TryGetPanelData(step) : nullptr;
}

void GuidePanel::Highlight(const Shared<GuideRow>& step, GameObject& target) {
  // A control that served an earlier step keeps its pointer component and only gets the new id.
  target.GetOrAddComponent<GuidePointer>().rowId = step->id;
  // An inactive control cannot be clicked, so the guide is hidden while it waits. The step stays
  // pending, and the routine below shows it once the control is active.
  if (!target.ActiveInHierarchy()) Reset();
  // The handle now stands for the wait, so that `ShowControlStep` can stop it when another search
  // begins.
  highlightRoutine = StartTrackedCoroutine(WaitTargetActiveRoutine(step, target));
}

Routine GuidePanel::WaitTargetActiveRoutine(Shared<GuideRow> step, Ref<GameObject> target) {
  while (target && !target->ActiveInHierarchy()) co_await WaitForEndOfFrame();
  // Its pointer has reported the loss, which has ended the guide.
  if (!target) co_return;

  // Only this kind gets a hole, locked scroll views and a click passed through. The others show
  // the companion's line and leave the control as it is.
  const bool isMasked = step->kind == GuideKind::MaskedPointer;
  View().Hole()->SetActive(isMasked);
  StartTrackedCoroutine(ShowRoutine(step));
  if (!isMasked) co_return;
  LockScrolling();
  CutHole(*step, *target);
}

void GuidePanel::CutHole(const GuideRow& step, GameObject& target) {
  const Ref<ViewNode> hole = View().Hole();
  // The frame stays invisible until its sprite has loaded. Without a sprite it remains so, but
  // still takes the click.
  hole->GetImage()->SetColor(kUnseen);
  if (!step.holeSprite.empty()) {
    UiUtil::LoadSpriteInto(hole->GetImage(), step.holeSprite,
                           {this, [this] { View().Hole()->GetImage()->SetColor(kHoleFrameColor); }});
  }
  hole->GetGameObject()->GetOrAddComponent<RectFollower>().SetTarget(target.GetTransform());

  const Ref<Transform> hand = View().Hand()->GetTransform();
  // A negative scale counts as 0, which makes the hand vanish instead of mirroring it.
  hand->SetLocalScale(Vector3::One() * std::max(step.pointerScale, 0.0f));
  hand->SetLocalPosition(ParseVector(step.pointerOffset));

  // The hole lies over the control, and so has to pass the click on.
  const auto passOn = [control = Ref<GameObject>(target)] {
    // The control is checked before the click and again after it, because its listener may destroy
    // it, for instance by closing the panel.
    if (!control) return;
    if (const auto listener = control->GetComponent<ClickListener>()) listener->Click();
    if (control)
      control->SendMessage(MessageName::GuideClickMessage, {}, SendMessageOptions::DontRequireReceiver);
  };
  BindClick(hole, passOn, /*scaleOnPress=*/false);
}

void GuidePanel::LockScrolling() {
  // Views still locked by an earlier step have to be given back first. Otherwise their `false`
  // would be saved as the value to restore, and they would stay locked for good.
  RestoreScrolling();
  if (!targetRoot) return;
  for (const Ref<ScrollRect>& view : targetRoot->GetComponentsInChildren<ScrollRect>())
    savedScrolling.push_back(
        {view, std::exchange(view->horizontal, false), std::exchange(view->vertical, false)});
}

void GuidePanel::RestoreScrolling() {
  // The list is emptied as it is read, so a second call changes nothing. Views destroyed in the
  // meantime are skipped.
  for (const auto& [view, horizontal, vertical] : std::exchange(savedScrolling, {})) {
    if (!view) continue;
    view->horizontal = horizontal;
    view->vertical = vertical;
  }
}

// Steps on the battlefield

void GuidePanel::ShowBattleStep(const Shared<GuideRow>& step) {
  // Forgetting the panel makes the next control step look it up afresh.
  targetRoot = nullptr;
  StopGesture();
  const std::vector<Vector2> cells = UiUtil::ParseCellList(step->text);
  const Vector3 from = PlaceOverCell(View().FingerRoot(), cells.front());
  // Only the first and last cells count, and the list must not be empty. One cell, or a path that
  // ends where it began, is shown as a tap; anything else as a drag.
  if (cells.front() == cells.back()) {
    ShowTap(from);
  } else {
    ShowDrag(from, PlaceOverCell(View().EndMarker(), cells.back()));
  }
  View().Hole()->SetActive(false);
  StartTrackedCoroutine(ShowRoutine(step));
}

void GuidePanel::ShowTap(Vector3 cell) {
  // An earlier drag may have left the finger faded out.
  View().Finger()->GetImage()->SetColor(Color::White());
  // `From` makes the given point the start and the finger's present place the end, so the finger
  // must already be over the cell. For a cell at (100, 50) it moves from (120, 30) to (100, 50) in
  // half a second, then back, until `StopGesture`.
  Tweens::LocalMove(*View().FingerRoot()->GetTransform(), cell + kTapReach, kTapSeconds)
      .From()
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever, LoopMode::Yoyo);
}

void GuidePanel::ShowDrag(Vector3 from, Vector3 to) {
  for (const Ref<ViewNode>& part : {View().StartMarker(), View().Finger(), View().DragLine()}) {
    part->SetActive(true);
    part->GetImage()->SetColor(kUnseen);
  }
  View().StartMarker()->GetTransform()->SetLocalPosition(from);

  const Vector3 way = to - from;
  const Ref<RectTransform> line = View().DragLine()->GetRectTransform();
  line->SetSizeDelta({Vector3::Distance(from, to), kLineWidth});
  line->SetLocalPosition(from);
  // The line is as long as the way and turns about its pivot, which lies at `from`. From (0, 0) to
  // (300, 300) it is about 424 long and turned by 45 degrees.
  line->SetLocalEulerAngles({0, 0, std::atan2(way.y, way.x) * Mathf::kRad2Deg});

  // Each loop goes one way, so six of them are three flashes in 0.6 seconds. An even number ends
  // on the unseen colour, from which `AnimateDrag` fades the marker in.
  Tweens::Color(*View().StartMarker()->GetImage(), Color::White(), kFlashSeconds)
      .SetEase(Ease::Linear)
      .SetLoops(kFlashes, LoopMode::Yoyo)
      .OnComplete({this, [this, from, to] { dragRoutine = StartTrackedCoroutine(AnimateDrag(from, to)); }});
}

Routine GuidePanel::AnimateDrag(Vector3 from, Vector3 to) {
  const auto fade = [](const Ref<ViewNode>& part, float alpha, float seconds) {
    Tweens::Fade(*part->GetImage(), alpha, seconds);
  };
  // This has no end of its own and runs until `StopGesture` stops the coroutine. A pass takes 3.3
  // seconds, or 2.9 for the first with its shorter delay.
  for (float delay = kFirstDragDelay;; delay = kDragPause) {
    co_await WaitForSeconds(delay);
    fade(View().StartMarker(), 1, kPathFadeSeconds);
    fade(View().DragLine(), 1, kPathFadeSeconds);
    co_await WaitForSeconds(kPathFadeSeconds);

    // The finger jumps back to the start while it is invisible: the wait at the end of each pass
    // lets it fade out first.
    View().FingerRoot()->GetTransform()->SetLocalPosition(from);
    fade(View().Finger(), 1, kFingerFadeSeconds);
    co_await WaitForSeconds(kFingerFadeSeconds);
    Tweens::LocalMove(*View().FingerRoot()->GetTransform(), to, kDragSeconds);
    // Tweens do not hold up the routine, so the wait covers the move and half a second of rest at
    // the end.
    co_await WaitForSeconds(kDragSeconds + kDragPause);

    for (const Ref<ViewNode>& part : {View().StartMarker(), View().DragLine(), View().Finger()})
      fade(part, 0, kPathFadeSeconds);
    co_await WaitForSeconds(kPathFadeSeconds);
  }
}

void GuidePanel::StopGesture() {
  // The routine goes first, so that it cannot start new tweens on the parts cleared below.
  dragRoutine.Stop();
  Tweens::Kill(*View().Finger()->GetGameObject());
  for (const Ref<ViewNode>& part :
       {View().FingerRoot(), View().StartMarker(), View().DragLine(), View().EndMarker()}) {
    Tweens::Kill(*part->GetGameObject());
    part->SetActive(false);
  }
}

}  // namespace game
