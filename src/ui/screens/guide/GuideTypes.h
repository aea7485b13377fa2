#pragma once

namespace game {

void RegisterGuideTypes();

}  // namespace game
