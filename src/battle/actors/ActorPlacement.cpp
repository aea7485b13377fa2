// Where an actor stands, how it walks, and the order in which it is drawn.

#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/effects/EffectsManager.h"
#include "battle/units/MovePlanner.h"
#include "battle/units/UnitModel.h"
#include "data/rows/Rows.h"
#include "engine/motion/Tweens.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

/// Above the order of its cell.
constexpr int kSkeletonOrder = 50;
/// Stands in for the order of a cell, in front of all of them.
constexpr int kTopCellOrder = 6900;

// For one cell, so a path of five cells is walked in one second.
constexpr float kStepSeconds = 0.2f;
// Local to the cell's object.
constexpr Vector3 kOffField{-10, 0, 0};
constexpr float kWalkInSeconds = 1.5f;
constexpr float kHalfSpinSeconds = 0.1f;
/// From a figure's feet to where its missiles start.
constexpr Vector2 kLaunchOffset{0.3f, 0.5f};

}  // namespace

Ref<FieldCellView> UnitActor::GetCellView(Cell cell) { return GameplayModel::GetActorBodyAtCell(cell); }

void UnitActor::ReturnToCell(bool animate, float seconds) {
  MoveUnder(GetGameObject(), GameplayModel::GetObjectAtCell(unit->currentCell), animate, seconds);
  ApplyGridOrder();
}

// The offset is set after the move under the cell, because it is local to that parent.
void UnitActor::ParkOffField() {
  MoveUnder(GetGameObject(), GameplayModel::GetObjectAtCell(unit->currentCell));
  GetTransform().SetLocalPosition(kOffField);
  RefreshReadyMarker(false);
  GetGameObject().SetActive(false);
}

void UnitActor::WalkIn(float delay) {
  GetGameObject().SetActive(true);
  PlayWalk();
  // Only x is tweened, from the -10 of kOffField to 0. The walk animation is already playing
  // during the delay.
  Tweens::LocalMoveX(GetTransform(), 0, kWalkInSeconds)
      .SetEase(Ease::Linear)
      .SetDelay(delay)
      .OnComplete({this, &UnitActor::PlayIdle});
}

void UnitActor::MoveAlong(CellPath path, Cell from) {
  // Stays set for the whole walk; Arrive clears it.
  GameplayModel::Instance().SetActionFlag(1);
  Battle().RefreshCellMarks();
  RefreshReadyMarker(false);
  MoveStep(std::move(path), from);
}

// It stays a child of the cell that it started from until it arrives.
void UnitActor::MoveStep(CellPath path, Cell from) {
  // Also ends a walk whose path was empty from the start: it arrives where it stands.
  if (path.empty()) return Arrive(from);
  PlayWalk();
  const Cell next = path.front();
  path.erase(path.begin());

  const Vector2 step = (next - from) * GameRoot::kCellSpacing;
  // Takes its own copy of the path, already without `next`, because it runs after this call has
  // returned. From A along [B, C], the step to B carries [C], the step to C carries an empty path,
  // and then Arrive(C) runs.
  const auto goOn = [this, path, next] {
    SetBaseOrder(GameRoot::GetCellSortingOrder(next));
    MoveStep(path, next);
  };
  Tweens::LocalMove(GetTransform(), GetTransform().LocalPosition() + Vector3(step.x, step.y, 0), kStepSeconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, goOn});
  // A step straight up or down keeps the facing.
  if (step.x != 0) unit->SetFacing(step.x > 0);
}

void UnitActor::Arrive(Cell cell) {
  // ReturnToCell places the actor by the unit's current cell, so the unit has to move first.
  unit->MoveTo(cell);
  ReturnToCell(false);
  // Before anyone hears of the arrival: the AI goes on from inside `moveFinished`.
  GameplayModel::Instance().SetActionFlag(0);
  arrivalState = 1;
  PlayKind12();
  if (GetSide() == Side::Player && IsOwnPhase()) {
    RefreshReadyMarker(true);
    if (Battle().selectedUnit) Battle().AfterMove();
  }
  unit->moveFinished();
}

void UnitActor::OnCellChanged(const EventArgs& args) {
  // A change to a cell outside the unit's candidates costs no refresh.
  if (Contains(unit->candidates, args.Get<Cell>(0))) unit->GetPathFinder().Refresh();
}

