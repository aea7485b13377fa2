/*
 * Takes a world from nothing to a battle that accepts input, so that a benchmark can start
 * measuring there. EnterStage loads the first scene, fills the player's data, signs in and then
 * launches the stage. Between these steps RunUntil runs frames until the game has reached the
 * state that the next step needs.
 */
#include "Stages.h"

#include <time.h>

#include "battle/GameplayModel.h"
#include "battle/controller/BattleController.h"
#include "core/GameTypes.h"
#include "core/UiState.h"
#include "engine/assets/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "model/PlatformService.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "rules/account/DevCommand.h"
#include "ui/screens/battle/QuickBattleLauncher.h"
#include "ui/screens/guide/GuideTriggerService.h"

namespace game {
namespace {

constexpr int kMostFrames = 200'000;

// The condition is tested before each frame, so one that already holds runs no frame. One that
// still fails after kMostFrames frames ends in an exception instead of an endless loop.
template <class Condition>
void RunUntil(World& world, Condition condition) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kMostFrames) throw StateError("The game does not get on");
    world.RunFrame();
  }
}

}  // namespace

double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void EnterStage(World& world, int stageId) {
  // Without the title, which would answer the sign-in with the opening video.
  SceneManager::SceneLoaded().Add([](const Scene& scene) {
    if (scene.name == SceneName::Main) GameObject::Find("/Launcher")->SetActive(false);
  });
  SceneManager::LoadScene(SceneName::kFirstSceneIndex);
  RunUntil(world, [] { return SceneManager::GetActiveScene().name == SceneName::Main; });
  PlayerPrefs::SetInt(GuideTriggerService::kGuidesOffKey, 1);
  PlayerDataCache::Instance()->FillAllFromTables();
  PlatformService::Instance()->Login();
  PlayerRequests::Request143(static_cast<int>(rules::DevCommandType::ClearMainStages), 0, 0, 0, "");
  PlayerDataCache::Instance()->counters32.Set(HelpId::Battle, 1);
  // The stage is set before the next frame runs.
  GameObject::Create().AddComponent<QuickBattleLauncher>().stageId = stageId;
  RunUntil(world, [] {
    // The order matters: the model is asked for its clock only once the gameplay controller
    // exists.
    return GameRoot::Instance().HasGameplayController() && GameplayModel::Instance().clock > 0 &&
           !BattleController::IsInputLocked();
  });
}

}  // namespace game
