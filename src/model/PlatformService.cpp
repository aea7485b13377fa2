/*
 * Ties the game to its platform object, `impl`, and forwards the sign-in and the life cycle to it.
 * Waking starts the platform and then creates the object that runs the storefront's client;
 * quitting shuts the request channel down before the platform itself.
 */
#include "model/PlatformService.h"

#include "base/Describe.h"
#include "core/LogChannels.h"
#include "core/settings/GameSettingsAsset.h"
#include "model/RequestChannel.h"

namespace game {
namespace {

constexpr char kAuxiliaryObjectName[] = "StoreClient";
constexpr std::pair<std::string_view, int> kProviderCodes[] = {{"guest", 1}, {"mail", 3}, {"store", 5}};

}  // namespace

void PlatformService::Describe(TypeBuilder<PlatformService>& type) { type.Base<SingletonBehaviour>(); }

void PlatformService::Awake() {
  MonoSingleton::Awake();
  // A second copy stops here, or it would start another platform and create another client object.
  if (!IsInstance(*this)) return;
  StartImplementation();
  CreateAuxiliaryObject();
}

void PlatformService::OnDestroy() {
  MonoSingleton::OnDestroy();
  impl->Stop();
}

GameObject& PlatformService::CreateAuxiliaryObject() {
  GameObject& object = GameObject::Create(kAuxiliaryObjectName);
  object.AddComponent<StoreClientBehaviour>();
  return object;
}

void PlatformService::OnQuit() {
  if (RequestChannel::HasInstance()) {
    LogChannels::Network().Log(RequestChannel::kTag, "The platform quits");
    RequestChannel::Instance()->Shutdown();
  }
  // Last, so that the channel has finished while the platform still runs.
  impl->Quit();
}

void PlatformService::OnUserResult(Value user, bool succeeded, std::string_view message) {
  // Built before `user` is moved from below, as the text needs its value.
  const std::string line =
      fmt::format("User {}: {} {}", user.ToString(), succeeded ? "accepted" : "refused", message);
  Log::Info("{}", line);
  // A refusal leaves the last accepted user in place.
  if (succeeded) lastUser = std::move(user);
  if (!message.empty()) Log::Info("{}", line);
}

int PlatformService::GetBuildValue() { return GameSettingsAsset::Instance().platformCode; }

int PlatformService::GetPlatformCode(std::string_view name) {
  for (const auto& [provider, code] : kProviderCodes) {
    // The match is exact and minds the case: "mail" gives 3, "Mail" gives 0.
    if (provider == name) return code;
  }
  return 0;
}

void PlatformService::Unsupported(bool /*returnToTitle*/) {
  throw StateError("This platform does not support signing out");
}

}  // namespace game
