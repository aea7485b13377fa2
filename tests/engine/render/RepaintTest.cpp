/*
 * Checks that repainting only the changed boxes of a kept bitmap gives the same pixels as painting
 * the new picture whole. PictureChanges compares with the picture it was given last, so each
 * Compare also sets the base for the next and the order of the calls matters.
 */
#include <gtest/gtest.h>

#include "engine/render/backend/PictureChanges.h"
#include "engine/render/backend/Rasterizer.h"

namespace engine {
namespace {

constexpr Color32 kBlack(0, 0, 0, 255);

/// A picture of plain triangles: a translucent one that covers most of it, and a small square at `square`.
Picture Scene(Vector2 square, Color32 squareColor) {
  Picture picture{400, 300};
  const auto batch = [&](std::initializer_list<Picture::Corner> corners) {
    // The batch must be added before its corners, while the size of the list is still the index of
    // its first one.
    picture.batches.push_back(
        {.clip = picture.Area(), .firstCorner = picture.corners.size(), .cornerCount = corners.size()});
    picture.corners.insert(picture.corners.end(), corners);
  };
  batch({{{10.5f, 5}, {}, {200, 40, 40, 160}},
         {{390, 20}, {}, {40, 200, 40, 200}},
         {{200, 295.25f}, {}, {40, 40, 200, 120}}});
  // Fractions put the edges inside pixels, so partly covered ones are compared too.
  const Vector2 a = square, b = square + Vector2(30.5f, 0), c = square + Vector2(30.5f, 20.25f),
                d = square + Vector2(0, 20.25f);
  batch({{a, {}, squareColor},
         {b, {}, squareColor},
         {c, {}, squareColor},
         {a, {}, squareColor},
         {c, {}, squareColor},
         {d, {}, squareColor}});
  return picture;
}

TEST(Repaint, TheChangedBoxesRepaintedGiveWhatAWholePaintingGives) {
  Rasterizer rasterizer;
  PictureChanges changes;
  const Picture before = Scene({50.25f, 60.5f}, {255, 255, 0, 200});
  ASSERT_EQ(changes.Compare(before).size(), 1u) << "the first picture is painted whole";
  Bitmap kept = rasterizer.Paint(before, kBlack);
  EXPECT_TRUE(changes.Compare(before).empty()) << "nothing has changed";

  const Picture after = Scene({250.75f, 200.5f}, {0, 255, 255, 90});
  const std::vector<Rect> boxes = changes.Compare(after);
  float area = 0;
  for (const Rect& box : boxes) {
    area += box.width * box.height;
    // The colours are translucent, so painting over the kept ones without starting from the
    // background would blend them twice.
    rasterizer.Repaint(kept, after, kBlack, box);
  }
  EXPECT_EQ(boxes.size(), 2u) << "where the square was, and where it is";
  // Each square is 30.5 by 20.25, so its box has a few pixels to spare, yet stays far below the
  // whole 400 by 300.
  EXPECT_LT(area, 2 * 34 * 24);
  EXPECT_TRUE(kept.pixels == rasterizer.Paint(after, kBlack).pixels);

  Picture fewer = after;
  fewer.batches.pop_back();
  ASSERT_EQ(changes.Compare(fewer).size(), 1u) << "batches that no longer line up repaint everything";
}

}  // namespace
}  // namespace engine
