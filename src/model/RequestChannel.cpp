#include "model/RequestChannel.h"

#include "base/Describe.h"
#include "base/ScopeGuard.h"
#include "core/LogChannels.h"
#include "core/root/GameRoot.h"
#include "engine/application/Application.h"
#include "engine/scene/World.h"
#include "engine/storefront/Storefront.h"
#include "model/PlayerDataCache.h"
#include "protocol/ResponseEnvelope.h"
#include "rules/RulesServer.h"
#include "rules/account/PlayerAccount.h"
#include "rules/storage/PlayerDatabase.h"

namespace game {

void RequestChannel::Describe(TypeBuilder<RequestChannel>& type) { type.Base<SingletonBehaviour>(); }

RequestChannel::RequestChannel() = default;
RequestChannel::~RequestChannel() = default;

rules::RulesServer& RequestChannel::Server() {
  if (server) return *server;
  const World& world = World::Current();
  // The answer callback holds a bare `this`; it relies on the channel owning the server and so
  // outliving it.
  server = std::make_unique<rules::RulesServer>(rules::RulesSetup{
      .folder = Application::StreamingAssetsPath(),
      .clock = world.GetClock(),
      .seed = world.Settings().seed,
      .achievements = {.isAchieved = Storefront::GetAchievement, .setAchieved = Storefront::SetAchievement},
      .onAnswer = [this](ResponseEnvelope& answer) { OnResponse(answer); },
      .debugLog = [](const std::string& line) { LogChannels::Network().Log(kTag, line); },
  });
  return *server;
}

void RequestChannel::Send(GameMessage request) {
  pending.Add(request.kind);
  // The rules answer in the request's own message, so a stand-in is shown a copy. A listener may send
  // in its turn, which makes its request the awaited one until its answer is in.
  std::optional<GameMessage> kept;
  if (standIn) kept = request;
  const GameMessage* outer = std::exchange(sending, kept ? &*kept : nullptr);
  // Declared after `kept`, so the outer request is put back before the copy dies, also when the
  // rules or a listener throw.
  const ScopeGuard restore([this, outer] { sending = outer; });
  Server().HandleRequest(std::move(request), GameRoot::GetClientId());
}

void RequestChannel::TakeStandInAnswer(GameMessage& refusal) const {
  if (!standIn || !sending || sending->kind != refusal.kind) return;
  // Only the refusal for a kind without a handler is replaced; any other result, success included,
  // passes through untouched.
  if (refusal.resultCode != rules::PlayerAccount::RefusalWithoutHandler(refusal.kind)) return;
  std::optional<GameMessage> answer = standIn->AnswerRefused(*sending);
  if (!answer) return;
  answer->kind = sending->kind;
  answer->sequence = sending->sequence;
  refusal = std::move(*answer);
}

bool RequestChannel::OnResponse(ResponseEnvelope& answer) {
  TakeStandInAnswer(answer.message);
  PlayerDataCache& player = *PlayerDataCache::Instance();
  player.ApplyResponse(answer.message);
  player.NotifyAnyResponse(answer);
  return pending.Remove(answer.message.kind);
}

void RequestChannel::Shutdown() {
  LogChannels::Network().Log(kTag, "Closing the save");
  // Tests the member instead of calling `Server()`, which would build a server only to close its
  // save.
  if (server) server->Database().Close();
}

void RequestChannel::OnApplicationQuit() {
  MonoSingleton::OnApplicationQuit();
  Shutdown();
}

void RequestChannel::OnDestroy() {
  LogChannels::Network().Log(kTag, "Destroyed");
  Shutdown();
  MonoSingleton::OnDestroy();
}

}  // namespace game
