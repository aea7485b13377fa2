/*
 * Walks the party off one side and in from the other, with a dark cover to hide the change of
 * wave. The end of the panel's opening starts `MarchOut`, which announces its finish once the
 * cover is opaque. The panel then waits for the march-in event; `MarchIn` sends the heroes to
 * their places, and the last arrival announces the end and closes the panel.
 */
#include "ui/screens/battle/MarchTransitionPanel.h"

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "battle/BattleSceneView.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/units/UnitModel.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "views/MarchTransitionPanelPrefabView.h"

namespace game {
namespace {

constexpr float kUncoverDelay = 0.5f;

// Units without a view are left out, since the callers move and animate the view without checking.
UnitList Marchers() {
  return Where(Battle().ActiveUnitsOfSide(Side::Player), [](const auto& unit) { return bool(unit->view); });
}

/// Along the unit's row.
float DistanceTo(const std::array<Ref<Transform>, kGridRows>& anchors, const UnitModel& unit) {
  // The row of the unit's cell picks the anchor, and `at` throws for a row outside the grid.
  const Transform& anchor = *anchors.at(TruncateToInt(unit.currentCell.y));
  return std::abs(anchor.Position().x - unit.view->GetTransform().Position().x);
}

}  // namespace

void MarchTransitionPanel::Describe(TypeBuilder<MarchTransitionPanel>& type) { type.Base<UIPanelBase>(); }

void MarchTransitionPanel::OnInitPanel() {
  AddEventListener(EventName::MarchInEvent, {this, &MarchTransitionPanel::MarchIn});
}

void MarchTransitionPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  MarchOut();
}

Color MarchTransitionPanel::CoverColor() { return View().Cover()->GetImage()->GetColor(); }
void MarchTransitionPanel::SetCoverColor(Color color) { View().Cover()->GetImage()->SetColor(color); }

Tween MarchTransitionPanel::FadeCover(float from, float to, float delay) {
  Color start = CoverColor();
  // The starting alpha is applied at once, so the cover already holds it while the tween waits out
  // its delay.
  start.a = from;
  SetCoverColor(start);
  return Tweens::Fade(*View().Cover()->GetImage(), to, fadeDuration).SetEase(Ease::Linear).SetDelay(delay);
}

void MarchTransitionPanel::MarchOut() {
  float longest = 0;
  for (const Ref<UnitModel>& unit : Marchers()) {
    if (!unit->IsFacingDefault()) unit->SetFacing(true);
    const float distance = DistanceTo(Root().GetUiRootHolder()->anchorsB, *unit);
    const float seconds = distance / moveSpeed;
    // The longest walk times the fade. At speed 6 a distance of 12 takes 2 s, so a fade of 1 s
    // starts after 1 s and the screen is dark just as the last hero reaches the edge.
    longest = std::max(longest, seconds);
    unit->view->PlayWalk();
    Tweens::LocalMoveX(unit->view->GetTransform(), distance, seconds).SetEase(Ease::Linear);
  }
  const auto announce = [] { DispatchEvent(EventName::MarchOutFinishedEvent); };
  FadeCover(0, 1, longest - fadeDuration).OnComplete({this, announce});
}

void MarchTransitionPanel::MarchIn() {
  for (const Ref<UnitModel>& unit : Marchers()) {
    ++pendingCount;
    Transform& actor = unit->view->GetTransform();
    // Stops a march-out that may still be moving the unit, which would fight with the new walk.
    Tweens::Kill(actor);
    const Vector3 position = actor.LocalPosition();
    // The distance must be measured from where the unit will end, local x 0, and not from where it
    // marched off to. With a distance of 9 it then starts at -9 and walks in for 1.5 s.
    actor.SetLocalPosition({0, position.y, position.z});
    const float distance = DistanceTo(Root().GetUiRootHolder()->anchorsA, *unit);
    actor.SetLocalPosition({-distance, position.y, position.z});
    unit->view->PlayWalk();
    Tweens::LocalMoveX(actor, 0, distance / moveSpeed).SetEase(Ease::Linear).OnComplete({this, [this, unit] {
                                                                                           OnUnitArrived(
                                                                                               unit);
                                                                                         }});
  }
  FadeCover(1, 0, kUncoverDelay);
  // With no hero to walk in, no arrival would ever call `Finish`, and the panel would stay open.
  if (pendingCount == 0) Finish();
}

void MarchTransitionPanel::OnUnitArrived(Ref<UnitModel> unit) {
  unit->view->PlayIdle();
  // Each marcher was counted once in `MarchIn`, so the count reaches zero with the last arrival.
  if (--pendingCount == 0) Finish();
}

void MarchTransitionPanel::Finish() {
  DispatchEvent(EventName::MarchInFinishedEvent);
  UIPanelManager::ClosePanel(this);
}

}  // namespace game
