#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/Engine.h"

namespace engine {

/// A cell of a walkable grid: column along x, row along z.
struct NavCell {
  int column = 0;
  int row = 0;

  bool operator==(const NavCell&) const = default;
};

/// An asset of square cells on the world's xz plane, each walkable or blocked. Row 0 of the text lies at the
/// origin's z, and each further row one cell size further along z; column 0 at the origin's x.
class NavGrid : public Object {
 public:
  static void Describe(TypeBuilder<NavGrid>& type);

  /// `rows` are texts of '.' for walkable and '#' for blocked, all of one length. Anything else is an
  /// `ArgumentError`.
  static NavGrid& Create(std::string name, Vector3 origin, float cellSize,
                         const std::vector<std::string>& rows);

  Vector3 Origin() const { return origin; }
  float CellSize() const { return cellSize; }
  int Columns() const { return columns; }
  int Rows() const { return rows; }

  bool Contains(NavCell cell) const {
    return cell.column >= 0 && cell.row >= 0 && cell.column < columns && cell.row < rows;
  }
  /// False outside the grid.
  bool IsWalkable(NavCell cell) const { return Contains(cell) && walkable[Index(cell)]; }
  void SetWalkable(NavCell cell, bool value);
  /// The cell under a point, which may lie outside the grid.
  NavCell CellAt(Vector3 point) const;
  /// The middle of a cell, at the origin's height.
  Vector3 CenterOf(NavCell cell) const;
  size_t Index(NavCell cell) const { return static_cast<size_t>(cell.row) * columns + cell.column; }
  /// The rows as the asset's text has them.
  std::vector<std::string> RowTexts() const;

 private:
  Vector3 origin;
  float cellSize = 1;
  int columns = 0;
  int rows = 0;
  std::vector<bool> walkable;
};

/// Reads the text of a `*.navgrid.json` file: `{ "origin": [x, y, z], "cellSize": 1, "rows": ["..#", "..."]
/// }`. A row of another length or with another character fails, naming the file and the row's line.
NavGrid& ReadNavGrid(std::string name, const Json& json);

}  // namespace engine
