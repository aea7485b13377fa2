/*
 * Brings the game up in a fixed order. `Awake` creates the services, and the routine from `Start`
 * checks their flag once a frame before it initialises the root. `OnRootReady` then loads the
 * rules' configuration, opens the player's database and finishes the start-up.
 */
#include "core/GameLauncher.h"

#include "base/Describe.h"
#include "content/ServiceBootstrap.h"
#include "data/config/ConfigStore.h"
#include "model/RequestChannel.h"
#include "rules/RulesServer.h"
#include "rules/storage/PlayerDatabase.h"

namespace game {

void GameLauncher::Describe(TypeBuilder<GameLauncher>& type) { type.Base<GameBehaviour>(); }

void GameLauncher::Awake() {
  ServiceBootstrap::Instance();
  GameRoot::ApplyFrameRate();
}

void GameLauncher::Start() { StartCoroutine(StartRoutine()); }

Routine GameLauncher::StartRoutine() {
  while (!ServiceBootstrap::IsFlagSet()) co_await NextFrame();
  Root().Init(&GameLauncher::OnRootReady, /*reloadWhenInitialised=*/true);
}

void GameLauncher::OnRootReady() {
  rules::RulesServer& server = RequestChannel::Instance()->Server();
  // A failure ends the start-up here, before the database is opened.
  if (!server.Config().Load()) throw IoError("the configuration of the rules cannot be read");
  server.Database().Open(/*saveExpected=*/GameRoot::HasClientId());
  ServiceBootstrap::Instance()->FinishStartUp();
}

}  // namespace game
