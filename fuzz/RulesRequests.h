#pragma once

#include <string>
#include <vector>

#include "protocol/GameMessage.h"
#include "rules/RulesServer.h"

namespace fuzz {

/// Ids of the sample content, as in its tests: a hero, a chapter and its first stage.
namespace SampleId {
inline constexpr int Hero = 10000001;
inline constexpr int Chapter = 20001000;
inline constexpr int Stage = 21001001;
}  // namespace SampleId

/// What a player does first, by requests: signs in, looks around, fights the first stage of the sample, sets
/// out on a run and looks at the battle log and a hero's options. Between them they read every kind of stored
/// row, and much of the configuration.
inline void PlayFirstRequests(rules::RulesServer& server, const std::string& player) {
  using rules::GameMessage;
  using enum rules::RequestKind;

  GameMessage won(EndBattle);
  won.report = rules::BattleResult{.won = true, .totalTurns = 3};
  const std::vector<GameMessage> requests = {
      GameMessage(Login),
      GameMessage(DailySignIn),
      GameMessage(GetShops),
      GameMessage(GetChapterStages, SampleId::Chapter),
      GameMessage(EndBattle),
      GameMessage(StartStageBattle, SampleId::Chapter, SampleId::Stage),
      won,
      GameMessage(SelectRunDifficulty, 1),
      GameMessage(StartRun),
      GameMessage(RefreshRun),
      GameMessage(GetBattleLog),
      GameMessage(SaveUnitOptions, SampleId::Hero, 1, 2),
  };
  for (const GameMessage& request : requests) {
    // The game sends requests from its frame loop, which reports a failure and goes on.
    try {
      server.HandleRequest(request, player);
    } catch (const base::Error&) {
    }
  }
}

}  // namespace fuzz
