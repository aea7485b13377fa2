// From the moment a wave's units have appeared to its first phase, and the stories told around a battle.

#include "battle/BattleSceneView.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/controller/BattleController.h"
#include "battle/units/UnitModel.h"
#include "core/AssetPath.h"
#include "core/ObjectNames.h"
#include "core/RowIds.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "cutscene/core/CutscenePlayer.h"
#include "data/rows/StageRows.h"
#include "services/GameSpeedControl.h"
#include "ui/screens/battle/BattleAnnouncer.h"
#include "ui/screens/battle/BattleHud.h"
#include "ui/screens/battle/BattleTransitionPanel.h"
#include "ui/story/BattleCaptionOverlay.h"

namespace game {
namespace {

/// Values of `WaveRow::introMode`.
enum IntroMode { FirstBanner = 1, SecondBanner = 2 };

BattleSceneView& SceneView() { return *GameRoot::Instance().GetUiRootHolder(); }

void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
  for (const Ref<GameObject>& object : objects) UiUtil::SetActiveIfChanged(object, active);
}

}  // namespace

// Runs for every wave, but the story and its alternative belong to the first call. Later calls
// find openingShown set and go to ShowWaveIntro instead.
void BattleController::PlayOpening() {
  if (const Ref<BattleHud> hud = GameplayModel::Hud()) hud->ShowTurnLimit();
  // Hidden until the introduction is over; ShowWaveIntro shows these objects again.
  SetAllActive(sceneObjects, false);
  if (std::exchange(openingShown, true)) {
    DispatchEvent(EventName::BattleHudVisibleEvent, {true});
    ShowWaveIntro();
  } else {
    PlaySound(wave->musicId);
    // The speed is reset only if there is something to play, so a stage without a story keeps the
    // speed that was set.
    if (playStory && (stage->preStoryLineId > 0 || !stage->preStoryAsset.empty()))
      GameSpeedControl::ResetTimeScale();
    playStory ? PlayStory(stage->preStoryLineId, stage->preStoryAsset, &BattleController::OpenWithoutStory)
              : OpenWithoutStory();
    PlaceUnitsOnCells();
  }
  if (const Ref<BattleHud> hud = GameplayModel::Hud()) hud->ShowStageGoal();
}

// Hides the loading screen itself, because without a cutscene PlayStoryCutscene is not there to do
// it.
void BattleController::OpenWithoutStory() {
  DispatchEvent(EventName::LoadingScreenHideEvent);
  ContinueAfterBattle();
}

// Serves the stories before and after a battle. A line id takes precedence, so a cutscene given
// beside it is not loaded. The callback runs only when there is neither; a story that does play
// ends in ContinueAfterBattle, for a cutscene by way of LeaveVictoryStage.
void BattleController::PlayStory(int firstLineId, const std::string& cutscene,
                                 void (BattleController::*whenThereIsNone)()) {
  if (firstLineId > 0) {
    GameRoot::OpenPanelWithCallback(firstLineId, {this, &BattleController::ContinueAfterBattle});
  } else if (cutscene.empty()) {
    (this->*whenThereIsNone)();
  } else {
    // Not under the battle screen, which is hidden while the story plays.
    LoadAsset(AssetPath::StoryContainerPrefab, SceneView().GetTransform(),
              {this, &BattleController::SetStoryRoot});
    LoadAsset(cutscene, nullptr, {this, &BattleController::PlayStoryCutscene});
  }
}

// Both references are kept for later: the overlay for the skip button, the container so that
// LeaveVictoryStage can destroy it.
void BattleController::SetStoryRoot(GameObject& container) {
  storyContainer = container;
  storyOverlay = container.GetOrAddComponent<BattleCaptionOverlay>();
}

