#include "engine/render/backend/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

using Corner = Picture::Corner;

/// Corners snap to a fine grid, on which the side of an edge that a pixel is on can be told exactly.
constexpr int64_t kSubpixels = 256;

struct GridPoint {
  explicit GridPoint(Vector2 point)
      : x(std::llround(point.x * kSubpixels)), y(std::llround(point.y * kSubpixels)) {}

  int64_t x;
  int64_t y;
};

class Edge {
 public:
  Edge(GridPoint from, GridPoint to) : from(from), dx(to.x - from.x), dy(to.y - from.y) {}

  /// Twice the area that the edge spans with a point; positive on its left.
  int64_t Side(int64_t x, int64_t y) const { return dx * (y - from.y) - dy * (x - from.x); }
  int64_t SideOfPixel(int x, int y) const {
    return Side(x * kSubpixels + kSubpixels / 2, y * kSubpixels + kSubpixels / 2);
  }
  /// How `SideOfPixel` changes from a pixel to the next on its right.
  int64_t StepAlongRow() const { return -dy * kSubpixels; }

  /// Narrows the pixels from `first` to before `end` of a row to those on the left. Of two triangles that
  /// share the edge, just one gets the pixels exactly on it.
  void Narrow(int y, int& first, int& end) const {
    const bool ownsBorder = dy < 0 || (dy == 0 && dx > 0);
    const int64_t margin = SideOfPixel(first, y) - (ownsBorder ? 0 : 1);
    const int64_t step = -dy * kSubpixels;
    if (margin < 0) {
      first = step > 0 ? static_cast<int>(std::min<int64_t>(end, first + (step - 1 - margin) / step)) : end;
    } else if (step < 0) {
      end = static_cast<int>(std::min<int64_t>(end, first + margin / -step + 1));
    }
  }

 private:
  GridPoint from;
  int64_t dx;
  int64_t dy;
};

/// With alpha multiplied in, so that the colour of transparent pixels does not bleed into their neighbours.
Color Premultiplied(Color color) { return (color * color.a).WithAlpha(color.a); }

/// What `Premultiplied` makes of each byte, looked up rather than worked out for every pixel.
class ByteTables {
 public:
  ByteTables() {
    for (int alpha = 0; alpha < 256; ++alpha) {
      for (int value = 0; value < 256; ++value) {
        const Color premultiplied =
            engine::Premultiplied(Color(Color32(static_cast<uint8_t>(value), static_cast<uint8_t>(value),
                                                static_cast<uint8_t>(value), static_cast<uint8_t>(alpha))));
        scaled[alpha][value] = premultiplied.r;
        if (value == 0) unit[alpha] = premultiplied.a;
      }
    }
  }

  Color Of(Color32 color) const {
    const float* const row = scaled[color.a];
    return {row[color.r], row[color.g], row[color.b], unit[color.a]};
  }

 private:
  float unit[256];
  float scaled[256][256];
};

const ByteTables& Bytes() {
  static const ByteTables tables;
  return tables;
}

Color Premultiplied(Color32 color) { return Bytes().Of(color); }

Color Sample(const Bitmap& texture, Vector2 uv) {
  const float x = Clamp(uv.x * texture.width - 0.5f, 0, texture.width - 1);
  const float y = Clamp(uv.y * texture.height - 0.5f, 0, texture.height - 1);
  const int left = static_cast<int>(x);
  const int bottom = static_cast<int>(y);
  const int right = std::min(left + 1, texture.width - 1);
  const int up = std::min(bottom + 1, texture.height - 1);
  const Color32 lowLeft = texture.At(left, bottom), lowRight = texture.At(right, bottom);
  const Color32 highLeft = texture.At(left, up), highRight = texture.At(right, up);
  // Where all four are transparent, so is the mix; and a transparent colour paints nothing.
  if ((lowLeft.a | lowRight.a | highLeft.a | highRight.a) == 0) return Color(0, 0, 0, 0);
  // Four alike mix to themselves, to the bit: the steps between them are zero.
  if (lowLeft == lowRight && lowLeft == highLeft && lowLeft == highRight) return Premultiplied(lowLeft);
  const auto row = [&](Color32 from, Color32 to) {
    return Color::LerpUnclamped(Premultiplied(from), Premultiplied(to), x - left);
  };
  return Color::LerpUnclamped(row(lowLeft, lowRight), row(highLeft, highRight), y - bottom);
}

void Blend(Color32& pixel, Color premultiplied, BlendMode blend) {
  if (premultiplied.a <= 0) return;
  // Over an opaque colour, what was below is weighed by zero: the sum is the colour itself.
  if (premultiplied.a == 1 && blend == BlendMode::Normal) {
    pixel = premultiplied;
    return;
  }
  const Color below = Premultiplied(pixel);
  const Color sum = premultiplied + below * (blend == BlendMode::Additive ? 1 : 1 - premultiplied.a);
  const float alpha = premultiplied.a + below.a * (1 - premultiplied.a);
  pixel = (sum * (1 / alpha)).WithAlpha(alpha);
}

