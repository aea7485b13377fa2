#pragma once

namespace game {

void RegisterRosterTypes();

}  // namespace game
