/*
 * Builds the geometry of sliced, partly filled and aspect-fitted images. Bars and sweeps are
 * worked out in a unit square, then mapped onto both the local and the UV rectangle, so the sprite
 * is cut off and not squeezed. Nothing is kept between calls.
 */
#include "engine/ui/ImageMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::ImageMesh {
namespace {

/// The four lines that cut a rectangle into three bands along one axis.
std::array<float, 4> Cuts(const Rect& area, Vector4 border, int axis) {
  // From 0 to 100 with borders of 10 and 20, the cuts are 0, 10, 80 and 100.
  return {area.Min()[axis], area.Min()[axis] + border[axis], area.Max()[axis] - border[axis + 2],
          area.Max()[axis]};
}

/// Where a ray from `hub` leaves the unit square.
Vector2 EdgePoint(Vector2 hub, float degrees) {
  const Vector2 direction(std::cos(degrees * Mathf::kDeg2Rad), std::sin(degrees * Mathf::kDeg2Rad));
  float reach = Mathf::kInfinity;
  for (const int axis : {0, 1}) {
    // The cosine of 90 degrees can come out as a tiny number instead of 0. With the hub on that
    // edge, the reach would be 0 and the point would fall onto the hub.
    if (std::abs(direction[axis]) < kVectorEpsilon) continue;
    reach = std::min(reach, ((direction[axis] > 0 ? 1.f : 0.f) - hub[axis]) / direction[axis]);
  }
  return hub + direction * reach;
}

}  // namespace

Rect FitAspect(const Rect& area, Vector2 shape, Vector2 pivot) {
  if (shape.x <= 0 || shape.y <= 0) return area;
  // A 50 by 50 shape in 200 by 100 grows to 100 by 100, and a pivot of 0.5 leaves 50 free on
  // either side.
  const Vector2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
  return {area.Position() + Vector2::Scale(area.Size() - size, pivot), size};
}

void AddSliced(VertexHelper& mesh, const Rect& area, Vector4 border, const Rect& uv, Vector4 uvBorder,
               Color32 color, bool fillCenter) {
  if (area.IsEmpty()) return;
  for (const int axis : {0, 1}) {
    // Is 1 while the borders fit. Two borders of 20 in a width of 30 give 0.75, so each becomes
    // 15. The UV borders stay, so a smaller corner still shows its whole part of the sprite.
    const float shrink = area.Size()[axis] / std::max(area.Size()[axis], border[axis] + border[axis + 2]);
    border[axis] *= shrink;
    border[axis + 2] *= shrink;
  }
  const auto xs = Cuts(area, border, 0), ys = Cuts(area, border, 1);
  const auto us = Cuts(uv, uvBorder, 0), vs = Cuts(uv, uvBorder, 1);
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      const Rect piece = Rect::MinMax({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]});
      if (piece.IsEmpty() || (x == 1 && y == 1 && !fillCenter)) continue;
      mesh.AddRect(piece, color, Rect::MinMax({us[x], vs[y]}, {us[x + 1], vs[y + 1]}));
    }
  }
}

void AddBar(VertexHelper& mesh, const Rect& area, const Rect& uv, Color32 color, int axis, bool fromEnd,
            float amount) {
  Vector2 low = Vector2::Zero();
  Vector2 high = Vector2::One();
  if (fromEnd) {
    low[axis] = 1 - amount;
  } else {
    high[axis] = amount;
  }
  mesh.AddRect(Rect::MinMax(area.PointAt(low), area.PointAt(high)), color,
               Rect::MinMax(uv.PointAt(low), uv.PointAt(high)));
}

void AddSweep(VertexHelper& mesh, const Rect& area, const Rect& uv, Color32 color, Vector2 hub, float from,
              float sweep) {
  // A clockwise sweep becomes the same arc counter-clockwise, so the triangles wind one way.
  const float start = std::min(from, from + sweep);
  const float span = std::abs(sweep);

  // The rim bends at each corner of the square that the slice passes.
  std::array<float, 4> bends;
  std::ranges::transform(
      std::array<Vector2, 4>{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}, bends.begin(), [&](Vector2 corner) {
        if (corner == hub) return 0.f;
        return Mathf::Repeat(std::atan2(corner.y - hub.y, corner.x - hub.x) * Mathf::kRad2Deg - start, 360);
      });
  std::ranges::sort(bends);

  const int center = mesh.CurrentVertCount();
  const auto add = [&](Vector2 point) { mesh.AddVert(area.PointAt(point), color, uv.PointAt(point)); };
  add(hub);
  add(EdgePoint(hub, start));
  for (const float bend : bends) {
    // Around the centre, a sweep of -180 from 270 starts at 90. The corners lie 45, 135, 225 and
    // 315 beyond that, and the first two are kept. A corner at either end of the span would repeat
    // a point.
    if (bend > 0 && bend < span) add(EdgePoint(hub, start + bend));
  }
  add(EdgePoint(hub, start + span));
  for (int rim = center + 2; rim < mesh.CurrentVertCount(); ++rim) mesh.AddTriangle(center, rim, rim - 1);
}

}  // namespace engine::ImageMesh
