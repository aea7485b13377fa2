/*
 * Registers `DataTableName`, then asks each table for its asset type and drops the result.
 */
#include "data/DataTypes.h"

#include "base/Describe.h"
#include "data/DataTableRegistry.h"

namespace game {

void RegisterDataTypes() {
  RegisterTypes<DataTableName>();
  for (const auto& table : DataTableRegistry::All()) table.assetType();
}

}  // namespace game
