#pragma once

namespace game {

void RegisterQuestScreenTypes();

}  // namespace game
