#pragma once

namespace game {

/// Makes the screens of a battle's end known by name.
void RegisterResultTypes();

}  // namespace game
