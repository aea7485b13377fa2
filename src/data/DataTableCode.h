/*
 * Holds the code that a table class needs beyond its declaration: how it describes itself, and two
 * macros to be applied to the (Name, Row) pairs of DataTableList.h. One macro instantiates a
 * table's templates, the other declares them as instantiated elsewhere.
 */
#pragma once

#include <string>

#include "base/Describe.h"
#include "data/ConfigDataStore.h"
#include "data/DataTable.h"
#include "data/DataTableList.h"
#include "data/DataTableRegistry.h"
#include "data/rows/Rows.h"

namespace game {

template <class Row>
void DataTable<Row>::Describe(TypeBuilder<DataTable>& type) {
  type.template Base<ScriptableObject>().Field("rows", &DataTable::rows);
  // The search goes by class, so a table class must be listed in `DATA_TABLES` before it is
  // described, or `Find` gives null here. `DataTable<ItemInfoRow>` has the entry `Condition` and
  // becomes `ConditionTable`.
  type.Named(std::string(DataTableRegistry::Find(typeid(DataTable))->name) + "Table");
}

}  // namespace game

/// What a table's class needs: its description, its rows' and the filing of its rows.
#define DATA_TABLE_CODE(Name, Row)                                                           \
  template const base::Type& base::TypeOf<game::Row>();                                      \
  template const base::Type& base::TypeOf<game::DataTable<game::Row>>();                     \
  template void game::ConfigDataStore::AddTable(const std::vector<base::Shared<game::Row>>&, \
                                                game::DataTableName);
// Keep in step with `DATA_TABLE_CODE`: a template that is extern here and not instantiated there
// fails to link.
#define EXTERN_DATA_TABLE_CODE(Name, Row)                                                           \
  extern template const base::Type& base::TypeOf<game::Row>();                                      \
  extern template const base::Type& base::TypeOf<game::DataTable<game::Row>>();                     \
  extern template void game::ConfigDataStore::AddTable(const std::vector<base::Shared<game::Row>>&, \
                                                       game::DataTableName);
