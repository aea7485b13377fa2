/*
 * Runs the life of an object lying on a cell: it is set up from a record or a row, shows its
 * effect at the cell's anchor, supplies skills and leaves when its time runs out. The view is
 * attached once the effect has been created, and it and its owner point at each other until Remove
 * cuts the link. Leaving goes through RemoveView, either straight from TryExpire or at the end of
 * a batch from CreateBatch.
 */
#include "battle/field/FieldObject.h"

#include "base/Describe.h"
#include "base/Numbers.h"
#include "battle/GameplayModel.h"
#include "battle/controller/BattleController.h"
#include "battle/effects/EffectsManager.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldCellView.h"
#include "battle/skills/BattleHelpers.h"
#include "core/ui/UiUtilSkeletons.h"
#include "data/ConfigTables.h"
#include "data/rows/Rows.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {
namespace {

constexpr char kFinishAnimation[] = "finish";

float Now() { return GameplayModel::Instance().clock; }

}  // namespace

// The cell is read through this->record because the parameter has been moved from by then; record
// must stay declared before cell.
FieldObject::FieldObject(Shared<FieldObjectRecord> record)
    : record(std::move(record)),
      cell(static_cast<float>(this->record->x), static_cast<float>(this->record->y)) {}

FieldObject::FieldObject(int rowId, Cell cell, float duration) : record(MakeShared<FieldObjectRecord>()) {
  // GetRow looks up this id, so it must be set before the default duration is read.
  record->id = rowId;
  record->duration = duration == 0 ? static_cast<float>(GetRow()->defaultDuration) : duration;
  record->startTime = Now();
  // When no cell can be drawn, kAnyCell stays; an object outside the grid does not enter the
  // battle's state.
  SetCell(cell == kAnyCell ? GameplayModel::TryPickActorCell().value_or(kAnyCell) : cell);
  if (UiUtil::IsInsideGrid(this->cell)) Battle().AddStateItemA(record);
}

void FieldObject::SetCell(Cell value) {
  cell = value;
  record->x = TruncateToInt(value.x);
  record->y = TruncateToInt(value.y);
}

Shared<FieldObjectRow> FieldObject::GetRow() const { return ConfigTables::GetRow<FieldObjectRow>(GetId()); }

int FieldObject::GetRemainingTurns() const {
  // Part turns round up: start 3, duration 2 and clock 3.5 leave 2. An object without an end also
  // answers 0.
  return GetDuration() <= 0 ? 0 : CeilToInt(GetStartTime() + GetDuration() - Now());
}

void FieldObject::SpawnEffects() {
  const Ref<FieldCellView> ground = GameplayModel::GetActorBodyAtCell(cell);
  if (!ground) return;
  const Shared<FieldObjectRow> row = GetRow();
  if (row->spawnEffectId > 0)
    SpawnEffect(row->spawnEffectId, ground->effectAnchor, ground->GetFieldCell(), *this);
  effect = SpawnEffect(row->visualId, ground->effectAnchor, ground->GetFieldCell(), *this,
                       {this, &FieldObject::OnEffectCreated});
}

void FieldObject::OnEffectCreated(EffectInstance& created) {
  view = created.instance->GetOrAddComponent<FieldObjectView>();
  view->owner = this;
}

void FieldObject::RemoveView() {
  if (view) view->Remove();
  if (effect) effect->Dismiss();

  // Its last batch ends with this call too, by when a newer object may have taken the cell.
  const Ref<FieldCell> ground = GameplayModel::GetActorAtCell(cell);
  if (!ground || ground->reservation != this) return;
  // Counted down before the reservation is cleared, which may drop the last reference to this
  // object. After that a second call stops above, so the count falls once.
  Battle().DecrementCount(GetId());
  ground->reservation = nullptr;
}

SkillList FieldObject::CreateSkills() {
  return Select(BattleHelpers::ParseIntList(GetRow()->skillIdsText),
                [this](int skillId) { return GameplayModel::CreateSkill(skillId, SharedFrom(*this)); });
}

Shared<ActionBatch> FieldObject::CreateBatch() {
  return BattleHelpers::CreateBatch(SharedFrom(*this), BattleHelpers::ParseIntList(GetRow()->skillIdsText));
}

Shared<ActionBatch> FieldObject::TryExpire() {
  // Start 4 and duration 3 expire at clock 7. If a batch is returned, the object stays on its cell
  // until that batch finishes; a null answer can also mean that it has just left.
  if (GetDuration() <= 0 || Now() < GetStartTime() + GetDuration()) return nullptr;
  if (GetRow()->actsOnExpiry != 0) return CreateBatch();
  RemoveView();
  return nullptr;
}

void FieldObjectView::Describe(TypeBuilder<FieldObjectView>& type) { type.Base<GameBehaviour>(); }

void FieldObjectView::PlayFinish() {
  const Ref<SkeletonAnimation> skeleton = GetComponent<SkeletonAnimation>();
  const Shared<AnimationState> state = skeleton ? skeleton->State() : nullptr;
  if (!state || !state->Data().FindAnimation(kFinishAnimation)) return Remove();
  const auto entry = UiUtil::SetSpineAnimationLocalized(*state, 0, kFinishAnimation, false);
  StartTrackedCoroutine(WaitThenDestroy(entry->GetAnimation().duration));
}

Routine FieldObjectView::WaitThenDestroy(float seconds) {
  co_await WaitForSeconds(seconds);
  Remove();
}

void FieldObjectView::Remove() {
  // Unlinked before it is destroyed, so that a later RemoveView does not reach for a view that is
  // gone.
  if (owner) owner->view = nullptr;
  DestroyDetached(GetGameObject());
}

}  // namespace game
