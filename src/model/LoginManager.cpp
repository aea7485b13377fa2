/*
 * Sends the sign-in and turns its outcome into events. `SendLogin` puts the request on its way,
 * and the answer returns through one of the two listeners that are added on waking: success
 * reaches the platform and then `afterLoginAnswer`, a refusal shows the start button again. A lost
 * connection takes that last path too, through the client event codes.
 */
#include "model/LoginManager.h"

#include "base/Describe.h"
#include "core/EventName.h"
#include "core/root/GameRoot.h"
#include "model/LocalAccounts.h"
#include "model/PlatformService.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"

namespace game {
namespace {

constexpr uint8_t kLoginLostEvent = 16;

}  // namespace

void LoginManager::Describe(TypeBuilder<LoginManager>& type) { type.Base<SingletonBehaviour>(); }

void LoginManager::Awake() {
  MonoSingleton::Awake();
  // Both listeners point at this object, so `OnDestroy` has to take them off again.
  GameRoot::Instance().AddListener(EventName::RequestFailed, {this, &LoginManager::OnRequestFailed});
  GameRoot::Instance().AddResponseListener(RequestKind::Login, {this, &LoginManager::OnLoginAnswer});
}

void LoginManager::OnDestroy() {
  GameRoot::Instance().RemoveListener(EventName::RequestFailed, {this, &LoginManager::OnRequestFailed});
  GameRoot::Instance().RemoveResponseListener(RequestKind::Login, {this, &LoginManager::OnLoginAnswer});
  MonoSingleton::OnDestroy();
}

void LoginManager::SendLogin(std::string_view account) {
  Log::Info("Signing in as {}", account);
  PlayerRequests::Request2();
}

void LoginManager::OnLoginAnswer() {
  // The platform goes first, so its own step is done before the listeners run.
  PlatformService::Instance()->AfterLogin();
  afterLoginAnswer();
}

void LoginManager::OnRequestFailed(const EventArgs& args) {
  const RequestKind kind = args.Get<Shared<ResponseEnvelope>>(0)->message.kind;
  Log::Info("The request {} was refused", rules::ToString(kind));
  // Other refusals are logged and go no further here.
  if (kind != RequestKind::Login) return;
  Log::Info("The player is not signed in");
  RaiseLoginLost();
}

void LoginManager::RaiseLoginLost() { GameRoot::DispatchEvent(EventName::StartButtonShowEvent); }

void LoginManager::OnClientEvent(uint8_t code) {
  if (code == kLoginLostEvent) RaiseLoginLost();
}

void LoginManager::HandleClientEvent(int code) {
  // The cast keeps the low byte: 272 would arrive as 16.
  GameRoot::OnClientEvent(static_cast<uint8_t>(code));
  OnClientEvent(static_cast<uint8_t>(code));
}

void LoginManager::ShowPlatformMessage(std::string text, int textId, bool show) {
  if (show) GameRoot::ShowTextOrMessage(std::move(text), textId);
}

void LoginManager::LogRestart() { Log::Info("Restarting to the title"); }

void LoginManager::RefreshCurrentAccount() {
  LocalAccounts& accounts = *LocalAccounts::Instance();
  accounts.Load();
  // A copy: later changes in `LocalAccounts` show here after the next refresh.
  current = accounts.current;
}

}  // namespace game
