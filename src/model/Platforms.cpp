/*
 * Implements the local platform's sign-in and the component that drives the storefront's client.
 * The platform classes hold no state: they ask `LoginManager`, `PlatformService` and `Storefront`.
 * The component starts the client on waking, pumps it in each update and shuts it down at the end,
 * but just when it was the one that started it.
 */
#include "model/Platforms.h"

#include "base/Describe.h"
#include "core/root/GameRoot.h"
#include "engine/storefront/Storefront.h"
#include "model/LoginManager.h"
#include "model/PlatformService.h"
#include "services/android/ExitConfirmDialog.h"

namespace game {

void LocalPlatform::Login() { LoginManager::SendLogin(GameRoot::GetClientId()); }

std::string LocalPlatform::GetAccountKey() const { return LoginManager::Instance()->current.key; }

int LocalPlatform::GetBuildValue() const { return PlatformService::GetBuildValue(); }

void LocalPlatform::EnsureBridge() { ExitConfirmDialog::ShowIfPresent(); }

bool StorePlatform::IsInitialised() const { return StoreClientBehaviour::IsInitialised(); }

void StoreClientBehaviour::Describe(TypeBuilder<StoreClientBehaviour>& type) { type.Base<Behaviour>(); }

bool StoreClientBehaviour::IsInitialised() { return Storefront::IsInitialised(); }

void StoreClientBehaviour::Awake() {
  DontDestroyOnLoad(*this);
  // Somebody else's client: `ownsClient` stays false, so this component neither pumps it nor shuts
  // it down.
  if (IsInitialised()) return;
  ownsClient = Storefront::Initialise();
  if (ownsClient) {
    Storefront::SetWarningHook([](const std::string& warning) { Log::Warning("Storefront: {}", warning); });
  } else {
    Log::Warning("The storefront's client did not start: achievements will not be recorded");
  }
}

void StoreClientBehaviour::Update() {
  if (ownsClient) Storefront::Pump();
}

void StoreClientBehaviour::OnDestroy() {
  if (ownsClient) Storefront::ShutDown();
}

}  // namespace game
