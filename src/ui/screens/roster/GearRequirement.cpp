#include "ui/screens/roster/GearRequirement.h"

#include "base/Format.h"
#include "data/TextListParser.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/roster/RosterIds.h"

namespace game::GearRequirement {

std::optional<std::pair<int, int>> FirstPair(std::string_view requirement) {
  const auto pairs = TextListParser::ParseIntPairs(requirement);
  if (pairs.empty()) return std::nullopt;
  const auto& [itemId, count] = *pairs.begin();
  return std::pair(itemId, count);
}

std::string ProgressText(std::string_view requirement) {
  const auto pair = FirstPair(requirement);
  if (!pair) return {};
  return Format(RosterText::ProgressFormat, PlayerDataCache::Instance()->GetOwnedCount(pair->first),
                pair->second);
}

}  // namespace game::GearRequirement
