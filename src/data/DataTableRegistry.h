#pragma once

#include <span>
#include <typeinfo>

#include "core/Game.h"
#include "data/DataTableName.h"

/// Knows which row class belongs to which table.
namespace game::DataTableRegistry {

struct Entry {
  DataTableName table;
  const char* name;     ///< "Condition"
  const char* rowName;  ///< As code writes it: "ItemInfoRow".
  const std::type_info* assetClass;
  const Type& (*rowType)();
  const Type& (*assetType)();
  void (*file)(const Object& asset, DataTableName table, ConfigDataStore& store);
};

/// In the order of `DataTableName`.
std::span<const Entry> All();
/// Null unless that is exactly a table's class.
const Entry* Find(const std::type_info& assetClass);

/// Files the rows of a loaded table. Does nothing for null, or for an asset that is no table.
void Register(const Ref<Object>& asset, ConfigDataStore& store);

}  // namespace game::DataTableRegistry
