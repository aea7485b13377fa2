#pragma once

#include <string>

#include "data/ConfigDataStore.h"

/// The running game's tables: `ConfigTables::GetRow<CharacterRow>(id)`.
namespace game::ConfigTables {

ConfigDataStore& Store();

namespace detail {
void LogMissingTable(const std::type_info& rowClass);
}

/// Null for id 0. Null with an error line for any other id that names no row of exactly this class.
template <class Row>
Shared<Row> GetRow(int id) {
  return id == 0 ? Store().TryGetRowAs<Row>(id) : Store().TryGetRowLogged<Row>(id);
}

/// For an id that may well belong to another table, or to none: null without a word.
template <class Row>
Shared<Row> FindRow(int id) {
  return Store().TryGetRowAs<Row>(id);
}

/// `for (const auto& row : ConfigTables::GetTable<SkinRow>())`. A missing table logs an error and is empty.
template <class Row>
RowTable<Row> GetTable() {
  RowTable<Row> table = Store().TryGetTable<Row>();
  if (!table) detail::LogMissingTable(typeid(Row));
  return table;
}

/// The value of a `ConstantRow`; see ConstantId.h. These throw when the row is missing or is no such number.
std::string GetConstant(int id);
int GetIntConstant(int id);
float GetFloatConstant(int id);

}  // namespace game::ConfigTables
