#pragma once

namespace game {

void RegisterGearScreenTypes();

}  // namespace game