void UnitActor::SpinHalf() {
  // The two halves start each other without end, one turn in 0.2 seconds, until StopSpin.
  Tweens::LocalRotate(spinIndicator->GetTransform(), {0, 0, 180}, kHalfSpinSeconds)
      .OnComplete({this, &UnitActor::SpinHalfBack});
}

void UnitActor::SpinHalfBack() {
  Tweens::LocalRotate(spinIndicator->GetTransform(), {0, 0, 360}, kHalfSpinSeconds)
      .OnComplete({this, &UnitActor::SpinHalf});
}

void UnitActor::StopSpin() {
  // Killed before the reset, or the running tween would turn it again.
  Tweens::Kill(spinIndicator->GetTransform());
  spinIndicator->GetTransform().SetLocalEulerAngles({});
}

std::array<Vector3, 4> UnitActor::ArcPoints(Vector3 from, Vector3 to, float bend, float lift) {
  // 0 for a target straight above or below, so that the launch point is not shifted sideways.
  const float ahead = to.x == from.x ? 0.f : to.x > from.x ? 1.f : -1.f;
  const Vector3 launch = from + Vector3(ahead * kLaunchOffset.x, kLaunchOffset.y, 0);
  const Vector3 way = to - launch;
  // How far the way's upward normal points up.
  const float upwards = std::abs(Vector2(way.x, way.y).Normalized().x);
  // `upwards` is 1 for a level way and 0 for a vertical one, which leaves only `lift`. From (0, 0)
  // to (3.3, 0.5) with a bend of 0.5 and no lift, the way is (3, 0) and the rise 1.5, giving (0.3,
  // 0.5), (1.3, 2), (2.3, 2) and (3.3, 0.5).
  const Vector3 rise(0, upwards * way.Magnitude() * bend + lift, 0);
  return {launch, launch + way / 3 + rise, launch + way * 2 / 3 + rise, to};
}

// Drawing order

int UnitActor::GetBaseOrder() const {
  // Read back from the skeleton, so children follow whichever order was set last. Without a
  // skeleton it is the order that ApplyGridOrder would give.
  return skeleton ? skeleton->SortingOrder()
                  : GameRoot::GetCellSortingOrder(unit->currentCell) + kSkeletonOrder;
}

void UnitActor::SetBaseOrder(int order) {
  // The skeleton comes first, because SetChildOrder adds its offsets to the order read from it.
  if (skeleton) skeleton->SetSortingOrder(order);
  ApplyChildOrders();
}

void UnitActor::ApplyGridOrder() {
  const int cellOrder = GameRoot::GetCellSortingOrder(unit->currentCell);
  // With a cell order of 300 the skeleton gets 350, while the bars are given 300.
  SetBaseOrder(cellOrder + kSkeletonOrder);
  if (bars.frame) SetBarOrders(cellOrder);
}

void UnitActor::ApplyRowFrontOrder() { SetBaseOrder(GameRoot::GetCellRowSortingOrder(unit->currentCell)); }

void UnitActor::ApplyTopOrder() { SetBaseOrder(kTopCellOrder + kSkeletonOrder); }

void UnitActor::BringToFront() {
  RefreshReadyMarker(false);
  // The skeleton goes to 6950 and the bars are given 6900, the same gap as on the grid.
  ApplyTopOrder();
  SetBarOrders(kTopCellOrder);
}

void UnitActor::ApplyChildOrders() {
  for (const auto& shown : effectHolder->GetComponentsInChildren<EffectLifetime>()) {
    shown->effect->ApplySortingOrders();
  }
  for (const Shared<EffectInstance>& effect : {statusMark, readyAura}) {
    if (effect) effect->ApplySortingOrders();
  }
  // The markers take their offset from the row, so without one they keep their order.
  if (!markerRow) return;
  SetChildOrder(targetMarker, markerRow->sortingOffset);
  for (const auto& [bone, marker] : partMarkers) SetChildOrder(marker, markerRow->sortingOffset);
}

void UnitActor::SetChildOrder(Ref<GameObject> object, int offset) const {
  if (object) object->GetComponent<Renderer>()->SetSortingOrder(GetBaseOrder() + offset);
}

}  // namespace game
