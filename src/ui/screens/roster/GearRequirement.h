#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Game.h"

namespace game::GearRequirement {

/// The gear that names the character in its list of characters (a plain search of the text, as the rows are
/// written) and that this build offers, in its sort order.
std::vector<Shared<EquipmentRow>> GearOf(int characterId);

/// The first `item*count` pair of a gear's requirement, which is what a cell shows; none for an empty text or
/// one without a whole pair. Later pairs are read and passed over.
std::optional<std::pair<int, int>> FirstPair(std::string_view requirement);

/// "have / need" for the first pair, with what the player holds of its item; empty when there is no pair.
std::string ProgressText(std::string_view requirement);

}  // namespace game::GearRequirement
