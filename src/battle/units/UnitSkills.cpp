// A unit's skills and statuses.

#include "battle/BattleStats.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/skills/ActionBatch.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/skills/BattleSkill.h"
#include "battle/skills/StatusEffect.h"
#include "battle/units/UnitModel.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"

namespace game {

using BattleHelpers::ParseIntList;
using ConfigTables::GetRow;

// Keeps one skill object per id, so an action used again gets the same object with the state it
// has gathered. Skills added through AddSkill live in triggerSkills and are separate objects.
Shared<BattleSkill> UnitModel::GetOrCreateSkill(int skillId) {
  if (const Shared<BattleSkill>* known = actionSkills.Find(skillId)) return *known;
  return actionSkills.Set(skillId, GameplayModel::CreateSkill(skillId, Ref(this)));
}

SkillList UnitModel::SkillsOf(const SkillLevelRow& action) {
  return Select(ParseIntList(action.skillIds), [this](int skillId) { return GetOrCreateSkill(skillId); });
}

void UnitModel::EnsureSkills(std::string_view skillIds) {
  for (const int skillId : ParseIntList(skillIds)) GetOrCreateSkill(skillId);
}

// Files a skill under its trigger, then its id. Id 0 is turned away before the row lookup, and a
// skill without a trigger is not stored. Adding an id again puts a new object in place of the old
// one.
void UnitModel::AddSkill(int skillId) {
  const int trigger = skillId == 0 ? Trigger::None : GetRow<SkillRow>(skillId)->triggerType;
  if (trigger == Trigger::None) return;
  const Shared<BattleSkill> skill = GameplayModel::CreateSkill(skillId, Ref(this));
  const Shared<BattleSkill> replaced =
      std::exchange(triggerSkills.GetOrAdd(trigger).GetOrAdd(skillId), skill);
  // The new skill takes over the effect of the one it replaces, and must have it before
  // StartCastVisual runs.
  if (replaced) skill->castEffect = replaced->castEffect;
  skill->StartCastVisual(*this);
}

void UnitModel::AddSkillsFromText(std::string_view skillIds) {
  for (const int skillId : ParseIntList(skillIds)) AddSkill(skillId);
}

// The row gives the trigger, which is the outer key of the table. A skill the unit does not have
// is ignored.
void UnitModel::RemoveSkill(int skillId) {
  auto* skills = triggerSkills.Find(GetRow<SkillRow>(skillId)->triggerType);
  if (!skills || !skills->ContainsKey(skillId)) return;
  skills->Get(skillId)->Dispose();
  skills->Remove(skillId);
}

// Returns a list of its own, so a caller such as ExpireTimedEntries can remove skills from the
// tables while walking through it.
SkillList UnitModel::AllTriggerSkills() const {
  SkillList all;
  for (const auto& [trigger, skills] : triggerSkills) AddRange(all, skills.Values());
  return all;
}

void UnitModel::RefreshSkillReadiness() {
  for (const Shared<BattleSkill>& skill : AllTriggerSkills())
    skill->SetCastVisualActive(skill->IsOwnerEligible());
}

void UnitModel::ReattachAll() {
  for (const Shared<StatusEffect>& status : statuses.Values()) status->ShowEffect();
  for (const Shared<BattleSkill>& skill : AllTriggerSkills()) skill->StartCastVisual(*this);
}

bool UnitModel::HasSkillsFor(int trigger) const {
  const auto* skills = triggerSkills.Find(trigger);
  return skills && !skills->empty();
}

// Appends to the list and never clears it, so callers can gather several triggers in order. The
// list stays unchanged if the unit has no skill for the trigger or the battle state forbids it.
void UnitModel::CollectUsableSkills(int trigger, SkillList& skills, int argument) {
  if (!HasSkillsFor(trigger) || !GameRoot::Instance().GetAssetLoader() || GameplayModel::Instance().startMark)
    return;
  // An inactive unit can still answer the Death trigger, but a stunned one answers none, not even
  // that.
  if ((!IsActive() && trigger != Trigger::Death) || HoldsState(UnitState::Stunned)) return;
  for (const Shared<BattleSkill>& skill : triggerSkills.Get(trigger).Values()) {
    if (skill->IsOwnerEligible() && skill->CanTriggerOn(trigger, argument)) skills.push_back(skill);
  }
}

// Gathers the usable skills for a trigger and sorts them by the order in their rows. Returns null
// instead of an empty batch, so callers must check for it.
Shared<ActionBatch> UnitModel::TryBuildActionBatch(int trigger, int argument) {
  // On appearance the skills of both actions are created ahead of use. They go into actionSkills
  // and are not part of this batch.
  if (trigger == Trigger::Appearance) {
    if (baseAction) EnsureSkills(baseAction->skillIds);
    if (currentAction) EnsureSkills(currentAction->skillIds);
  }
  SkillList skills;
  CollectUsableSkills(trigger, skills, argument);
  if (skills.empty()) return nullptr;
  // A stable sort keeps skills of equal order in the sequence in which they were collected.
  StableSort(skills, [](const auto& a, const auto& b) { return CompareSkillOrder(*a, *b) < 0; });
  return MakeShared<ActionBatch>(std::move(skills));
}

int UnitModel::CompareSkillOrder(const BattleSkill& a, const BattleSkill& b) {
  const int first = a.GetSkillRow()->order;
  const int second = b.GetSkillRow()->order;
  // Gives -1, 0 or 1: orders 3 and 5 give 0 - 1 = -1. Comparing instead of subtracting cannot
  // overflow.
  return (first > second) - (first < second);
}

SkillList UnitModel::GetBaseActionSkills() {
  return CanUseBaseAction() ? SkillsOf(*baseAction) : SkillList();
}

SkillList UnitModel::GetCurrentActionSkills() {
  return CanUseCurrentAction() ? SkillsOf(*currentAction) : SkillList();
}

// Surrounds the action's skills with those that trigger before and after it. The type of the
// action's main skill is passed along, so each trigger skill can decide whether it applies.
void UnitModel::AppendActionSkills(const SkillLevelRow& action, SkillList& skills) {
  const int skillType = GetOrCreateSkill(action.skillId)->skillType;
  CollectUsableSkills(Trigger::BeforeOwnAction, skills, skillType);
  AddRange(skills, SkillsOf(action));
  CollectUsableSkills(Trigger::AfterOwnAction, skills, skillType);
}

// The order of the list matters: current action, base action, bonus action, then the skills around
// closing attacks. Sorting is not applied here, unlike in TryBuildActionBatch.
SkillList UnitModel::GetPanelSkills() {
  SkillList skills;
  if (CanUseCurrentAction() || IsReadyInOwnPhase()) AppendActionSkills(*currentAction, skills);
  if (CanUseBaseAction()) AppendActionSkills(*baseAction, skills);
  if (equipment->bonusActionId > 0)
    AddRange(skills, SkillsOf(*GetRow<SkillLevelRow>(equipment->bonusActionId)));
  CollectUsableSkills(Trigger::BeforeClosingAttacks, skills, 0);
  CollectUsableSkills(Trigger::AfterClosingAttacks, skills, 0);
  return skills;
}

// True for a state the character row grants as well as for one held through a status. The inborn
// ones follow the current shape, as Initialize replaces the row.
bool UnitModel::HasState(int state) const {
  const bool isInborn = (state == UnitState::Immovable && character->hasState9 == 1) ||
                        (state == UnitState::Displacing && character->hasState10 == 1) ||
                        (state == UnitState::Flying && character->hasState11 == 1);
  return isInborn || HoldsState(state);
}

Shared<StatusEffect> UnitModel::GetTimedState(int statusId) const { return statuses.GetOr(statusId); }

// Adds stacks, or takes them away if the count is negative. A negative count for a status the unit
// does not have does nothing, so no status starts out below zero.
void UnitModel::AddState(int statusId, int stacks, const BattleSkill& skill) {
  Shared<StatusEffect> status = GetTimedState(statusId);
  if (statusId == 0 || stacks == 0 || (!status && stacks < 0)) return;
  if (!status) {
    status = statuses.Add(statusId, MakeShared<StatusEffect>(statusId, *this, skill.damageKind));
    // One entry is added per status, not per type, so two statuses of the same type list it twice.
    states.push_back(status->GetEffectType());
  }
  // If AddStacks returns false the status is removed at once, and neither its source nor the
  // statistics are updated.
  if (!status->AddStacks(stacks)) return RemoveState(*status->row);

  // The latest skill becomes the source, even for a status that was already there. Without an
  // owner unit, the earlier source unit is kept.
  status->sourceObject = skill.owner;
  if (skill.ownerUnit) status->source = skill.ownerUnit;
  status->skillType = skill.skillType;
  status->killerKey = skill.ownerCode;
  if (const auto& stats = GameRoot::Instance().battleStats) stats->RecordStatus(GetSerial(), *status);
  if (HoldsState(UnitState::Stunned) && view) view->PlayKind7Loop();
}

void UnitModel::RemoveState(const StatusRow& row) {
  // This pointer keeps the status alive after it leaves the table, so that OnRemoved can still be
  // called on it.
  const Shared<StatusEffect> status = GetTimedState(row.id);
  if (!status) return;
  // Out of the tables first: what it changed, such as the reach, is worked out anew as it goes.
  Remove(states, row.typeCode);
  statuses.Remove(row.id);
  status->OnRemoved();
  if (row.typeCode == UnitState::Stunned && view) view->PlayIdle();
  RefreshStatusView();
}

void UnitModel::RemoveFirstStateOfKind(int state) {
  const auto status =
      FirstOrDefault(statuses.Values(), [=](const auto& held) { return held->GetEffectType() == state; });
  if (status) RemoveState(*status->row);
}

// Changes stacks by the row's amount for acting or for being hit. A status with 1 stack and a
// change of -1 reaches 0 and is removed. Removal waits until the loop is over, because it alters
// the table being walked.
void UnitModel::TickStates(bool acted) {
  std::vector<Shared<StatusEffect>> spent;
  for (const Shared<StatusEffect>& status : statuses.Values()) {
    const int change = acted ? status->row->actStackChange : status->row->hitStackChange;
    if (change != 0) status->SetStacks(status->GetStacks() + change);
    if (status->GetStacks() <= 0) spent.push_back(status);
  }
  for (const Shared<StatusEffect>& status : spent) RemoveState(*status->row);
}

// Only calls DestroyEffect on the statuses; they stay in the table, and ReattachAll can call
// ShowEffect on them later.
void UnitModel::TickTimedStates() {
  for (const Shared<StatusEffect>& status : statuses.Values()) status->DestroyEffect();
}

void UnitModel::ExpireTimedEntries() {
  for (const Shared<StatusEffect>& status : statuses.Values()) {
    // A duration of 0 or less means no time limit here, so such a status stays whatever its
    // remaining rounds are.
    if (status->GetDuration() > 0 && status->GetRemainingRounds() <= 0) RemoveState(*status->row);
  }
  // RemoveState refreshes the view too, but this call also covers the case in which nothing ran
  // out.
  RefreshStatusView();
  for (const Shared<BattleSkill>& skill : AllTriggerSkills()) {
    if (skill->IsExpired()) RemoveSkill(skill->skillId);
  }
}

// Picks the statuses that deal damage or heal over time and sorts them by the priority in their
// rows.
std::vector<Shared<StatusEffect>> UnitModel::ListStatesOfKind1006Or1010() const {
  auto ticking = Where(statuses.Values(), [](const auto& status) {
    return status->GetEffectType() == StatusEffect::kDamageOverTime ||
           status->GetEffectType() == StatusEffect::kHealOverTime;
  });
  SortBy(ticking, [](const auto& status) { return status->row->priority; });
  return ticking;
}

std::vector<Shared<StatusEffect>> UnitModel::ListStatesWithText() const {
  return Where(statuses.Values(), [](const auto& status) { return status->row->descTextId != 0; });
}

// Writes into the caller's map without clearing it: status 12 with 3 stacks becomes "12" with the
// value "3".
void UnitModel::ExportStates(OrderedMap<std::string, std::string>& stacksById) const {
  for (const auto& [id, status] : statuses)
    stacksById.Set(std::to_string(id), std::to_string(status->GetStacks()));
}

}  // namespace game
