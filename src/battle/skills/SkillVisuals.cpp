// What a skill shows: its preview, its owner's look, its effects and its numbers.

#include "base/Text.h"
#include "battle/GameplayModel.h"
#include "battle/actors/HitNumberPopup.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/effects/EffectInstance.h"
#include "battle/effects/EffectsManager.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldCellView.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/skills/BattleSkill.h"
#include "battle/units/FieldObstacle.h"
#include "battle/units/UnitLooks.h"
#include "battle/units/UnitModel.h"
#include "core/ui/UiUtil.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"

namespace game {
namespace {

using BattleHelpers::SpawnEffectOn;

void SpawnEffectAt(Cell cell, int effectId, const SkillOwner& source) {
  if (const Ref<GameObject> ground = GameplayModel::GetObjectAtCell(cell))
    SpawnEffect(effectId, ground, source);
}

/// The parts' hurt keys are "1", "2" and "3"; the variants are named by the one or two that were hit.
int HurtVariant(std::string_view keys) {
  // These are substring tests, so the order of the keys does not matter: "31" and "13" both give
  // 13.
  const bool first = ContainsText(keys, "1"), second = ContainsText(keys, "2"),
             third = ContainsText(keys, "3");
  // Part 1 pairs with 2 before 3, so a hit on all three parts gives 12.
  if (first) return second ? 12 : third ? 13 : 1;
  // Empty keys would also end up as 3, which is why ShowHitFeedback sorts them out before it
  // calls.
  return second ? (third ? 23 : 2) : 3;
}

}  // namespace

// Gives null for a unit without a view, so a caller that keeps the effect must be ready for none.
Shared<EffectInstance> BattleHelpers::SpawnEffectOn(UnitModel& unit, int effectId, const SkillOwner& source) {
  return unit.view ? SpawnEffect(effectId, unit.view->effectHolder, source, unit) : nullptr;
}

// Binds, fills and shows a popup in one go, for a number that is already final, such as that of a
// status tick.
void BattleHelpers::ShowPopup(int kind, UnitModel& unit, int effectType, int value) {
  const Ref<HitNumberPopup> popup = unit.view ? GameplayModel::SpawnOverheadBar() : nullptr;
  if (!popup) return;
  popup->Bind(kind, unit, effectType);
  popup->Refresh(value, 0);
  popup->Show();
}

// The caller holds `popup` between hits: the first hit creates and binds it, every hit refreshes
// it, and the last one shows it. Three hits thus make one Bind, three Refresh calls and one Show.
void BattleSkill::ShowNumber(Ref<HitNumberPopup>& popup, UnitModel& unit, const Hit& hit,
                             int effectType) const {
  if (!popup && unit.view) {
    popup = GameplayModel::SpawnOverheadBar();
    if (popup) popup->Bind(hit.popupKind, unit, effectType);
  }
  if (!popup) return;
  popup->Refresh(hit.value, hit.absorbed);
  // Emptying the caller's reference lets the next series of hits start with a new popup.
  if (AllHitsDone()) std::exchange(popup, nullptr)->Show();
}

void BattleSkill::ShowHitFeedback(UnitModel& unit, std::string_view hurtKeys, bool isDamage,
                                  const SkillTimelineEvent* event) {
  if (!unit.view) return;
  unit.view->UpdateHealthBar(true);
  if (!isDamage) return;
  // Needs an event marked as the first hit, so the later hits of a cast do not repeat the sound.
  if (event && event->isFirstHit && unit.character->unitKind == UnitKind::Playable && unit.skin &&
      unit.skin->hitSoundId > 0) {
    GameBehaviour::PlaySound(unit.skin->hitSoundId);
  }
  hurtKeys.empty() ? unit.view->PlayHurt() : unit.view->PlayHurtVariant(HurtVariant(hurtKeys));
}

void BattleSkill::SpawnHitEffect(const SkillTarget& target, const SkillTimelineEvent& event) const {
  const Ref<UnitModel> unit = UnitOf(target);
  if (!unit) return SpawnEffectAt(std::get<Cell>(target), event.id, owner);
  const CellSet offsets = GetSpreadCells(*unit);
  // With no spread cells the unit gets a single effect; without a view SpawnEffectOn spawns
  // nothing.
  if (offsets.empty() || !unit->view) return void(SpawnEffectOn(*unit, event.id, owner));

  // One effect for each pair of a struck cell and a part on it: a part that covers two of the
  // cells gets two, and a cell without a part gets none.
  for (const Cell offset : offsets) {
    for (const Shared<FieldObstacle>& part : unit->ListParts()) {
      if (!part->OccupiesCell(offset)) continue;
      const auto onPart = MakeShared<EffectInstance>(event.id, unit->view->effectHolder, owner, unit);
      onPart->followBone = part->row->boneName;
      GameRoot::Instance().GetEffectsManager()->Spawn(onPart);
    }
  }
}

void BattleSkill::RunEvent(const SkillTimelineEvent& event) {
  using enum SkillTimelineEvent::Kind;
  // The owner may have no actor. Its effect then plays at the cast's origin cell, and an
  // after-image is dropped.
  const bool hasActor = UiUtil::HasLinkedAsset(ownerUnit);
  switch (event.type) {
    case End: return OnCastEnd();
    case DamageHit:
    case EffectHit:
    case TargetEffect: return HitTargets(event.type, &event);
    case AfterImage:
      if (hasActor && !GetVisualRow()->motionName.empty())
        ownerUnit->view->SpawnAfterImage(GetVisualRow()->motionName, event.name);
      return;
    case OwnerEffect:
      if (!hasActor) return SpawnEffectAt(origin, event.id, owner);
      return void(SpawnEffect(event.id, ownerUnit->view->effectHolder, owner));
    case Sound: return GameBehaviour::PlaySound(event.id);
  }
}

void BattleSkill::ShowPreview(bool withSpread) {
  for (const auto& [cell, ground] : BattleController::GetCellTable()) {
    // Null means that the cell is not in `lineClear` and loses its highlight; a cell stored as
    // false is still highlighted, in that state.
    if (const bool* clear = lineClear.Find(cell)) {
      ground->view->PlayStateAnimation(*clear, row->previewStyle);
    } else {
      ground->view->ClearStateHighlight();
    }
  }
  Battle().ResetUnitActors();

  for (const SkillTarget& target : ToVector(targets)) {
    const Ref<UnitModel> unit = UnitOf(target);
    if (!UiUtil::HasLinkedAsset(unit)) continue;
    const int style = unit->HasDamageableParts() && row->previewStyle == 1 ? 1 : 0;
    // A large unit gets a marker on each spread cell, placed at its origin plus the offset: origin
    // (4, 2) with offset (1, 0) marks (5, 2).
    if (withSpread && unit->IsLarge()) {
      for (const Cell offset : GetSpreadCells(*unit))
        unit->view->ShowTargetMarker(style, unit->originCell + offset, row->spreadEffectId);
    } else {
      unit->view->ShowTargetMarker(style, Cell::Zero(), row->spreadEffectId);
    }
  }
}

// The skill's id is the key, so marks that different skills put on one unit come and go
// independently.
void BattleSkill::SetOwnerMarked(UnitModel& unit, bool marked) {
  const Shared<SkillPresentationRow> presentation = unit.view ? GetVisualRow() : nullptr;
  if (!presentation || presentation->marksOwner != 1) return;
  marked ? unit.view->afterImageKeys.Add(skillId) : unit.view->afterImageKeys.Remove(skillId);
}

void BattleSkill::StartCastVisual(UnitModel& unit) {
  const Shared<SkillPresentationRow> presentation = unit.view ? GetVisualRow() : nullptr;
  if (!presentation) return;
  // The effect is kept, so a repeated call does not stack a second one; if none could be spawned,
  // the next call tries again.
  if (!castEffect && presentation->castEffectId > 0)
    castEffect = SpawnEffectOn(unit, presentation->castEffectId, Ref(unit));
  if (!presentation->castSkin.empty()) unit.view->SetSkin(presentation->castSkin);
  SetOwnerMarked(unit, true);
}

void BattleSkill::SetCastVisualActive(bool active) {
  if (castEffect) UiUtil::SetActiveIfChanged(castEffect->instance, active);
  if (ownerUnit) SetOwnerMarked(*ownerUnit, active);
}

bool BattleSkill::RestoreBaseSkin() {
  const Shared<SkillPresentationRow> presentation =
      UiUtil::HasLinkedAsset(ownerUnit) ? GetVisualRow() : nullptr;
  // An empty base skin counts as success, while a missing actor or presentation row gives false.
  return presentation && (presentation->baseSkin.empty() || ownerUnit->view->SetSkin(presentation->baseSkin));
}

void BattleSkill::Dispose() {
  // The member is cleared as the effect is dismissed, so a second Dispose does not dismiss it
  // again.
  if (castEffect) std::exchange(castEffect, nullptr)->Dismiss();
  if (ownerUnit) SetOwnerMarked(*ownerUnit, false);
  RestoreBaseSkin();
}

}  // namespace game
