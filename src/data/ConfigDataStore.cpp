/*
 * Finds rows by id across all tables, and tables by row class. The header's templates cast what
 * they get from here without a check of their own, so they rely on the exact class matches made
 * here.
 */
#include "data/ConfigDataStore.h"

#include "base/Log.h"
#include "base/Type.h"

namespace game {

// Copies of a `RowTable` share ownership of their content, so those already handed out keep their
// rows.
void ConfigDataStore::Clear() {
  loaded = false;
  rowsById.clear();
  tablesByRowClass.clear();
}

Shared<ConfigRow> ConfigDataStore::TryGetRow(int id) const {
  const auto found = rowsById.find(id);
  return found == rowsById.end() ? nullptr : found->second;
}

bool ConfigDataStore::IsRowOfTable(int id, DataTableName tableIndex) const {
  const Shared<ConfigRow> row = TryGetRow(id);
  return row && row->tableIndex == tableIndex;
}

Shared<ConfigRow> ConfigDataStore::FindExact(int id, const std::type_info& rowClass) const {
  Shared<ConfigRow> row = TryGetRow(id);
  const ConfigRow* object = row.Get();
  // Compares the row's dynamic class, so a row of a class derived from `rowClass` is refused too.
  return object && typeid(*object) == rowClass ? row : nullptr;
}

std::shared_ptr<const void> ConfigDataStore::FindTable(const std::type_info& rowClass) const {
  const auto found = tablesByRowClass.find(rowClass);
  return found == tablesByRowClass.end() ? nullptr : found->second;
}

void ConfigDataStore::LogMissing(int id, const std::type_info& rowClass) const {
  const std::string& wanted = Type::Of(rowClass).name;
  if (const Shared<ConfigRow> row = TryGetRow(id)) {
    Log::Error("Row {} is a {}, not a {}", id, row->GetType().name, wanted);
  } else {
    Log::Error("There is no {} with id {}", wanted, id);
  }
}

}  // namespace game
