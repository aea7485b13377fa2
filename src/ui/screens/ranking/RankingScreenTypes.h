#pragma once

namespace game {

void RegisterRankingScreenTypes();

}  // namespace game
