// The party posing in a cutscene after a victory.

#include "battle/BattleSceneView.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/controller/StageCodes.h"
#include "battle/units/UnitModel.h"
#include "core/ObjectNames.h"
#include "core/ui/UiUtil.h"
#include "cutscene/core/CutscenePlayer.h"
#include "services/AudioManager.h"

namespace game {
namespace {

/// A cutscene with one group for each hero, `Hero0` to `Hero3`.
constexpr char kVictoryStagePrefab[] = "VictoryStage";
// CutsceneWaitRoutine stops waiting for the first pose to move after this many frames.
constexpr int kCutsceneFrameLimit = 60;
constexpr float kEntranceInterval = 0.2f;
constexpr float kEntranceSeconds = 1.5f;

}  // namespace

// Starts a chain of loads: each pose reports to OnPoseLoaded, the last one loads the stage, and
// the stage's cutscene ends in EndVictoryPoses. The real actors stay hidden until
// RestoreUnitViews.
void BattleController::BeginVictoryPoses() {
  Root().GetUiRootHolder()->ShowOnlyOverlayLayer();
  UiUtil::SetActiveIfChanged(sceneRoot, false);
  victoryPoses.clear();
  // The list must be complete before the first load, because OnPoseLoaded compares its count of
  // poses with it.
  victoryViews = Where(LivingActors(), [](const auto& actor) { return actor->GetSide() == Side::Player; });
  for (const Ref<UnitActor>& actor : ToVector(victoryViews)) {
    actor->GetGameObject().SetActive(false);
    LoadAsset(actor->unit->modelPath, nullptr, {this, &BattleController::OnPoseLoaded});
  }
}

void BattleController::OnPoseLoaded(GameObject& pose) {
  pose.SetActive(false);
  // Poses are kept in the order in which their loads finish, so `Hero0` is the first one loaded
  // and not necessarily the first unit.
  victoryPoses.emplace_back(pose);
  if (victoryPoses.size() == victoryViews.size()) {
    LoadAsset(kVictoryStagePrefab, nullptr, {this, &BattleController::OnVictoryStageLoaded});
  }
}

void BattleController::OnVictoryStageLoaded(GameObject& victory) {
  victoryStage = victory;
  cutscene::CutscenePlayer& player = *victory.GetComponent<cutscene::CutscenePlayer>();
  for (int i = 0; i < Count(victoryPoses); ++i) {
    // Out of sight until the cutscene has moved it into place.
    SetLayerByName(*victoryPoses[i], LayerName::Marked);
    victoryPoses[i]->SetActive(true);
    // Group names follow the index, so two poses fill `Hero0` and `Hero1`.
    player.SetActorOfGroup(fmt::format("Hero{}", i), victoryPoses[i]);
  }
  player.PlayAll({this, &BattleController::EndVictoryPoses});
  StartTrackedCoroutine(CutsceneWaitRoutine());
}

Routine BattleController::CutsceneWaitRoutine() {
  for (int frame = 1; !victoryPoses.empty(); ++frame) {
    // A pose still at its parent's origin has not been moved by the cutscene yet. The first pose
    // stands for all of them, and once it has moved they all go to the visible layer.
    if (victoryPoses.front()->GetTransform().LocalPosition() != Vector3::Zero()) {
      for (const Ref<GameObject>& pose : victoryPoses) SetLayerByName(*pose, LayerName::Victory);
      break;
    }
    // Gives up here so that the sound and the hiding of the battle UI are not held up without end.
    if (frame == kCutsceneFrameLimit) break;
    co_await WaitForEndOfFrame();
  }
  PlaySound(BattleSound::VictoryScene);
  HideBattleUi();
}

void BattleController::EndVictoryPoses() {
  DispatchEvent(EventName::UiHiddenEvent);
  Root().GetAudioManager()->StopSound(BattleSound::VictoryScene);
  Root().GetUiRootHolder()->ExitCloseUpLayers();
  Root().GetUiRootHolder()->RestoreSceneLayers();
  // The scene must be active again before RestoreUnitViews brings its units back.
  UiUtil::SetActiveIfChanged(sceneRoot, true);
  DestroyDetached(victoryStage);
  // The list is emptied before the objects are destroyed, which also ends the loop of a
  // CutsceneWaitRoutine still waiting.
  for (const Ref<GameObject>& pose : std::exchange(victoryPoses, {})) DestroyDetached(pose);
  RestoreUnitViews();
}

void BattleController::RestoreUnitViews() {
  // Starts one interval below zero because the loop adds before it uses the value. Three units
  // enter at 0, 0.2 and 0.4 seconds, and the battle goes on at 0.4 + 1.5 = 1.9.
  float delay = -kEntranceInterval;
  for (const Ref<UnitActor>& actor : victoryViews)
    StartTrackedCoroutine(UnitEntranceRoutine(actor, delay += kEntranceInterval));
  StartDelayed({this, &BattleController::ContinueAfterBattle}, delay + kEntranceSeconds);
}

Routine BattleController::UnitEntranceRoutine(Ref<UnitActor> actor, float delay) {
  co_await WaitForSeconds(delay);
  // The actor may have been destroyed during the wait.
  if (!actor) co_return;
  actor->GetGameObject().SetActive(true);
  actor->PlayKind13();
  PlaySound(BattleSound::Entrance);
}

}  // namespace game
