#pragma once

namespace game {

void RegisterEventScreenTypes();

}  // namespace game
