/*
 * Checks which sprite, at which rotation, is laid on a cell to outline a reachable area or to draw
 * a path. The reach tests describe a cell's surroundings as a small picture, which is turned into
 * the yes-or-no question that the code under test asks about a cell. Rotations are in degrees and
 * run counter-clockwise as seen in the pictures.
 */
#include "battle/field/CellPieces.h"

#include <gtest/gtest.h>

#include "battle/BattleAssets.h"

namespace game::CellPieces {
namespace {

using namespace AssetPath;

struct Case {
  /// The cell and its eight neighbours, the far row first; `#` is in reach.
  std::string_view picture;
  // Empty where no piece is to be drawn at all.
  std::optional<Piece> expected;
};

// Each row takes four characters, three cells and a space, and the far row with y + 1 comes first.
// The far left cell is index 0, the middle is 1 * 4 + 0 + 1 = 5 and the near right is 10. The
// closure keeps only a view of the picture, which is fine for literals.
ReachTest ReachOf(std::string_view picture, Cell middle) {
  return [=](Cell cell) {
    const Cell offset = cell - middle;
    return picture.at(static_cast<size_t>((1 - offset.y) * 4 + offset.x + 1)) == '#';
  };
}

TEST(CellPiecesTest, EdgesCloseTheSidesOnWhichTheReachEnds) {
  // ThreeEdgeSprite at 0 is open towards the near side. Each quarter turn moves the opening on: 90
  // to the right, 180 to the far side, 270 to the left.
  const Case cases[] = {
      {".#. ### .#.", {{OpenEdgeSprite, 0}}},     {"... .#. ...", {{ClosedEdgeSprite, 0}}},
      {"... .#. .#.", {{ThreeEdgeSprite, 0}}},    {".#. .#. ...", {{ThreeEdgeSprite, 180}}},
      {"... ##. ...", {{ThreeEdgeSprite, 270}}},  {"... .## ...", {{ThreeEdgeSprite, 90}}},
      {".#. .#. .#.", {{ParallelEdgeSprite, 0}}}, {"... ### ...", {{ParallelEdgeSprite, 90}}},
      {"... ##. .#.", {{CornerEdgeSprite, 270}}}, {"... .## .#.", {{CornerEdgeSprite, 0}}},
      {".#. ##. ...", {{CornerEdgeSprite, 180}}}, {".#. .## ...", {{CornerEdgeSprite, 90}}},
      {"... ### .#.", {{SingleEdgeSprite, 270}}}, {".#. ### ...", {{SingleEdgeSprite, 90}}},
      {".#. ##. .#.", {{SingleEdgeSprite, 180}}}, {".#. .## .#.", {{SingleEdgeSprite, 0}}},
  };
  for (const auto& [picture, expected] : cases)
    EXPECT_EQ(EdgeAt({2, 1}, ReachOf(picture, {2, 1})), expected) << picture;
}

TEST(CellPiecesTest, NotchesMarkTheDiagonalsThatJutIn) {
  // A missing diagonal is a notch only when both sides next to it are in reach. In the second
  // picture the far side is missing, so its two corners are plain edge and nothing is drawn. The
  // digit in a sprite's name is the number of notches.
  const Case cases[] = {
      {"### ### ###", std::nullopt},
      {"... ### ###", std::nullopt},
      {".#. ### .#.", {{InnerCorner4Sprite, 0}}},
      {".#. ### .##", {{InnerCorner3Sprite, 180}}},
      {".## ### .#.", {{InnerCorner3Sprite, 270}}},
      {".#. ### ##.", {{InnerCorner3Sprite, 90}}},
      {"##. ### .#.", {{InnerCorner3Sprite, 0}}},
      {".## ### .##", {{InnerCorner2Sprite, 90}}},
      {"##. ### ##.", {{InnerCorner2Sprite, 270}}},
      {".#. ### ###", {{InnerCorner2Sprite, 0}}},
      {"### ### .#.", {{InnerCorner2Sprite, 180}}},
      {".## ### ##.", {{InnerCornerDiagonalSprite, 90}}},
      {"##. ### .##", {{InnerCornerDiagonalSprite, 0}}},
      {".## ### ###", {{InnerCorner1Sprite, 90}}},
      {"### ### .##", {{InnerCorner1Sprite, 180}}},
      {"##. ### ###", {{InnerCorner1Sprite, 0}}},
      {"### ### ##.", {{InnerCorner1Sprite, 270}}},
  };
  for (const auto& [picture, expected] : cases) {
    EXPECT_EQ(NotchesAt({2, 1}, ReachOf(picture, {2, 1})), expected) << picture;
  }
  // The same picture gives two notches in the table above. Here the near row would have y = -1, so
  // it does not count even though the reach claims a cell there.
  EXPECT_EQ(NotchesAt({2, 0}, ReachOf("### ### .#.", {2, 0})), std::nullopt) << "outside the grid";
}

TEST(CellPiecesTest, TheArrowFollowsThePathRoundEveryBend) {
  // The path goes up, right, down, right, up and right again, so it meets four differently turned
  // corners. At (0, 2) it comes from below and leaves to the right, which is 270, and (3, 3)
  // repeats that turn.
  const CellPath path{{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 3}};
  const Piece expected[] = {{PathStartSprite, 180},   {PathStraightSprite, 0}, {PathCornerSprite, 270},
                            {PathStraightSprite, 90}, {PathCornerSprite, 180}, {PathCornerSprite, 0},
                            {PathCornerSprite, 90},   {PathStraightSprite, 0}, {PathCornerSprite, 270},
                            {PathEndSprite, 90}};
  for (size_t i = 0; i < path.size(); ++i) EXPECT_EQ(ArrowAt(path[i], path), expected[i]) << "step " << i;

  // A cell off the path gets no piece. The two short paths cover the remaining directions for the
  // ends: a start that leaves to the left is 270 and an end reached downwards is 0.
  EXPECT_EQ(ArrowAt({1, 1}, path), std::nullopt);
  EXPECT_EQ(ArrowAt({1, 0}, {{1, 0}, {0, 0}}), (Piece{PathStartSprite, 270}));
  EXPECT_EQ(ArrowAt({1, 0}, {{1, 1}, {1, 0}}), (Piece{PathEndSprite, 0}));
}

}  // namespace
}  // namespace game::CellPieces
