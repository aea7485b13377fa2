#pragma once

namespace game {

void RegisterRewardScreenTypes();

}  // namespace game
