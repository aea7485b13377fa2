#pragma once

#include <optional>

#include "data/DataTableName.h"

namespace game {

// Marks on the fields of rows, by which the content is checked. In a list text they speak of the first number
// of each entry. 0 and below stand for no row.

/// The field holds row ids: of that table, or of any.
struct RowIdMark {
  std::optional<DataTableName> table;
};

/// The field holds ids of `TextRow`s.
struct TextIdMark {};

}  // namespace game
