/*
 * Takes the game from nothing to loaded content, and back to the first scene on a restart. Init
 * keeps the caller's callback, builds the root object once and starts the load. OnTablesLoaded
 * then caches values from the tables, and OnAssetsReady ends the load and runs the callback. These
 * stages go through RunStartUpStep, which turns an exception into a message and an exit and skips
 * the steps after it. A restart leaves a flag behind that makes the next Init replace the UI
 * state.
 */
#include <cstdlib>

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/effects/EffectsManager.h"
#include "content/ServiceBootstrap.h"
#include "core/AssetPath.h"
#include "core/ConstantId.h"
#include "core/GameScenes.h"
#include "core/ListText.h"
#include "core/UiState.h"
#include "core/assets/AssetLoader.h"
#include "core/root/GameRoot.h"
#include "core/settings/LocalSettingsStore.h"
#include "cutscene/camera/CutsceneOverlay.h"
#include "data/ConfigTables.h"
#include "data/rows/SystemRows.h"
#include "engine/application/Application.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "model/LoginManager.h"
#include "model/PlayerDataCache.h"
#include "model/RequestChannel.h"
#include "services/AudioManager.h"
#include "services/BackKeyHandler.h"
#include "services/GameSpeedControl.h"
#include "ui/framework/PopupQueue.h"
#include "util/scene/TransformUtil.h"

namespace game {
namespace {

constexpr int kHighFrameRate = 60;
constexpr int kLowFrameRate = 30;

GameObject& InstantiateResource(const std::string& name) {
  const Ref<GameObject> prefab = Resources::Load<GameObject>(name);
  // Thrown inside a start-up step, this becomes the reason shown to the player.
  if (!prefab) throw StateError("The prefab " + name + " is not among the resources");
  return Instantiate(*prefab);
}

}  // namespace

void GameRoot::Init(Callback<> onReady, bool reloadWhenInitialised) {
  // The callback is replaced before the state is looked at, so an Init during a load starts
  // nothing but has its own callback run when that load ends.
  initCompleteCallback = std::move(onReady);
  // The exchange clears the flag as it reads it, so one restart replaces the UI state once.
  if (std::exchange(resetRequested, false)) uiState = std::make_unique<UiState>();
  language = ChooseLanguage();

  if (!rootObject) {
    RunStartUpStep([this] { BuildRootObject(); });
  } else if (loading) {
    // A scene that the first one made way for before the content was in, such as the map editor left at
    // once: its continuation would find no tables yet, and a second load would race the first.
    return;
  } else if (reloadWhenInitialised) {
    Log::Error("The game is initialised already: loading its content again");
  } else {
    // The content is already in, so the caller gets its callback at once and no load follows.
    InvokeInitCallback();
    return;
  }
  RunStartUpStep([this] { StartLoad(); });
}

void GameRoot::Reload(Callback<> onReady) {
  initCompleteCallback = std::move(onReady);
  StartLoad();
}

void GameRoot::StartLoad() {
  // Set before the loader starts, so that even a load that ended within the call would find the
  // flag set and clear it. The loader comes from BuildRootObject, which must have run.
  loading = true;
  assetLoader->StartInitialLoad();
}

void GameRoot::BuildRootObject() {
  cutscene::CutsceneOverlay::AddEventHandler(&GameRoot::OnCameraRectChanged);
  ApplyFrameRate();
  ServiceBootstrap::Instance();
  Input::SetMultiTouchEnabled(false);

  GameObject& root = InstantiateResource(AssetPath::RootPrefab);
  root.SetName(AssetPath::RootPrefab);
  // Kept before the components are added, so that the root can already be reached through the
  // member while they are set up.
  rootObject = root;
  effectsManager = root.AddComponent<EffectsManager>();
  assetLoader = root.AddComponent<AssetLoader>();
  backKeyHandler = root.AddComponent<BackKeyHandler>();
  audioManager = root.AddComponent<AudioManager>();
  popupQueue = root.AddComponent<PopupQueue>();
  root.AddComponent<AudioListener>();

  InstantiateResource(AssetPath::PanelManagerPrefab);
  // The request channel and the player data hang below the root object, so they share its lifetime
  // in the scene tree.
  TransformUtil::AttachComponentToObject(*RequestChannel::Instance(), root, AttachMode::ResetLocalPose);
  TransformUtil::AttachComponentToObject(*PlayerDataCache::Instance(), root, AttachMode::ResetLocalPose);
}

void GameRoot::OnTablesLoaded() {
  // Set ahead of the step below; RefreshLocalNotifications does nothing until it is true.
  dataStore->loaded = true;
  // The index still holds rows of the previous load, and GetIndexedRows fills it again only when
  // it is empty.
  indexedRows.Clear();
  RunStartUpStep([this] {
    sequenceCount = Count(ConfigTables::GetTable<ValueSequenceRow>());
    longPressSeconds = ConfigTables::GetFloatConstant(ConstantId::ClickInterval);
    constantList =
        Select(Split(ConfigTables::GetConstant(ConstantId::Limits), ListText::ItemSeparator), ParseInt);
    firstLightIntensity = ConfigTables::GetFloatConstant(ConstantId::FirstLightIntensity);
    secondLightIntensity = ConfigTables::GetFloatConstant(ConstantId::DefaultLightIntensity);
    GetGameSpeedControl().LoadSpeedSteps();
  });
}

void GameRoot::OnAssetsReady() {
  // Cleared before the callback, which may itself call Init and would otherwise be turned away as
  // if the load were still running.
  loading = false;
  RunStartUpStep([this] { InvokeInitCallback(); });
}

void GameRoot::InvokeInitCallback() { initCompleteCallback(); }

void GameRoot::RunStartUpStep(const std::function<void()>& step) {
  // After one failure the later steps are skipped, since they would work on a half-built game and
  // could report a second, misleading reason.
  if (startUpFailed) return;
  try {
    step();
  } catch (const std::exception& failure) {
    FailStartUp(failure.what());
  } catch (...) {
    FailStartUp("unknown exception");
  }
}

void GameRoot::FailStartUp(std::string_view reason) {
  // There is no screen yet on which to say so, and an empty window would look like a hang.
  startUpFailed = true;
  const std::string message = fmt::format("The game cannot start: {}", reason);
  Log::Error("{}", message);
  Application::TellPlayer(message);
  Application::Quit(EXIT_FAILURE);
}

void GameRoot::RestartToTitle() {
  LoginManager::LogRestart();
  RestartToTitleB();
}

void GameRoot::RestartToTitleB() {
  // The flag goes up before the first scene is loaded, so that the Init that follows sees it. The
  // channel is shut down before the player data it may still serve is destroyed.
  Instance().resetRequested = true;
  RequestChannel::Instance()->Shutdown();
  PlayerDataCache::Instance()->DestroyAndGet();
  GameScenes::LoadFirst();
}

void GameRoot::ApplyFrameRate() {
  Application::SetTargetFrameRate(LocalSettingsStore::GetHighFrameRate() ? kHighFrameRate : kLowFrameRate);
}

}  // namespace game
