// What the player sees around a skill, the stage's effects, and the slow motion of the last blow.

#include "base/Parse.h"
#include "battle/BattleSceneView.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/effects/EffectInstance.h"
#include "battle/effects/EffectsManager.h"
#include "battle/field/FieldObject.h"
#include "battle/field/TimelinePlayer.h"
#include "battle/skills/ActionBatch.h"
#include "battle/skills/BattleHelpers.h"
#include "battle/skills/BattleSkill.h"
#include "battle/units/UnitLooks.h"
#include "battle/units/UnitModel.h"
#include "core/RowIds.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/MediaRows.h"
#include "data/rows/SkillRows.h"
#include "data/rows/StageRows.h"
#include "services/GameSpeedControl.h"
#include "ui/screens/battle/BattleTransitionPanel.h"
#include "ui/screens/battle/SkillBannerFeed.h"

namespace game {
namespace {

using BattleHelpers::ParseIntList;
using ConfigTables::GetRow;

// How long the cut-in waits for the camera to reach the unit before it goes on.
constexpr float kCameraShotSeconds = 0.6f;
// Used twice after a shot, for the way back and again once the units are shown, so a batch with a
// shot ends a full second later.
constexpr float kCameraReturnSeconds = 0.5f;
// Used when the outfit has no effect whose own delay could set the length.
constexpr float kStillCutInSeconds = 0.9f;

BattleSceneView& SceneView() { return *GameRoot::Instance().GetUiRootHolder(); }

/// Passives announce themselves; the player knows what an action is.
bool HasBanner(int skillType) { return skillType == 1 || (skillType >= 3 && skillType <= 6); }

// The owner must have a view, which ShowSkillStep checks before calling. The presentation may be
// null, and then only the caption is considered.
void ShowOwnerActing(BattleSkill& skill, const SkillPresentationRow* presentation) {
  UnitModel& owner = *skill.ownerUnit;
  if (presentation && !presentation->motionName.empty()) {
    const bool isOwnPhase = owner.GetSide() == BattleController::GetSideToAct();
    owner.view->PlayAnimation(0, presentation->motionName, false,
                              isOwnPhase ? UnitAnimKind::Stand : UnitAnimKind::Idle);
  }
  const int captionId = skill.GetSkillRow()->nameTextId;
  // The same caption is not repeated for a unit until a different one has been shown. A skill
  // without a banner in between does not change that, as lastCaptionId is set only when a banner
  // appears.
  if (captionId > 0 && captionId != owner.lastCaptionId && HasBanner(skill.skillType)) {
    SceneView().hudPanel->skillFeed->OnSkillUsed(skill);
    owner.lastCaptionId = captionId;
  }
}

}  // namespace

// Prepares the scene, then hands over to SkillCutInRoutine and from there to ShowSkillStep, which
// starts the batch's own work.
void BattleController::BeginSkillPresentation(ActionBatch& batch) {
  BattleSkill& skill = *batch.current;
  if (const Ref<UnitModel> owner = skill.ownerUnit; UiUtil::HasLinkedAsset(owner)) {
    owner->view->ApplyRowFrontOrder();
    if (owner->IsFacingDefault() != batch.GetCurrentFacing()) owner->SetFacing(batch.GetCurrentFacing());
  }
  if (const auto presentation = skill.GetVisualRow(); presentation && presentation->stageEffectId > 0) {
    ShowStageEffect(presentation->stageEffectId);
    SpotlightUnits(skill.targets, skill.ownerUnit, true, presentation->noDim == 0);
  }
  // The routine outlives this call, so it gets shared ownership of the batch rather than the
  // reference.
  StartTrackedCoroutine(SkillCutInRoutine(SharedFrom(batch)));
}

// Can be called for several skills before EndSkillPresentation; the close-up is entered only the
// first time, and BatchEndRoutine leaves it again.
void BattleController::ShowStageEffect(int effectId) {
  if (!SceneView().uiHiddenForCloseUp) {
    SceneView().HideSceneUi();
    SceneView().EnterCloseUpLayers();
  }
  // The same effect starts over; a different one plays on.
  if (cutInEffect && cutInEffect->row->prefabPath == GetRow<EffectRow>(effectId)->prefabPath) {
    // Sameness is judged by prefab path, so two effect rows with one prefab count as the same. The
    // exchange empties cutInEffect, which makes the line below spawn a new one; a different effect
    // leaves it set and nothing is spawned.
    std::exchange(cutInEffect, nullptr)->Dismiss();
  }
  if (!cutInEffect) cutInEffect = SpawnEffect(effectId, SceneView().GetGameObject());
}

// Camera shot and cut-in are both optional, and each adds its own wait. ShowSkillStep follows in
// any case, even without a presentation, or the batch would stand still.
Routine BattleController::SkillCutInRoutine(Shared<ActionBatch> batch) {
  const Shared<BattleSkill> skill = batch->current;
  const Shared<SkillPresentationRow> presentation = skill->GetVisualRow();
  const Ref<UnitModel> owner = skill->ownerUnit;
  if (presentation && presentation->cameraCode >= 1 && owner && !SceneView().inCameraShot) {
    SceneView().PlayCameraShot(*owner, presentation->cameraCode);
    co_await WaitForSeconds(kCameraShotSeconds);
  }

  // Only the first skill of a batch with mode 0 gets a cut-in, so follow-up skills do not
  // interrupt the action again.
  const bool opensTheBatch = batch->mode == 0 && skill->orderIndex == 0;
  const Shared<SkinRow> outfit = UiUtil::TryGetSkinEffect(owner);
  if (opensTheBatch && presentation && presentation->cutInMode >= 1 && outfit) {
    // The second sound belongs to the cut-in; the first is played by ShowSkillStep.
    if (const std::vector<int> sounds = ParseIntList(presentation->assetIds); sounds.size() > 1)
      PlaySound(sounds[1]);
    SpawnEffect(EffectId::CutInFlash, owner->view->effectHolder, owner);
    owner->view->SetTimeScale(0);
    DispatchEvent(EventName::SkillCutInEvent, {owner, outfit});
    // The wait follows the outfit's effect if it has one; an effectId of 0 falls back on 0.9
    // seconds.
    co_await WaitForSeconds(outfit->effectId > 0 ? GetRow<EffectRow>(outfit->effectId)->oneShotDelay
                                                 : kStillCutInSeconds);
  }
  ShowSkillStep(*batch);
}

void BattleController::ShowSkillStep(ActionBatch& batch) {
  BattleSkill& skill = *batch.current;
  const Shared<SkillPresentationRow> presentation = skill.GetVisualRow();
  if (presentation) {
    if (presentation->extraAssetId > 0) PlaySound(presentation->extraAssetId);
    if (const std::vector<int> sounds = ParseIntList(presentation->assetIds); !sounds.empty())
      PlaySound(sounds[0]);
    if (!presentation->castTimeline.empty()) SceneView().timelinePlayer->Play(presentation->castTimeline);
  }

  // A skill may belong to a field object instead of a unit; then the object's view plays its
  // finish.
  if (UiUtil::HasLinkedAsset(skill.ownerUnit)) {
    ShowOwnerActing(skill, presentation.Get());
  } else if (const auto* object = std::get_if<Shared<FieldObject>>(&skill.owner); object && (*object)->view) {
    (*object)->view->PlayFinish();
  }
  // Started whatever was shown above, since the presentation is only decoration around the batch's
  // steps.
  StartTrackedCoroutine(batch.CreateStepRoutine());
}

// The batch itself is not needed here; the cleanup works on the scene and on cutInEffect.
void BattleController::EndSkillPresentation(ActionBatch&) {
  ResetCellMarks();
  StartTrackedCoroutine(BatchEndRoutine());
}

Routine BattleController::BatchEndRoutine() {
  // Remembered now, because inCameraShot may have changed by the time the second wait asks about
  // it.
  const bool wasInShot = SceneView().inCameraShot;
  if (wasInShot) {
    SceneView().ReturnCameraHome(kCameraReturnSeconds);
    co_await WaitForSeconds(kCameraReturnSeconds);
  }
  ShowAllUnitActors();
  if (SceneView().uiHiddenForCloseUp) SceneView().ExitCloseUpLayers();
  if (cutInEffect) std::exchange(cutInEffect, nullptr)->Dismiss();
  if (wasInShot) co_await WaitForSeconds(kCameraReturnSeconds);
  SceneView().ExitCloseUpLayers();
  // Last, so that the battle does not go on before the camera is back and the units are visible.
  Resume();
}

void BattleController::HideBattleUi() {
  SceneView().HideSceneUi();
  SceneView().EnterCloseUpLayers();
  DispatchEvent(EventName::UiHiddenEvent);
}

// Objects listed here are hidden and shown together by PlayOpening and ShowWaveIntro, and
// destroyed by ClearSceneObjects.
void BattleController::RegisterSceneObject(GameObject& object) {
  sceneObjects.emplace_back(object);
  object.SetActive(true);
}

void BattleController::ClearSceneObjects() {
  // The list is emptied before the first object is destroyed, so the loop runs over its own copy
  // and the member never holds objects that are on their way out.
  for (const Ref<GameObject>& object : std::exchange(sceneObjects, {})) {
    if (!object) continue;
    if (const Ref<EffectLifetime> lifetime = object->GetComponent<EffectLifetime>())
      lifetime->SuppressFinish();
    DestroyDetached(object);
  }
}

// Each effect enters sceneObjects through its callback once it is loaded, so the next call can
// clear it.
void BattleController::ClearSceneObjectsAndSpawnStageEffects() {
  ClearSceneObjects();
  for (const int effectId : ParseIntList(GetStageConfig()->effectIds)) {
    SpawnEffect(effectId, SceneView().GetGameObject(), {}, {},
                {this, [this](EffectInstance& loaded) { RegisterSceneObject(*loaded.instance); }});
  }
}

// Starts the slow motion only while the speed control is running and the last enemy is down.
void BattleController::CheckSlowMotionFinish() {
  GameSpeedControl& speed = Root().GetGameSpeedControl();
  // Before the first wave there are no enemies either.
  if (!wave || !speed.running || !AreAllEnemiesDown()) return;
  speed.Freeze();
  StartTrackedCoroutine(HitStopRoutine());
}

// Drives the freeze frame by frame until UpdateFreeze has brought freezeStart down to 0; without
// this loop nothing here would end it.
Routine BattleController::HitStopRoutine() {
  while (Root().GetGameSpeedControl().freezeStart > 0) {
    Root().GetGameSpeedControl().UpdateFreeze();
    co_await WaitForEndOfFrame();
  }
}

}  // namespace game
