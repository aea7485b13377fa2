/*
 * Looks up goals by id and files them by kind; calls add up, and a repeated id is filed and
 * counted again, so "4,7,4" gives 3.
 */
#include "services/RowGroupIndex.h"

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"

namespace game {

int RowGroupIndex::AddIds(std::string_view ids) {
  const std::vector<std::string> parts = Split(ids, ',');
  for (const std::string& id : parts) {
    const auto row = ConfigTables::GetRow<StageConditionRow>(ParseInt(id));
    groups.GetOrAdd(row->displayKind).push_back(row);
  }
  return Count(parts);
}

}  // namespace game
