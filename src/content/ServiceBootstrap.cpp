/*
 * Brings up the game-wide services in a fixed order, hangs them under one lasting object and then
 * prepares the content in a coroutine. `Awake` leads to `Initialize`, which starts that coroutine
 * or joins a start-up that is under way. Errors are recorded while the routine waits, and
 * `OnStartUpDone` turns them into one result for the waiting callbacks.
 */
#include "content/ServiceBootstrap.h"

#include <utility>

#include "base/Describe.h"
#include "content/ContentConfigManager.h"
#include "content/ContentTaskManager.h"
#include "content/LocalNotificationService.h"
#include "content/LowMemoryWatcher.h"
#include "content/ServiceUtil.h"
#include "content/VersionManager.h"
#include "content/downloads/DownloadQueue.h"
#include "core/GameScenes.h"
#include "engine/application/Debug.h"
#include "engine/scene/Guard.h"
#include "model/LocalAccounts.h"
#include "model/LoginManager.h"
#include "model/PlatformService.h"
#include "services/PlatformSingletonA.h"
#include "util/diagnostics/LogConsole.h"
#include "util/routines/CoroutineRunner.h"
#include "util/routines/MainThreadQueue.h"
#include "util/scene/TransformUtil.h"

namespace game {
namespace {

constexpr char kServicesObjectName[] = "Services";

// Kept with the world and not in the component, so that `IsInitialised` can be polled without
// `Instance()`, which would begin the start-up.
struct StartUpState {
  bool initialised = false;
};

}  // namespace

void ServiceBootstrap::Describe(TypeBuilder<ServiceBootstrap>& type) {
  type.Base<SingletonBehaviour>().Field("startUpDisabled", &ServiceBootstrap::startUpDisabled);
}

void ServiceBootstrap::Awake() {
  MonoSingleton::Awake();
  Initialize();
}

bool ServiceBootstrap::IsInitialised() { return WorldState<StartUpState>().initialised; }

bool ServiceBootstrap::IsFlagSet() { return IsInitialised() && ContentConfigManager::IsReady(); }

// When the first call comes from outside, `Instance()` wakes the object and `Awake` has already
// started everything with an empty callback. The call then finds the routine running and only adds
// its own callback. With `startUpDisabled` set, the callback is neither called nor kept.
void ServiceBootstrap::Initialize(Callback<bool> onDone) {
  ServiceBootstrap& bootstrap = *Instance();
  if (IsInitialised()) return onDone(bootstrap.succeeded);
  if (bootstrap.startUpDisabled) return;
  if (bootstrap.startUp.IsRunning()) return bootstrap.startUpDone.Add(std::move(onDone));

  Debug::Log("Starting the services");
  bootstrap.InitializeWithCallback(std::move(onDone));
}

void ServiceBootstrap::InitializeWithCallback(Callback<bool> onDone) {
  CreateAndSetUp();
  // Registered before the routine starts, so that it is heard even if the routine ends at once.
  startUpDone += std::move(onDone);
  startUp = StartCoroutine(StartUpRoutine());
}

void ServiceBootstrap::CreateAndSetUp() {
  Create();
  ContentConfigManager::Instance()->Init();
}

// Each service wakes when it is asked for, and may rely on those before it.
void ServiceBootstrap::Create() {
  servicesObject = GameObject::Create(kServicesObjectName);
  // Whatever is attached below outlives scene changes together with this object.
  DontDestroyOnLoad(*servicesObject);

  Attach(*CoroutineRunner::Instance());
  Attach(*ContentTaskManager::Instance());
  // The bootstrap itself moves under the object that it has just made.
  Attach(*this);
  Attach(*NameSuffixHelper::Instance());
  Attach(*LogConsole::Instance());
  Attach(*PlatformSingletonA::Instance());
  Attach(*LowMemoryWatcher::Instance());
  Attach(*ContentConfigManager::Instance());
  Attach(*DownloadQueue::Instance());
  Attach(LocalNotificationService::CreateBackend());
  VersionManager::Create();
  Attach(*LocalAccounts::Instance());
  Attach(*LoginManager::Instance());
  Attach(*MainThreadQueue::Instance());
}

void ServiceBootstrap::Attach(Component& service) {
  TransformUtil::AttachComponentToObject(service, servicesObject, AttachMode::ResetLocalPose);
}

Routine ServiceBootstrap::StartUpRoutine() {
  co_await ContentConfigManager::Instance()->StartPrepare({this, &ServiceBootstrap::OnSetUpError});
  OnStartUpDone();
}

void ServiceBootstrap::OnSetUpError(const std::exception& error) {
  Debug::LogError("The content could not be set up");
  Debug::LogException(error);
  // The presence of a text marks the failure, so an exception with an empty message counts too.
  errorText = error.what();
}

void ServiceBootstrap::OnStartUpDone() {
  if (!errorText) succeeded = true;
  Debug::Log(fmt::format("The services have started. Without errors: {}", succeeded));
  // Before the callbacks, so that one of them that calls `Initialize` is answered.
  WorldState<StartUpState>().initialised = true;
  // The event is emptied before it is raised, so no callback runs twice and one added meanwhile is
  // not part of this round.
  RaiseGuarded(std::exchange(startUpDone, {}), succeeded);
}

void ServiceBootstrap::FinishStartUp() {
  Attach(*PlatformService::Instance());
  GameScenes::LoadMain();
}

}  // namespace game
