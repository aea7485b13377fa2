#pragma once

namespace game {

void RegisterHubTypes();

}  // namespace game
