#pragma once

namespace game {

void RegisterFrameworkTypes();

}  // namespace game
