#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/Game.h"
#include "data/rows/ConfigRow.h"

namespace game {

/// The rows of one table, in table order. Cheap to copy. One that was never filed tests false and is empty.
template <class Row>
class RowTable {
 public:
  explicit operator bool() const { return content != nullptr; }

  const Shared<Row>* begin() const { return content ? content->rows.data() : nullptr; }
  const Shared<Row>* end() const { return begin() + size(); }
  size_t size() const { return content ? content->rows.size() : 0; }
  bool empty() const { return size() == 0; }

  /// By position, from 0. Null outside the table.
  Shared<Row> At(int position) const {
    return position >= 0 && static_cast<size_t>(position) < size() ? begin()[position] : nullptr;
  }

  /// Null, silently, when this table has no such row.
  Shared<Row> Find(int id) const {
    if (!content) return nullptr;
    const auto found = content->positions.find(id);
    return found == content->positions.end() ? nullptr : content->rows[found->second];
  }

  /// The first row that passes the test, or null.
  template <class Test>
  Shared<Row> FindIf(Test test) const {
    for (const Shared<Row>& row : *this) {
      if (test(*row)) return row;
    }
    return nullptr;
  }

 private:
  friend class ConfigDataStore;

  struct Content {
    std::vector<Shared<Row>> rows;
    std::unordered_map<int, size_t> positions;
  };
  std::shared_ptr<const Content> content;
};

/// Every row of every loaded table. Most code goes through ConfigTables.h.
class ConfigDataStore {
 public:
  /// True once the initial load has filed the last table.
  bool loaded = false;

  void Clear();

  /// Replaces the table of that row class. A row takes its id from any row filed before; within the table it
  /// also takes that row's position.
  template <class Row>
  void AddTable(const std::vector<Shared<Row>>& rows, DataTableName tableIndex);

  /// A row of any class; null, silently, when there is none.
  Shared<ConfigRow> TryGetRow(int id) const;

  /// Null, silently, unless the row's class is exactly `Row`.
  template <class Row>
  Shared<Row> TryGetRowAs(int id) const {
    return Shared<Row>(std::static_pointer_cast<Row>(FindExact(id, typeid(Row)).Pointer()));
  }

  /// The same, but every failure logs an error, also for id 0.
  template <class Row>
  Shared<Row> TryGetRowLogged(int id) const {
    Shared<Row> row = TryGetRowAs<Row>(id);
    if (!row) LogMissing(id, typeid(Row));
    return row;
  }

  bool IsRowOfTable(int id, DataTableName tableIndex) const;

  template <class Row>
  RowTable<Row> TryGetTable() const {
    RowTable<Row> table;
    table.content = std::static_pointer_cast<const typename RowTable<Row>::Content>(FindTable(typeid(Row)));
    return table;
  }

 private:
  Shared<ConfigRow> FindExact(int id, const std::type_info& rowClass) const;
  std::shared_ptr<const void> FindTable(const std::type_info& rowClass) const;
  void LogMissing(int id, const std::type_info& rowClass) const;

  std::unordered_map<int, Shared<ConfigRow>> rowsById;
  std::unordered_map<std::type_index, std::shared_ptr<const void>> tablesByRowClass;
};

// Not inline, so that the tables' code compiles once, in DataTableCodeN.cpp.
template <class Row>
void ConfigDataStore::AddTable(const std::vector<Shared<Row>>& rows, DataTableName tableIndex) {
  auto table = std::make_shared<typename RowTable<Row>::Content>();
  for (const Shared<Row>& row : rows) {
    row->tableIndex = tableIndex;
    rowsById[row->id] = row;
    const auto [position, isNew] = table->positions.try_emplace(row->id, table->rows.size());
    if (isNew) table->rows.emplace_back();
    table->rows[position->second] = row;
  }
  tablesByRowClass[typeid(Row)] = std::move(table);
}

}  // namespace game
