#pragma once

namespace game {

void RegisterTitleTypes();

}  // namespace game
