#pragma once

#include <functional>
#include <optional>

#include "battle/Battle.h"

// The outline of a reach and the arrow along a path are put together from one turned sprite for each cell.
namespace game::CellPieces {

struct Piece {
  std::string_view sprite;
  /// Degrees counter-clockwise.
  float angle = 0;

  bool operator==(const Piece&) const = default;
};

using ReachTest = std::function<bool(Cell)>;

/// For a cell in reach: the sides on which the reach ends.
Piece EdgeAt(Cell cell, const ReachTest& inReach);
/// For a cell in reach: the corners at which a cell out of reach juts in, if there are any.
std::optional<Piece> NotchesAt(Cell cell, const ReachTest& inReach);
/// None for a cell off the path, which here includes the cell that it starts from.
std::optional<Piece> ArrowAt(Cell cell, const CellPath& path);

}  // namespace game::CellPieces
