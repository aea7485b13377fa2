/*
 * Works out which gear belongs to a character and what a cell says about a gear's requirement.
 * Nothing is kept between calls: the rows come from the config tables, and the count held comes
 * from the player's cache.
 */
#include "ui/screens/roster/GearRequirement.h"

#include "base/Collections.h"
#include "base/Format.h"
#include "core/root/GameRoot.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "data/rows/CharacterRows.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/roster/RosterIds.h"

namespace game::GearRequirement {

std::vector<Shared<EquipmentRow>> GearOf(int characterId) {
  const std::string name = std::to_string(characterId);
  return OrderBy(Where(ConfigTables::GetTable<EquipmentRow>(),
                       [&name](const Shared<EquipmentRow>& row) {
                         return row->unitList.find(name) != std::string::npos &&
                                GameRoot::IsInListSetting(row->channelList);
                       }),
                 [](const Shared<EquipmentRow>& row) { return row->sortOrder; });
}

std::optional<std::pair<int, int>> FirstPair(std::string_view requirement) {
  const auto pairs = TextListParser::ParseIntPairs(requirement);
  if (pairs.empty()) return std::nullopt;
  // Only the first pair leaves this method. `7*20` gives (7, 20).
  const auto& [itemId, count] = *pairs.begin();
  return std::pair(itemId, count);
}

std::string ProgressText(std::string_view requirement) {
  const auto pair = FirstPair(requirement);
  if (!pair) return {};
  // The arguments go in as have, then need: for `7*20` with 5 held, the format gets 5 and 20.
  return Format(RosterText::ProgressFormat, PlayerDataCache::Instance()->GetOwnedCount(pair->first),
                pair->second);
}

}  // namespace game::GearRequirement
