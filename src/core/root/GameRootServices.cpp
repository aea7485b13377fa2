/*
 * Hands out services that the root creates on first request, and resets or releases what they and
 * others hold. The getters create a missing service, keep it and return the same one from then on.
 * The release methods check for what was never created, so they can run before start-up is
 * complete.
 */
#include "content/ContentTaskManager.h"
#include "core/FunctionNavigator.h"
#include "core/PrefKey.h"
#include "core/assets/AssetLoader.h"
#include "core/root/GameRoot.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/PlatformService.h"
#include "model/PlayerDataCache.h"
#include "services/AudioManager.h"
#include "services/GameSpeedControl.h"
#include "services/IndexedPairTable.h"
#include "ui/framework/ClickListener.h"
#include "ui/screens/guide/GuideTriggerService.h"
#include "util/diagnostics/AppUtil.h"

namespace game {

GameSpeedControl& GameRoot::GetGameSpeedControl() {
  if (!gameSpeedControl) gameSpeedControl = MakeShared<GameSpeedControl>();
  return *gameSpeedControl;
}

GuideTriggerService& GameRoot::GetLazyService() {
  if (!guideTriggers) guideTriggers = MakeShared<GuideTriggerService>();
  return *guideTriggers;
}

FunctionNavigator& GameRoot::GetFunctionNavigator() {
  if (!functionNavigator) {
    // The navigator is a component of the root object, so BuildRootObject must have run before the
    // first call.
    functionNavigator = rootObject->GetOrAddComponent<FunctionNavigator>();
    functionNavigator->EnsureSetUp();
  }
  return *functionNavigator;
}

IndexedPairTable& GameRoot::GetDefaultSquads() {
  if (!defaultSquads) defaultSquads = MakeShared<IndexedPairTable>();
  return *defaultSquads;
}

void GameRoot::ClearTrackedObjects() {
  std::erase(unlockListeners, nullptr);
  // The loop runs over a copy, so a listener may add or remove others while it refreshes. One
  // destroyed on the way is caught by the check inside the loop.
  const auto listeners = unlockListeners;
  for (const auto& listener : listeners | std::views::reverse) {
    if (listener) listener->RefreshUnlock();
  }
}

void GameRoot::ResetTransientState() {
  PlayerPrefs::SetInt(std::string(PrefKey::AutoBattleKeyPrefix) + "0", 0);
  Time::SetTimeScale(1);
  PlayerDataCache::Instance()->counters31.Clear();
}

void GameRoot::UnloadAll() {
  if (assetLoader) assetLoader->Clear();
  if (audioManager) audioManager->ReleaseAll();
  if (ContentTaskManager::HasInstance()) ContentTaskManager::Instance()->UnloadAll();
}

void GameRoot::QuitGame() { AppUtil::Quit(); }

std::string GameRoot::GetPlatformAccount() {
  return PlatformService::HasInstance() ? PlatformService::Instance()->GetAccountKey() : "";
}

}  // namespace game
