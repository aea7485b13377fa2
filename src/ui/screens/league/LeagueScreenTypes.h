#pragma once

namespace game {

void RegisterLeagueScreenTypes();

}  // namespace game
