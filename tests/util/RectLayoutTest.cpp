/*
 * Pins down the rectangle arithmetic with small numbers, written as x, y, width and height:
 * resizing and moving, splitting into strips, rows and cells, and the edge rules of the point and
 * overlap tests.
 */
#include "base/Errors.h"
#include "util/UtilTest.h"
#include "util/math/RectLayout.h"
#include "util/math/VectorUtil.h"

namespace util {
namespace {

TEST(RectLayoutTest, SizesEdgesAndMoves) {
  const Rect r(0, 0, 10, 10);
  // Moving the minimum keeps the right edge at 10 and shrinks the width, while WithX shifts the
  // whole rectangle.
  EXPECT_EQ(RectUtil::WithXMin(r, 5), Rect(5, 0, 5, 10));
  EXPECT_EQ(RectUtil::WithX(r, 5), Rect(5, 0, 10, 10));
  EXPECT_EQ(RectUtil::WithWidthCentered(r, 4), Rect(3, 0, 4, 10));
  EXPECT_EQ(RectUtil::WithWidthKeepMax(r, 4), Rect(6, 0, 4, 10));
  EXPECT_EQ(RectUtil::ResizeWidthCentered(r, 6), Rect(2, 0, 6, 10));
  // A negative width is taken off the current one: 10 - 4 = 6, centred on 5.
  EXPECT_EQ(RectUtil::ResizeWidthCentered(r, -4), Rect(2, 0, 6, 10));
  // The order is left, right, minimum y, maximum y: the width is 10 - 1 - 2 and the height 10 - 3
  // - 4.
  EXPECT_EQ(RectUtil::Inset(r, 1, 2, 3, 4), Rect(1, 3, 7, 3));
  EXPECT_EQ(RectUtil::Expand(r, 1, 2, 3, 4), Rect(-1, -3, 13, 17));
  EXPECT_EQ(RectUtil::EdgesInset(r, 1, 2, 3, 4), RectUtil::Inset(r, 1, 2, 3, 4));
  EXPECT_EQ(RectUtil::StripAtMaxY(r, 2), Rect(0, 8, 10, 2));
  EXPECT_EQ(RectUtil::WithCenter(r, 0, 0), Rect(-5, -5, 10, 10));
  EXPECT_EQ(RectUtil::SubMax(r, {1, 2}), Rect(0, 0, 9, 8));
  EXPECT_EQ(RectUtil::AddMin(r, {1, 2}), Rect(1, 2, 9, 8));
  EXPECT_EQ(RectUtil::Encapsulate(r, {5, 5}), r);
  EXPECT_EQ(RectUtil::Encapsulate(r, {-2, 12}), Rect(-2, 0, 12, 12));
  EXPECT_EQ(RectUtil::FromCorners({1, 2}, {4, 6}), Rect(1, 2, 3, 4));
}

TEST(RectLayoutTest, SplitsRowsColumnsAndCells) {
  const Rect r(0, 0, 100, 100);
  Rect piece;
  EXPECT_EQ(RectUtil::SplitStart(r, 30, piece), Rect(30, 0, 70, 100));
  EXPECT_EQ(piece, Rect(0, 0, 30, 100));
  // A negative size says what to leave over, so the piece gets 100 - 30 = 70.
  EXPECT_EQ(RectUtil::SplitStart(r, -30, piece), Rect(70, 0, 30, 100));
  EXPECT_EQ(piece, Rect(0, 0, 70, 100));
  EXPECT_EQ(RectUtil::SplitEnd(r, 30, piece), Rect(0, 0, 70, 100));
  EXPECT_EQ(piece, Rect(70, 0, 30, 100));
  // With size 0 both the piece and the rest are the whole rectangle.
  EXPECT_EQ(RectUtil::SplitStartVertical(r, 0, piece), r);
  EXPECT_EQ(piece, r);

  // Rows have whole heights, so three rows of 33 end at 99.
  EXPECT_EQ(RectUtil::Row(r, 2, 3), Rect(0, 66, 100, 33));
  const Rect ten(0, 0, 10.5f, 1);
  // A third of 10.5 is 3.5. The inner edges land on 4 and 7, and the last column keeps the
  // fraction, so no gap opens.
  EXPECT_EQ(RectUtil::Column(ten, 0, 3), Rect(0, 0, 4, 1));
  EXPECT_EQ(RectUtil::Column(ten, 1, 3), Rect(4, 0, 3, 1));
  EXPECT_EQ(RectUtil::Column(ten, 2, 3), Rect(7, 0, 3.5f, 1));
  EXPECT_THROW(RectUtil::Row(r, 0, 0), base::ArgumentError);
  EXPECT_THROW(RectUtil::Column(r, 0, 0), base::ArgumentError);
  // Three cells of width 30 fit in a row, so index 4 is column 1 of row 1.
  EXPECT_EQ(RectUtil::Cell(r, 30, 20, 4), Rect(30, 20, 30, 20));
}

TEST(RectLayoutTest, PointsAndYUpTests) {
  const Rect r(0, 0, 10, 10);
  // The maximum edge is outside for ContainsPoint but inside for InRect.
  EXPECT_FALSE(RectUtil::ContainsPoint(r, 10, 5));
  EXPECT_TRUE(VectorUtil::InRect({10, 5}, r));
  EXPECT_TRUE(RectUtil::ContainsPoint(r, 0, 0));
  // With y pointing up, y is the top edge, so this covers 0 to 10. Shared edges count neither as
  // contained nor as overlapping.
  const Rect top(0, 10, 10, 10);
  EXPECT_FALSE(RectUtil::ContainsRectYUp(top, top));
  EXPECT_TRUE(RectUtil::ContainsRectYUp(top, {1, 9, 2, 2}));
  EXPECT_FALSE(RectUtil::OverlapsYUp(top, {10, 10, 5, 5}));
  EXPECT_TRUE(RectUtil::OverlapsYUp(top, {9, 10, 5, 5}));
  EXPECT_TRUE(RectUtil::ContainsOrOverlapsYUp(top, {9, 10, 5, 5}));
  EXPECT_EQ(RectUtil::MaxXMinY(r), Vector2(10, 0));
  // The rectangle's y becomes z, and the height of 4 is halved into the extents.
  const Bounds bounds = RectUtil::ToBounds(r, 4);
  EXPECT_EQ(bounds.center, Vector3(5, 0, 5));
  EXPECT_EQ(bounds.extents, Vector3(5, 2, 5));
}

}  // namespace
}  // namespace util
