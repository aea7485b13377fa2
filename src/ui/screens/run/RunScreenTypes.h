#pragma once

namespace game {

void RegisterRunScreenTypes();

}  // namespace game
