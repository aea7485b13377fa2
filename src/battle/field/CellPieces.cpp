#include "battle/field/CellPieces.h"

#include "battle/BattleAssets.h"

namespace game::CellPieces {
namespace {

using namespace AssetPath;

// Sides and corners are bits in the order of a turn counter-clockwise, so that turning a sprite by a quarter
// moves each of its bits on by one.
enum Sides : unsigned { Left = 1, Down = 2, Right = 4, Up = 8 };
enum Corners : unsigned { UpLeft = 1, DownLeft = 2, DownRight = 4, UpRight = 8 };
constexpr std::array<Cell, 4> kSteps{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

/// A sprite, and the sides or corners that it marks when it is not turned.
struct Shape {
  const char* sprite;
  unsigned bits;
};

constexpr Shape kEdges[] = {{OpenEdgeSprite, 0},
                            {SingleEdgeSprite, Left},
                            {CornerEdgeSprite, Left | Up},
                            {ParallelEdgeSprite, Left | Right},
                            {ThreeEdgeSprite, Left | Up | Right},
                            {ClosedEdgeSprite, Left | Up | Right | Down}};

constexpr Shape kNotches[] = {{InnerCorner1Sprite, UpRight},
                              {InnerCorner2Sprite, UpRight | UpLeft},
                              {InnerCornerDiagonalSprite, UpRight | DownLeft},
                              {InnerCorner3Sprite, UpRight | DownRight | DownLeft},
                              {InnerCorner4Sprite, UpRight | DownRight | DownLeft | UpLeft}};

constexpr Shape kPathStart[] = {{PathStartSprite, Down}};
constexpr Shape kPathEnd[] = {{PathEndSprite, Up}};
constexpr Shape kPathMiddle[] = {{PathStraightSprite, Up | Down}, {PathCornerSprite, Up | Right}};

/// The shape that marks just those bits, with the least turn at which it does.
std::optional<Piece> Fit(std::span<const Shape> shapes, unsigned wanted) {
  for (auto [sprite, bits] : shapes) {
    for (float angle = 0; angle < 360; angle += 90) {
      if (bits == wanted) return Piece{sprite, angle};
      bits = (bits << 1 | bits >> 3) & 0b1111;
    }
  }
  return std::nullopt;
}

unsigned SideTowards(Cell from, Cell to) {
  if (to.x == from.x) return to.y > from.y ? Up : Down;
  return to.x > from.x ? Right : Left;
}

}  // namespace

Piece EdgeAt(Cell cell, const ReachTest& inReach) {
  unsigned closed = 0;
  for (size_t side = 0; side < kSteps.size(); ++side) {
    if (!inReach(cell + kSteps[side])) closed |= 1u << side;
  }
  return *Fit(kEdges, closed);
}

std::optional<Piece> NotchesAt(Cell cell, const ReachTest& inReach) {
  unsigned notches = 0;
  for (size_t corner = 0; corner < kSteps.size(); ++corner) {
    const Cell one = kSteps[corner], other = kSteps[(corner + 3) % 4];
    const Cell diagonal = cell + one + other;
    if (UiUtil::IsInsideGrid(diagonal) && !inReach(diagonal) && inReach(cell + one) &&
        inReach(cell + other)) {
      notches |= 1u << corner;
    }
  }
  return Fit(kNotches, notches);
}

std::optional<Piece> ArrowAt(Cell cell, const CellPath& path) {
  const int index = IndexOf(path, cell);
  if (index < 0 || path.size() < 2) return std::nullopt;
  if (index == 0) return Fit(kPathStart, SideTowards(cell, path[1]));
  const unsigned back = SideTowards(cell, path[index - 1]);
  if (index == Count(path) - 1) return Fit(kPathEnd, back);
  return Fit(kPathMiddle, back | SideTowards(cell, path[index + 1]));
}

}  // namespace game::CellPieces
