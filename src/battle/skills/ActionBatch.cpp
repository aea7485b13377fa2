/*
 * Loads the assets of a list of skills and runs them in order. Preload leads to Run, which starts
 * the next skill that TryBegin accepts and hands over to the controller; CreateStepRoutine plays
 * that skill's timeline and calls Run again. With no skill left to start, Run waits out a hold or
 * goes to Finish. If a skill has a second area, the batch pushes itself on the stack again, and a
 * further Preload runs the list once more with the facings turned round.
 */
#include "battle/skills/ActionBatch.h"

#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/field/FieldObject.h"
#include "battle/skills/BattleSkill.h"
#include "battle/units/UnitLooks.h"
#include "battle/units/UnitModel.h"
#include "core/assets/AssetPreloadBatch.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"

namespace game {

ActionBatch::ActionBatch(SkillList skills, Shared<FieldObject> spentObject)
    : skills(std::move(skills)),
      loader(MakeShared<AssetPreloadBatch>(Battle())),
      spentObject(std::move(spentObject)) {}

void ActionBatch::Preload() {
  holdDuration = 0;
  if (std::exchange(isPrepared, true)) return Restart();

  // One skill with a second area is enough to put the counting off to Restart; an empty list
  // counts at once and has no second pass.
  countsUses =
      std::ranges::all_of(skills, [](const auto& skill) { return skill->GetSkillRow()->secondArea.empty(); });
  if (!countsUses) Battle().PushBatch(SharedFrom(*this));

  std::vector<std::string> paths;
  for (const Shared<BattleSkill>& skill : skills) {
    // Noted before the first skill runs, so that a unit turning during the batch changes neither
    // pass.
    facingBySkill.Set(skill->skillId, skill->IsFacingRight());
    CollectAssets(*skill, paths);
  }
  if (paths.empty()) return Run();
  for (const std::string& path : paths) loader->Add(path);
  loader->Start({this, &ActionBatch::Run});
}

void ActionBatch::CollectAssets(BattleSkill& skill, std::vector<std::string>& paths) {
  const Shared<SkillPresentationRow> presentation = skill.GetVisualRow();
  if (presentation && !presentation->motionName.empty() && UiUtil::HasLinkedAsset(skill.ownerUnit)) {
    if (const Shared<SkinRow> outfit = UiUtil::TryGetSkinEffect(skill.ownerUnit);
        outfit && skill.skillType == ActionKind::Energy) {
      outfit->effectId > 0 ? GameplayModel::CollectEffectAsset(outfit->effectId, paths)
                           : paths.push_back(outfit->portraitSprite);
    }
    AddRange(paths, skill.ownerUnit->view->GetAnimationAssets(presentation->motionName));
  }
  if (presentation) GameplayModel::CollectEffectAsset(presentation->stageEffectId, paths);
  skill.CollectKindAssets(paths);
  GameplayModel::CollectSkillAssets(skill.skillId, paths);
}

void ActionBatch::Restart() {
  mode = 1;
  countsUses = true;
  nextIndex = 0;
  Run();
}

bool ActionBatch::GetFacing(int skillId) const { return facingBySkill.GetOr(skillId, true); }

// The second pass turns the noted facing round: right in mode 1 compares true with false and so
// gives left.
bool ActionBatch::GetCurrentFacing() const { return !current || GetFacing(current->skillId) == (mode == 0); }

void ActionBatch::Run() {
  BattleController& battle = Battle();
  battle.KeepAssetsOf(*loader);
  while (nextIndex < Count(skills) && !GameplayModel::Instance().startMark) {
    current = skills[nextIndex];
    current->orderIndex = nextIndex++;
    if (TryBegin(*current)) return battle.BeginSkillPresentation(*this);
  }
  holdDuration > 0 ? void(battle.StartTrackedCoroutine(CreateHoldRoutine())) : Finish();
}

bool ActionBatch::TryBegin(BattleSkill& skill) {
  if (skill.ownerUnit && !skill.ownerUnit->CanStillUseSkill(skill)) return false;
  // GetCurrentFacing reads current, so Run must set it before this call.
  skill.ComputeAreaPart(GetCurrentFacing(), GetFacing(skill.skillId));
  if (!skill.CanUseAuto()) return false;

  const Shared<SkillPresentationRow> presentation = skill.GetVisualRow();
  if (presentation && presentation->holdFrames > 0) {
    // Counted from the skill's start: a hold of 2 seconds on a skill that takes 1.5 adds 0.5 at
    // the end. A later skill without a hold leaves this one in force.
    holdStart = Time::Now();
    holdDuration = static_cast<float>(presentation->holdFrames) / SkillTimelineEvent::kFramesPerSecond;
  }
  skill.ShowPreview(false);
  if (presentation && presentation->disposeAfterBegin == 1) skill.Dispose();
  return true;
}

Routine ActionBatch::CreateStepRoutine() {
  const double start = Time::Now();
  // The loop has no step of its own: AdvanceTimeline moves index on, and a true from it ends the
  // timeline early.
  for (int index = 0; index < Count(current->timeline);) {
    co_await WaitForEndOfFrame();
    if (current->AdvanceTimeline(index, static_cast<float>(Time::Now() - start))) break;
  }
  Run();
}

Routine ActionBatch::CreateHoldRoutine() {
  while (Time::Now() - holdStart < holdDuration) co_await WaitForEndOfFrame();
  Finish();
}

void ActionBatch::Finish() {
  if (countsUses) {
    // Skills that were passed over are finished as well.
    for (const Shared<BattleSkill>& skill : skills) skill->FinishUse();
  }
  if (current && UiUtil::HasLinkedAsset(current->ownerUnit)) {
    current->ownerUnit->view->ApplyGridOrder();
    if (current->GetSkillRow()->triggerType == Trigger::Death)
      Battle().PlayUnitReaction(*current->ownerUnit, {});
  }
  if (spentObject) spentObject->RemoveView();
  Battle().EndSkillPresentation(*this);
}

}  // namespace game