// Everything hidden here is shown again by LeaveVictoryStage, so a change to one needs the same
// change in the other.
void BattleController::PlayStoryCutscene(GameObject& story) {
  storyObject = story;
  SceneView().HideSceneUi();
  UiUtil::SetActiveIfChanged(SceneView().hudPanelObject, false);
  UiUtil::SetActiveIfChanged(sceneRoot, false);
  // The prefab must have a child of this name with a CutscenePlayer, which is used straight away.
  storyCutscene = FindChildComponent<cutscene::CutscenePlayer>(story, "Cutscene");
  storyCutscene->PlayAll({this, &BattleController::LeaveVictoryStage});
  // The overlay comes from a load of its own and may not be there yet; the cutscene then plays
  // without the button.
  if (storyOverlay) storyOverlay->ShowSkipButton();
  // Only now, when the battlefield is already hidden, or it would show for a moment before the
  // story.
  DispatchEvent(EventName::LoadingScreenHideEvent);
}

// Despite its name this ends every cutscene started by PlayStoryCutscene, also one played before
// the battle.
void BattleController::LeaveVictoryStage() {
  UiUtil::SetActiveIfChanged(SceneView().hudPanelObject, true);
  UiUtil::SetActiveIfChanged(sceneRoot, true);
  DestroyDetached(storyObject);
  DestroyDetached(storyContainer);
  SceneView().ExitCloseUpLayers();
  ContinueAfterBattle();
}

// The point where all stories come out. With a verdict in the model it goes on to the result;
// without one the battle has yet to begin, and it sets up effects, music and HUD for the first
// phase.
void BattleController::ContinueAfterBattle() {
  if (GameplayModel::Instance().startMark) {
    // After a story stage this is null, and OpenFollowUpPanel quits the battle.
    GetUiState().battleSetup = resultAnswer;
    return OpenFollowUpPanel();
  }
  if (GameRoot::EffectsEnabled()) ClearSceneObjectsAndSpawnStageEffects();
  PlaySound(wave->musicId);
  DispatchEvent(EventName::BattleHudVisibleEvent, {true});
  SceneView().ExitCloseUpLayers();
  OnIntroFinished();
}

// Player units are hung under the object of their cell, while the others stay where they are and
// only have their layer switched.
void BattleController::PlaceUnitsOnCells() {
  for (const Ref<UnitModel>& unit : UnitsInPlay()) {
    if (!unit->view) continue;
    if (unit->GetSide() == Side::Player) {
      MoveUnder(unit->view->GetGameObject(), GameplayModel::GetObjectAtCell(unit->currentCell));
    } else {
      unit->view->SetDescendantsLayer(true);
    }
  }
}

void BattleController::ShowWaveIntro() {
  PlaySound(wave->musicId);
  ShowAllUnitActors();
  SetAllActive(sceneObjects, true);
  SceneView().ExitCloseUpLayers();
  DispatchEvent(EventName::MarchInEvent);
}

// Also called by BatchEndRoutine, to bring back units after a skill. Actors that are gone are left
// out, or they would reappear.
void BattleController::ShowAllUnitActors() {
  for (const Ref<UnitActor>& actor : LivingActors()) {
    if (!actor->IsGone()) actor->SetDescendantsLayer(true);
  }
}

// Any introMode other than 1 or 2 means no banner and goes straight to the triggers.
void BattleController::OnIntroFinished() {
  if (const Ref<BattleHud> hud = GameplayModel::Hud()) hud->ShowConfirmHint(false);
  switch (wave->introMode) {
    case FirstBanner: return SceneView().hudPanel->announcer->ShowFirstBanner(true);
    case SecondBanner: return SceneView().hudPanel->announcer->ShowSecondBanner(true);
    default: return StartBattleTriggers();
  }
}

// The first phase begins only once the BattleStart trigger calls back, so whatever the trigger
// sets off comes before StartTurn.
void BattleController::StartBattleTriggers() {
  UiUtil::OpenPanelUnlessOwned(HelpId::Battle, /*skipWhenOwned=*/true);
  FireTrigger(Trigger::BattleStart, {this, &BattleController::StartTurn}, 1);
}

}  // namespace game