/// Whole pixels: from the first to before the last.
struct PixelBox {
  int left;
  int right;
  int bottom;
  int top;
};

void FillTriangle(Bitmap& target, const Corner& a, const Corner& b, const Corner& c, const Bitmap& texture,
                  BlendMode blend, const PixelBox& clip) {
  const GridPoint pointA(a.position), pointB(b.position), pointC(c.position);
  const Edge facingA(pointB, pointC), facingB(pointC, pointA), facingC(pointA, pointB);
  const int64_t area = facingC.Side(pointC.x, pointC.y);
  if (area < 0) FillTriangle(target, a, c, b, texture, blend, clip);
  if (area <= 0) return;

  const Color colorA = a.color, towardsB = Color(b.color) - colorA, towardsC = Color(c.color) - colorA;
  const Vector2 uvTowardsB = b.uv - a.uv, uvTowardsC = c.uv - a.uv;
  const int64_t stepB = facingB.StepAlongRow(), stepC = facingC.StepAlongRow();
  // A texture of one pixel samples the same everywhere. Corners of one colour leave the steps between them
  // zero, so that each pixel's colour is exactly the corners'.
  const bool plain = texture.width == 1 && texture.height == 1;
  const Color plainTexel = Premultiplied(texture.pixels.front());
  const bool oneColor = a.color == b.color && a.color == c.color;
  const Color cornerColor = Premultiplied(colorA);
  // Then every pixel gets the same: nothing when it is transparent, and an opaque one covers what was below.
  const bool uniform = plain && oneColor;
  const Color uniformColor = plainTexel * cornerColor;
  if (uniform && uniformColor.a <= 0) return;
  const bool covers = uniform && uniformColor.a == 1 && blend == BlendMode::Normal;
  const Color32 cover = uniformColor;

  const auto [lowest, highest] = std::minmax({a.position.y, b.position.y, c.position.y});
  const int endRow = std::min(CeilToInt(highest), clip.top);
  for (int y = std::max(FloorToInt(lowest), clip.bottom); y < endRow; ++y) {
    int first = clip.left;
    int end = clip.right;
    for (const Edge* edge : {&facingA, &facingB, &facingC}) edge->Narrow(y, first, end);
    if (first >= end) continue;
    Color32* pixel = &target.At(first, y);
    if (covers) {
      std::fill(pixel, pixel + (end - first), cover);
      continue;
    }
    if (uniform) {
      // A pixel like the last one below becomes what that one became.
      Color32 lastBelow = *pixel;
      Blend(*pixel, uniformColor, blend);
      Color32 lastBlended = *pixel;
      for (Color32* const last = pixel + (end - first); ++pixel != last;) {
        if (*pixel == lastBelow) {
          *pixel = lastBlended;
          continue;
        }
        lastBelow = *pixel;
        Blend(*pixel, uniformColor, blend);
        lastBlended = *pixel;
      }
      continue;
    }
    // The sides are whole numbers, so that stepping them along the row gives just what each pixel's own
    // would.
    int64_t sideB = facingB.SideOfPixel(first, y);
    int64_t sideC = facingC.SideOfPixel(first, y);
    for (int x = first; x < end; ++x, ++pixel, sideB += stepB, sideC += stepC) {
      const float shareB = static_cast<float>(sideB) / area;
      const float shareC = static_cast<float>(sideC) / area;
      const Color color =
          oneColor ? cornerColor : Premultiplied(colorA + towardsB * shareB + towardsC * shareC);
      const Color texel =
          plain ? plainTexel : Sample(texture, a.uv + uvTowardsB * shareB + uvTowardsC * shareC);
      Blend(*pixel, texel * color, blend);
    }
  }
}

bool IsFinite(const Corner& corner) {
  return std::isfinite(corner.position.x + corner.position.y + corner.uv.x + corner.uv.y);
}

}  // namespace

void FillTriangles(Bitmap& target, std::span<const Corner> corners, const Bitmap& texture, BlendMode blend,
                   Rect clip, Rect within) {
  if (texture.pixels.empty() || !std::ranges::all_of(corners, IsFinite)) return;
  clip = clip.Intersection(Rect(0, 0, target.width, target.height));
  PixelBox bounds{RoundToInt(clip.XMin()), RoundToInt(clip.XMax()), RoundToInt(clip.YMin()),
                  RoundToInt(clip.YMax())};
  if (!within.IsEmpty()) {
    bounds = {
        std::max(bounds.left, RoundToInt(within.XMin())), std::min(bounds.right, RoundToInt(within.XMax())),
        std::max(bounds.bottom, RoundToInt(within.YMin())), std::min(bounds.top, RoundToInt(within.YMax()))};
  }
  if (bounds.left >= bounds.right || bounds.bottom >= bounds.top) return;
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    FillTriangle(target, corners[i], corners[i + 1], corners[i + 2], texture, blend, bounds);
  }
}

}  // namespace engine
