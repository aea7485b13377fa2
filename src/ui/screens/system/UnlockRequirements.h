#pragma once

#include <string>
#include <vector>

namespace game {

struct UnlockRequirement {
  std::string text;
  bool met = false;
};

/// What unlocks a chapter or a stage, in the player's language. Any other row has one line, never met.
std::vector<UnlockRequirement> ListUnlockRequirements(int rowId);

}  // namespace game
