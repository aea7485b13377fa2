// What the field, the actor and the HUD show of a unit.

#include "battle/units/UnitLooks.h"

#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/ai/SwitchableBehaviourRegistry.h"
#include "battle/controller/BattleController.h"
#include "battle/field/BattleGrid.h"
#include "battle/field/FieldCellView.h"
#include "battle/skills/BattleSkill.h"
#include "battle/skills/SkillAreaShape.h"
#include "battle/units/UnitModel.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "ui/screens/battle/BattleHud.h"

namespace game {

using ConfigTables::GetRow;

// Picks by the animation row's source kind: the other unit's model, the unit's own base model or
// the name looked up for the character. A source that has no path yet falls through to the lookup.
std::string UiUtil::GetModelNameFor(int characterId, Ref<UnitModel> other, Ref<UnitModel> unit) {
  const int source =
      GetRow<CharacterAnimationRow>(GetRow<CharacterRow>(characterId)->animationRowId)->modelSourceKind;
  if (source == ModelSource::OtherUnit && other && !other->modelPath.empty()) {
    // The outfit has to go with the model, so this call changes the unit as well as returning a
    // name.
    if (unit) unit->skin = other->skin;
    return other->modelPath;
  }
  const bool isOwnModel = source == ModelSource::Cached && unit;
  if (isOwnModel && !unit->baseModelPath.empty()) return unit->baseModelPath;
  // The player's template takes part only for the Cached kind.
  return GetModelName(characterId, isOwnModel ? unit->unitTemplate : nullptr);
}

bool UiUtil::HasLinkedAsset(Ref<UnitModel> unit) { return unit && unit->view; }

Shared<SkinRow> UiUtil::TryGetSkinEffect(Ref<UnitModel> unit) {
  if (!HasLinkedAsset(unit) || !unit->look || !unit->skin || unit->character->UsesOwnVariant())
    return nullptr;
  // Either an effect or a portrait is enough; an outfit with neither counts as none.
  return unit->skin->effectId > 0 || !unit->skin->portraitSprite.empty() ? unit->skin : nullptr;
}

CellSet UiUtil::GetSkillAreaField(const ConfigRow& skill, bool asWritten) {
  const Shared<SkillAreaShape> shape = GameplayModel::Instance().GetSkillArea(skill.id);
  return asWritten ? shape->wholeArea : shape->wholeAreaMirrored;
}

// Null also when the card shows another unit, so callers refresh the HUD only for the unit in
// view.
Ref<BattleHud> UnitModel::OwnCard() const {
  const Ref<BattleHud> hud = GameplayModel::Hud();
  return hud && hud->GetCharacter() == this ? hud : nullptr;
}

void UnitModel::RefreshCard() const {
  if (const Ref<BattleHud> hud = OwnCard()) hud->RefreshFull();
}

void UnitModel::RefreshStatusView() {
  if (const Ref<BattleHud> hud = GameplayModel::Hud()) hud->RefreshStatusIcons(this);
}

// The target shown in the HUD matters as well as the card, so either one raises the event.
void UnitModel::AnnounceNewShape() {
  const Ref<BattleHud> hud = GameplayModel::Hud();
  if (hud && (hud->GetCharacter() == this || hud->GetTargetUnit() == this)) {
    GameRoot::DispatchEvent(EventName::UnitFocusedEvent, {this});
  }
}

void UnitModel::ResumeAutomaticPlay() {
  const Ref<BattleController> battle = GameRoot::Instance().GetGameplayController();
  // Switches the side's control on only if it is idle, and leaves one that is at work alone.
  if (battle && battle->GetSideControlHost().IsIdle(Side::Player))
    battle->GetSideControlHost().SetEnabled(Side::Player, true);
}

void UnitModel::SetFacing(bool right) {
  // Written before the refreshes below, which are not passed the new value.
  record->facingDefault = right;
  if (view) view->ApplyFacing();
  if (const Ref<BattleHud> hud = OwnCard()) hud->RefreshFacing();
}

BattleSkill& UnitModel::ComputeAreaOf(const SkillLevelRow& action) {
  BattleSkill& skill = *GetOrCreateSkill(action.skillId);
  // Computed anew on each call, because the area depends on where the unit stands and faces now.
  skill.ComputeArea();
  return skill;
}

void UnitModel::ShowBaseActionArea() {
  if (IsActive() && baseAction) ComputeAreaOf(*baseAction).ShowPreview(true);
}

void UnitModel::ShowCurrentActionArea(bool markCells) {
  if (!IsActive() || !currentAction) return;
  BattleSkill& skill = ComputeAreaOf(*currentAction);
  if (markCells) {
    // Marking leaves lasting signs on the cells, while the other branch only shows a preview.
    for (const Cell cell : skill.lineClear.Keys()) {
      const Ref<FieldCellView> ground = GameplayModel::GetActorBodyAtCell(cell);
      if (!ground) continue;
      // Remembered by cell, because by the time the marks are cleared the unit may have moved and
      // its area would come out elsewhere.
      AddUnique(markedCells, cell);
      ground->AddStackMarker();
    }
  } else {
    skill.ShowPreview(true);
  }
  if (const Ref<BattleHud> hud = GameplayModel::Hud(); hud && GetSide() == Side::Player) hud->RefreshFacing();
}

void UnitModel::ClearMarkedCells() {
  // The list is emptied before the loop, so a second call finds nothing to remove. Both starting
  // an energy action and leaving the battle come through here.
  for (const Cell cell : std::exchange(markedCells, {})) {
    if (const Ref<FieldCellView> ground = GameplayModel::GetActorBodyAtCell(cell))
      ground->RemoveStackMarkers(false);
  }
}

void UnitModel::ShowHover(Ref<GameObject> target) {
  // Hovering on over the same target does not redraw the outline. A new target does, and so does
  // the same one after the flags were cleared.
  if (!IsActive() || (hoverShown && target == lastHovered)) return;
  lastHovered = target;
  GameRoot::Instance().GetWorldManager()->RefreshRangeOutline(*this);
  selectionShown = false;
  hoverShown = true;
}

void UnitModel::ShowSelected() {
  // Cleared before the check, so an inactive unit does not stay marked as selected.
  selectionShown = false;
  if (!IsActive()) return;
  GameRoot::Instance().GetWorldManager()->RefreshRangeOutline(*this);
  selectionShown = true;
  hoverShown = false;
}

// lastHovered is kept, but with the flag down the next hover redraws even for the same target.
void UnitModel::ClearHoverFlags() { hoverShown = selectionShown = false; }

std::string UnitModel::GetLookText(UnitAnimKind kind) const {
  // A unit whose look is not set yet yields an empty name.
  return look ? UiUtil::GetAnimationName(*look, kind) : "";
}

void UnitModel::SetNamedValue(const std::string& animation, float seconds) {
  animationLengths.Set(animation, seconds);
}

float UnitModel::GetNamedValue(const std::string& animation) const {
  // Without an actor a length of 0 is expected and not logged. With one, an unknown name is
  // reported and the lookup's fallback returned.
  if (!view) return 0;
  if (!animationLengths.ContainsKey(animation))
    Log::Error("The model {} has no animation \"{}\"", modelPath, animation);
  return animationLengths.GetOr(animation);
}

float UnitModel::GetNamedValueOfLookText(UnitAnimKind kind) const { return GetNamedValue(GetLookText(kind)); }

// 0 without an actor, so a caller that waits for this long goes straight on.
float UnitModel::PlayLookAnimation6() { return view ? view->PlayKind6() : 0; }

void UnitModel::PlayLookAnimation11() {
  if (view) view->PlayKind11();
}

void UnitModel::LogMissingAnimation(UnitActor& actor, int skillId) const {
  // A negative presentation id is looked up as 0.
  const auto presentation =
      GetRow<SkillPresentationRow>(std::max(GetRow<SkillRow>(skillId)->presentationId, 0));
  // A skill without a motion of its own has nothing that could be missing.
  if (!presentation || presentation->motionName.empty()) return;
  // Asks the loaded skeleton itself, not the stored lengths that GetNamedValue uses.
  if (actor.skeleton->GetSkeleton()->Data().FindAnimation(presentation->motionName)) return;
  Log::Error("The model {} lacks the animation \"{}\" of skill {} (presentation {})", modelPath,
             presentation->motionName, skillId, presentation->id);
}

}  // namespace game
