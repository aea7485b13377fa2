#pragma once

namespace game {

void RegisterContentTypes();

}  // namespace game
