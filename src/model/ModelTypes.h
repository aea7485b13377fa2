#pragma once

namespace game {

void RegisterModelTypes();

}  // namespace game
