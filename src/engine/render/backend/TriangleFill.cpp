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

Color Sample(const Bitmap& texture, Vector2 uv) {
  const float x = Clamp(uv.x * texture.width - 0.5f, 0, texture.width - 1);
  const float y = Clamp(uv.y * texture.height - 0.5f, 0, texture.height - 1);
  const int left = static_cast<int>(x);
  const int bottom = static_cast<int>(y);
  const int right = std::min(left + 1, texture.width - 1);
  const auto row = [&](int at) {
    return Color::LerpUnclamped(Premultiplied(texture.At(left, at)), Premultiplied(texture.At(right, at)),
                                x - left);
  };
  return Color::LerpUnclamped(row(bottom), row(std::min(bottom + 1, texture.height - 1)), y - bottom);
}

void Blend(Color32& pixel, Color premultiplied, BlendMode blend) {
  if (premultiplied.a <= 0) return;
  const Color below = Premultiplied(pixel);
  const Color sum = premultiplied + below * (blend == BlendMode::Additive ? 1 : 1 - premultiplied.a);
  const float alpha = premultiplied.a + below.a * (1 - premultiplied.a);
  pixel = (sum * (1 / alpha)).WithAlpha(alpha);
}

void FillTriangle(Bitmap& target, const Corner& a, const Corner& b, const Corner& c, const Bitmap& texture,
                  BlendMode blend, Rect clip) {
  const GridPoint pointA(a.position), pointB(b.position), pointC(c.position);
  const Edge facingA(pointB, pointC), facingB(pointC, pointA), facingC(pointA, pointB);
  const int64_t area = facingC.Side(pointC.x, pointC.y);
  if (area < 0) FillTriangle(target, a, c, b, texture, blend, clip);
  if (area <= 0) return;

  const Color colorA = a.color, towardsB = Color(b.color) - colorA, towardsC = Color(c.color) - colorA;
  const auto [lowest, highest] = std::minmax({a.position.y, b.position.y, c.position.y});
  const int endRow = std::min(CeilToInt(highest), RoundToInt(clip.YMax()));
  for (int y = std::max(FloorToInt(lowest), RoundToInt(clip.YMin())); y < endRow; ++y) {
    int first = RoundToInt(clip.XMin());
    int end = RoundToInt(clip.XMax());
    for (const Edge* edge : {&facingA, &facingB, &facingC}) edge->Narrow(y, first, end);
    for (int x = first; x < end; ++x) {
      const float shareB = static_cast<float>(facingB.SideOfPixel(x, y)) / area;
      const float shareC = static_cast<float>(facingC.SideOfPixel(x, y)) / area;
      const Vector2 uv = a.uv + (b.uv - a.uv) * shareB + (c.uv - a.uv) * shareC;
      const Color color = colorA + towardsB * shareB + towardsC * shareC;
      Blend(target.At(x, y), Sample(texture, uv) * Premultiplied(color), blend);
    }
  }
}

bool IsFinite(const Corner& corner) {
  return std::isfinite(corner.position.x + corner.position.y + corner.uv.x + corner.uv.y);
}

}  // namespace

void FillTriangles(Bitmap& target, std::span<const Corner> corners, const Bitmap& texture, BlendMode blend,
                   Rect clip) {
  if (texture.pixels.empty() || !std::ranges::all_of(corners, IsFinite)) return;
  clip = clip.Intersection(Rect(0, 0, target.width, target.height));
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    FillTriangle(target, corners[i], corners[i + 1], corners[i + 2], texture, blend, clip);
  }
}

}  // namespace engine
