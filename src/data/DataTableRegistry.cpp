/*
 * Turns `DATA_TABLES` into one constant array, from which the rest is answered: the search for a
 * class, the filing of a loaded table's rows and the enumerator names of `DataTableName`.
 */
#include "data/DataTableRegistry.h"

#include <typeinfo>

#include "data/DataTableCode.h"

DATA_TABLES(EXTERN_DATA_TABLE_CODE)

namespace game {
namespace DataTableRegistry {
namespace {

template <class Row>
constexpr Entry Table(DataTableName table, const char* name, const char* rowName) {
  return {table,
          name,
          rowName,
          &typeid(DataTable<Row>),
          &TypeOf<Row>,
          &TypeOf<DataTable<Row>>,
          [](const Object& asset, DataTableName index, ConfigDataStore& store) {
            // The cast is unchecked. It holds because `Register` picks the entry by the asset's
            // exact class.
            store.AddTable(static_cast<const DataTable<Row>&>(asset).rows, index);
          }};
}

#define TABLE(name, Row) Table<Row>(DataTableName::name, #name, #Row),

constexpr Entry kTables[] = {DATA_TABLES(TABLE)};

#undef TABLE

}  // namespace

std::span<const Entry> All() { return kTables; }

const Entry* Find(const std::type_info& assetClass) {
  for (const Entry& entry : kTables) {
    // Compares the `type_info` objects and not their addresses, since one class may have more than
    // one such object.
    if (*entry.assetClass == assetClass) return &entry;
  }
  return nullptr;
}

void Register(const Ref<Object>& asset, ConfigDataStore& store) {
  if (!asset) return;
  const Object& table = *asset;
  if (const Entry* entry = Find(typeid(table))) entry->file(table, entry->table, store);
}

}  // namespace DataTableRegistry

void Describe(TypeBuilder<DataTableName>& type) {
  for (const auto& entry : DataTableRegistry::All()) type.Enumerator(entry.name, entry.table);
}

}  // namespace game
