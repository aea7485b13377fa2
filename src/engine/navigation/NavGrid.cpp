/*
 * Builds walkable grids from rows of text and converts between cells, points and text.
 * `ReadNavGrid` checks each row while its JSON element is at hand to report, and `Create` checks
 * again for callers that bring their own rows. The cells lie row after row in one flat list, which
 * `Index` addresses.
 */
#include "engine/navigation/NavGrid.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Describe.h"
#include "base/Errors.h"

namespace engine {
namespace {

constexpr char kWalkable = '.';
constexpr char kBlocked = '#';

/// Why a row cannot be read; empty when it can.
std::string RowProblem(const std::string& row, size_t columns) {
  if (row.size() != columns) {
    return fmt::format("A row of {} cells among rows of {}", row.size(), columns);
  }
  const size_t bad = row.find_first_not_of({kWalkable, kBlocked});
  if (bad != std::string::npos) {
    return fmt::format("The cell {} is '{}'; cells are '{}' for walkable and '{}' for blocked", bad, row[bad],
                       kWalkable, kBlocked);
  }
  return {};
}

}  // namespace

void NavGrid::Describe(TypeBuilder<NavGrid>& type) { type.Base<Object>(); }

NavGrid& NavGrid::Create(std::string name, Vector3 origin, float cellSize,
                         const std::vector<std::string>& rows) {
  // Written as a negation so that NaN is refused too.
  if (!(cellSize > 0)) throw ArgumentError(fmt::format("The grid {} needs cells larger than 0", name));
  // The first row sets the width. Without rows the grid is empty and contains no cell.
  const size_t columns = rows.empty() ? 0 : rows.front().size();
  // All rows are checked before the object is created, so a bad one leaves no half-filled grid
  // behind.
  for (size_t index = 0; index < rows.size(); ++index) {
    if (const std::string problem = RowProblem(rows[index], columns); !problem.empty()) {
      throw ArgumentError(fmt::format("The grid {}, row {}: {}", name, index, problem));
    }
  }
  NavGrid& grid = CreateObject<NavGrid>();
  grid.SetName(std::move(name));
  grid.origin = origin;
  grid.cellSize = cellSize;
  grid.columns = static_cast<int>(columns);
  grid.rows = static_cast<int>(rows.size());
  grid.walkable.reserve(columns * rows.size());
  // The order must match `Index`: with 3 columns, column 1 of row 2 is entry 2 * 3 + 1 = 7.
  for (const std::string& row : rows) {
    for (const char cell : row) grid.walkable.push_back(cell == kWalkable);
  }
  return grid;
}

void NavGrid::SetWalkable(NavCell cell, bool value) {
  // `Index` does not check its cell: column 3 of a grid with 3 columns would silently mean the
  // first cell of the next row.
  if (!Contains(cell))
    throw ArgumentError(fmt::format("The grid {} has no cell ({}, {})", Name(), cell.column, cell.row));
  walkable[Index(cell)] = value;
}

NavCell NavGrid::CellAt(Vector3 point) const {
  // Rounds down, not towards zero. With the origin at 0 and cells of 1, x = -0.5 gives column -1,
  // outside the grid, where a plain cast would give column 0. The height is ignored.
  return {static_cast<int>(std::floor((point.x - origin.x) / cellSize)),
          static_cast<int>(std::floor((point.z - origin.z) / cellSize))};
}

Vector3 NavGrid::CenterOf(NavCell cell) const {
  // With the origin at x = 10 and cells of 2, column 3 has its middle at 17, which `CellAt` maps
  // back to column 3.
  return {origin.x + (static_cast<float>(cell.column) + 0.5f) * cellSize, origin.y,
          origin.z + (static_cast<float>(cell.row) + 0.5f) * cellSize};
}

std::vector<std::string> NavGrid::RowTexts() const {
  std::vector<std::string> texts;
  for (int row = 0; row < rows; ++row) {
    std::string text;
    for (int column = 0; column < columns; ++column) text += IsWalkable({column, row}) ? kWalkable : kBlocked;
    texts.push_back(std::move(text));
  }
  return texts;
}

NavGrid& ReadNavGrid(std::string name, const Json& json) {
  json.AllowOnly({"origin", "cellSize", "rows"});
  Vector3 origin;
  if (const Json* place = json.Find("origin")) {
    if (!place->IsArray() || place->Size() != 3) place->Fail("The origin is three numbers: [x, y, z]");
    origin = {place->At(0).AsFloat(), place->At(1).AsFloat(), place->At(2).AsFloat()};
  }
  const Json* size = json.Find("cellSize");
  const float cellSize = size ? size->AsFloat() : 1;
  // A missing size is 1 and passes, so `size` is not null when this fails.
  if (!(cellSize > 0)) size->Fail("Cells must be larger than 0");
  const Json& rowsJson = json.At("rows");
  std::vector<std::string> rows;
  for (const Json& row : rowsJson.Items()) {
    const std::string& text = row.AsText();
    // The first row is measured against itself, as it sets the length for the others.
    if (const std::string problem = RowProblem(text, rows.empty() ? text.size() : rows.front().size());
        !problem.empty()) {
      row.Fail(problem);
    }
    rows.push_back(text);
  }
  return NavGrid::Create(std::move(name), origin, cellSize, rows);
}

}  // namespace engine
