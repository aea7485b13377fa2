#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "base/SeededRandom.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/render/backend/TriangleFill.h"

namespace engine {
namespace {

/// Odd, and wider than the longest row, so that rows of every length can start at every place in a group of
/// eight lanes.
constexpr int kWidth = 61;
constexpr int kHeight = 3;
constexpr int kLanes = 8;
constexpr int kLongestRow = 40;

/// Random rows, the same on every run.
class RandomRows {
 public:
  explicit RandomRows(uint64_t seed) : random(seed) {}

  int Below(int count) { return random.Next(count); }
  float Between(float low, float high) {
    return low + (high - low) * static_cast<float>(random.NextDouble());
  }
  uint8_t Byte() { return static_cast<uint8_t>(random.Next(256)); }
  /// Transparent, opaque and in between alike often: each takes a shortcut of its own in the pixel loop.
  uint8_t Alpha() {
    const int kind = Below(3);
    return kind == 0 ? 0 : kind == 1 ? 255 : static_cast<uint8_t>(1 + Below(254));
  }
  Color32 Pixel() { return {Byte(), Byte(), Byte(), Alpha()}; }

  /// Texels from a few colours, so that the four around a point are often alike or all transparent.
  Bitmap Texture() {
    static constexpr std::array<std::array<int, 2>, 6> kSizes{
        {{1, 3}, {3, 1}, {2, 5}, {5, 7}, {7, 3}, {13, 11}}};
    const auto [width, height] = kSizes[Below(static_cast<int>(kSizes.size()))];
    std::vector<Color32> palette(1 + Below(5));
    for (Color32& color : palette) color = Pixel();
    Bitmap texture(width, height);
    for (Color32& texel : texture.pixels) texel = palette[Below(static_cast<int>(palette.size()))];
    return texture;
  }

  Bitmap Target() {
    Bitmap target(kWidth, kHeight);
    for (Color32& pixel : target.pixels) pixel = Pixel();
    return target;
  }

  /// A triangle over the whole bitmap, with texture places that reach past the texture's edges so that
  /// they are clamped at times. Its corners turn either way.
  std::array<Picture::Corner, 3> Triangle(bool oneColor) {
    const float reach = Between(0, 20);
    std::array<Vector2, 3> places{Vector2(-1 - reach, -1 - reach), Vector2(2 * kWidth + reach, -1),
                                  Vector2(-1, 2 * kHeight + reach)};
    if (Below(2) == 1) std::swap(places[1], places[2]);
    const Color32 shared = CornerColor();
    std::array<Picture::Corner, 3> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
      corners[i] = {places[i], {Between(-1, 2), Between(-1, 2)}, oneColor ? shared : CornerColor()};
    }
    return corners;
  }

 private:
  /// Opaque half of the time, when a normal blend of an opaque texel covers what was below.
  Color32 CornerColor() { return {Byte(), Byte(), Byte(), Below(2) == 0 ? uint8_t{255} : Byte()}; }

  base::SeededRandom random;
};

std::string Hex(Color32 pixel) {
  char text[12];
  std::snprintf(text, sizeof text, "%08x", std::bit_cast<uint32_t>(pixel));
  return text;
}

/// Paints the triangle over the row from `first` to before `first + length` on the bitmap's row `y`.
Bitmap Paint(const Bitmap& below, const std::array<Picture::Corner, 3>& corners, const Bitmap& texture,
             BlendMode blend, int y, int first, int length, detail::RowLoop rows) {
  Bitmap target = below;
  detail::FillTriangles(target, corners, texture, blend, Rect(0, 0, kWidth, kHeight),
                        Rect(static_cast<float>(first), static_cast<float>(y), static_cast<float>(length), 1),
                        rows);
  return target;
}

// The lanes must give the one-pixel loop's pixels to the bit, also for the last pixels of a row that fill
// only some of them, and leave every pixel outside the row alone: those after its end, and those past the end
// of the bitmap, where the last row ends flush with the bitmap's memory.
TEST(TriangleFill, WideLanesShadeEveryRowAsThePixelLoopDoes) {
  if (!detail::HasWideLanes())
    GTEST_SKIP() << "this processor has no AVX2, so rows are shaded one pixel at a time";
  RandomRows random(20261229);
  int rowPixels = 0;
  int painted = 0;
  for (const BlendMode blend : {BlendMode::Normal, BlendMode::Additive}) {
    for (const bool oneColor : {true, false}) {
      for (int length = 1; length <= kLongestRow; ++length) {
        // A row starting at each place in a group of eight, and one that ends at the bitmap's last pixel.
        for (int offset = 0; offset <= kLanes; ++offset) {
          const bool atEnd = offset == kLanes;
          const int y = atEnd ? kHeight - 1 : random.Below(kHeight);
          const int first = atEnd ? kWidth - length
                                  : offset + kLanes * random.Below((kWidth - length - offset) / kLanes + 1);
          const Bitmap below = random.Target();
          const Bitmap texture = random.Texture();
          const auto corners = random.Triangle(oneColor);
          const Bitmap onePixel =
              Paint(below, corners, texture, blend, y, first, length, detail::RowLoop::OnePixel);
          const Bitmap wide =
              Paint(below, corners, texture, blend, y, first, length, detail::RowLoop::WideLanes);
          for (int row = 0; row < kHeight; ++row) {
            for (int x = 0; x < kWidth; ++x) {
              const bool inRow = row == y && x >= first && x < first + length;
              const Color32 expected = inRow ? onePixel.At(x, row) : below.At(x, row);
              ASSERT_TRUE(wide.At(x, row) == expected)
                  << (blend == BlendMode::Additive ? "additive" : "normal") << ", "
                  << (oneColor ? "one colour" : "corner colours") << ", texture " << texture.width << " x "
                  << texture.height << ", row " << y << " from " << first << ", " << length << " long; pixel "
                  << x << ", " << row << (inRow ? "" : " (outside the row)") << " is " << Hex(wide.At(x, row))
                  << " where the pixel loop gives " << Hex(expected) << ", over " << Hex(below.At(x, row));
              if (inRow) {
                ++rowPixels;
                painted += onePixel.At(x, row) != below.At(x, row);
              } else {
                ASSERT_TRUE(onePixel.At(x, row) == below.At(x, row))
                    << "the pixel loop paints outside the row";
              }
            }
          }
        }
      }
    }
  }
  // Most rows must paint something, or the comparison above proves little.
  EXPECT_GT(painted, rowPixels / 3) << painted << " of " << rowPixels << " pixels painted";
}

}  // namespace
}  // namespace engine
