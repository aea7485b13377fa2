/*
 * Turns indexed triangles into the flat, coloured corners of a `Picture`, grouped in batches.
 * `DrawContext::Draw` takes vertices to clip space and hands them to a `Flattener`, which cuts
 * away what is out of view, splits triangles that perspective would warp, and appends projected
 * corners. The batch then records which run of corners is its own, so nothing else may append
 * corners to the picture during a call. Positions keep their w until `Project` divides by it,
 * since cutting and splitting are only right before that.
 */
#include "engine/render/Drawable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "base/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"

namespace engine {
namespace {

/// A vertex as a camera sees it, before the division that makes far things small.
struct ClipVertex {
  Vector4 position;
  Vector2 uv;
  Color color;
};

// Mixing before the division by w keeps texture coordinates and colours true to perspective.
ClipVertex Between(const ClipVertex& a, const ClipVertex& b, float t) {
  return {Vector4::LerpUnclamped(a.position, b.position, t), Vector2::LerpUnclamped(a.uv, b.uv, t),
          Color::LerpUnclamped(a.color, b.color, t)};
}

/// A point is in view when its dot product with each of these is not negative.
constexpr Vector4 kViewPlanes[] = {{0, 0, 1, 1},  {0, 0, -1, 1}, {1, 0, 0, 1},
                                   {-1, 0, 0, 1}, {0, 1, 0, 1},  {0, -1, 0, 1}};

// The test of w matters for a point whose coordinates are all zero: it would pass the other tests,
// and `Project` would divide by zero.
bool IsInView(const ClipVertex& vertex) {
  const auto [x, y, z, w] = vertex.position;
  return w > 0 && std::abs(x) <= w && std::abs(y) <= w && std::abs(z) <= w;
}

// Walks round the polygon, keeps the corners on the plane's inner side and adds a point wherever
// an edge crosses. With sides 3 and -1 the crossing lies at 3 / (3 + 1) = 0.75 of the way from the
// inner corner. A polygon wholly outside comes back empty, and stays empty at the next planes.
std::vector<ClipVertex> CutAt(const std::vector<ClipVertex>& polygon, Vector4 plane) {
  std::vector<ClipVertex> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const ClipVertex& from = polygon[i];
    const ClipVertex& to = polygon[(i + 1) % polygon.size()];
    const float fromSide = Vector4::Dot(from.position, plane);
    const float toSide = Vector4::Dot(to.position, plane);
    if (fromSide >= 0) kept.push_back(from);
    // Always from the inside, so that two triangles cut their shared edge at the very same point.
    if (fromSide >= 0 && toSide < 0) kept.push_back(Between(from, to, fromSide / (fromSide - toSide)));
    if (fromSide < 0 && toSide >= 0) kept.push_back(Between(to, from, toSide / (toSide - fromSide)));
  }
  return kept;
}

// Maps x / w from -1..1 to 0..1 across the viewport: -1 gives 0, 0 gives 0.5 and 1 gives 1. The
// same goes for y.
Vector2 Project(Vector4 point, Rect viewport) {
  return viewport.PointAt({point.x / point.w / 2 + 0.5f, point.y / point.w / 2 + 0.5f});
}

/// Turns triangles in space into the flat ones of a picture.
class Flattener {
 public:
  Flattener(std::vector<Picture::Corner>& corners, Rect viewport) : corners(corners), viewport(viewport) {}

  void Add(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c) {
    if (IsInView(a) && IsInView(b) && IsInView(c)) return AddVisible(a, b, c);
    std::vector<ClipVertex> polygon = {a, b, c};
    for (const Vector4 plane : kViewPlanes) polygon = CutAt(polygon, plane);
    // The cut polygon is convex, so a fan from its first corner fills it: five corners give three
    // triangles, and fewer than three give none.
    for (size_t i = 2; i < polygon.size(); ++i) AddVisible(polygon[0], polygon[i - 1], polygon[i]);
  }

 private:
  static constexpr float kMaxWarpPixels = 0.2f;
  // Bounds the recursion: one triangle becomes at most 2^12 = 4096.
  static constexpr int kMaxSplits = 12;

  /// Painters spread a texture evenly, so a triangle that recedes is halved until that cannot be seen.
  void AddVisible(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, int splits = 0) {
    // Repeating the first two corners lets an edge and the corner opposite be read at `worst`,
    // `worst + 1` and `worst + 2`; for edge 2 these are c, a and b.
    const std::array<const ClipVertex*, 5> ring = {&a, &b, &c, &a, &b};
    const std::array<float, 3> warps = {Warp(a, b), Warp(b, c), Warp(c, a)};
    const auto worst = std::ranges::max_element(warps) - warps.begin();
    if (warps[worst] > kMaxWarpPixels && splits < kMaxSplits) {
      const ClipVertex middle = Between(*ring[worst], *ring[worst + 1], 0.5f);
      AddVisible(*ring[worst], middle, *ring[worst + 2], splits + 1);
      AddVisible(middle, *ring[worst + 1], *ring[worst + 2], splits + 1);
      return;
    }
    // Texture coordinates beyond 0..1 are pulled to the edge, so a texture does not repeat.
    for (const ClipVertex* vertex : {&a, &b, &c}) {
      const Vector2 uv(Clamp01(vertex->uv.x), Clamp01(vertex->uv.y));
      corners.push_back({Project(vertex->position, viewport), uv, vertex->color});
    }
  }

  /// How many pixels the middle of an edge lies from the middle of its image.
  float Warp(const ClipVertex& from, const ClipVertex& to) const {
    // The middle in space projects to the mean of both ends weighted by w. For an edge of 100
    // pixels with w 1 and 3, that is 75 pixels along instead of 50, and the formula gives 100 * 2
    // / 4 / 2 = 25.
    const Vector4 a = from.position;
    const Vector4 b = to.position;
    if (a.w == b.w) return 0;
    return Vector2::Distance(Project(a, viewport), Project(b, viewport)) * std::abs(a.w - b.w) / (a.w + b.w) /
           2;
  }

  std::vector<Picture::Corner>& corners;
  Rect viewport;
};

/// Measured on the first triangle that has an area in the texture: a corner, if the image is sliced.
float Magnification(std::span<const Picture::Corner> corners, Vector2 textureSize) {
  for (size_t i = 0; i < corners.size(); i += 3) {
    const Vector2 edge1 = corners[i + 1].position - corners[i].position;
    const Vector2 edge2 = corners[i + 2].position - corners[i].position;
    const Vector2 texels1 = Vector2::Scale(corners[i + 1].uv - corners[i].uv, textureSize);
    const Vector2 texels2 = Vector2::Scale(corners[i + 2].uv - corners[i].uv, textureSize);
    const float area = std::abs(texels1.x * texels2.y - texels1.y * texels2.x);
    if (area < 1e-3f) continue;
    // Solves for the pixel steps that one texel along u and one along v make, both still
    // multiplied by `area`. A 64 by 64 texture over 128 by 128 pixels gives 8192 / 4096 = 2. The
    // larger step counts, so that an unevenly stretched image is measured by its more magnified
    // direction.
    const Vector2 alongU = edge1 * texels2.y - edge2 * texels1.y;
    const Vector2 alongV = edge2 * texels1.x - edge1 * texels2.x;
    return std::max(alongU.Magnitude(), alongV.Magnitude()) / area;
  }
  return 1;
}

}  // namespace

// Scaling z to 0 keeps the overlay from being cut by depth. `worldToClip` reads `viewport`, which
// must therefore stay declared before it.
DrawContext::DrawContext(Picture& picture)
    : picture(picture),
      viewport(picture.Area()),
      worldToClip(Matrix4x4::Ortho(0, viewport.width, 0, viewport.height, -1, 1) *
                  Matrix4x4::Scale({1, 1, 0})) {}

DrawContext::DrawContext(Picture& picture, const Camera& camera)
    : picture(picture),
      camera(&camera),
      viewport(camera.PixelRect()),
      worldToClip(camera.ProjectionMatrix() * camera.WorldToCameraMatrix()) {}

void DrawContext::Draw(std::span<const Vertex> vertices, std::span<const int> indices,
                       const Matrix4x4& localToWorld, const Paint& paint) {
  Shading shading(paint.material);
  shading.tint *= paint.tint;
  Picture::Batch batch{
      .texture = paint.texture || !paint.material ? paint.texture : paint.material->MainTexture(),
      .grayscale = shading.grayscale,
      .blend = shading.additive ? BlendMode::Additive : paint.blend,
      .clip = paint.clip ? paint.clip->Intersection(viewport) : viewport,
      .firstCorner = picture.corners.size()};
  // Leaves before any index is looked at, so an invisible call does not check them.
  if (batch.clip.IsEmpty() || shading.tint.a <= 0) return;

  const Matrix4x4 localToClip = worldToClip * localToWorld;
  const auto seen = [&](int index) -> ClipVertex {
    if (index < 0 || index >= std::ssize(vertices))
      throw RangeError("A triangle names a vertex that is not there");
    const Vertex& vertex = vertices[index];
    return {localToClip * Vector4(vertex.position, 1), vertex.uv, shading.Shade(vertex.color)};
  };
  Flattener flattener(picture.corners, viewport);
  // One or two indices left over at the end are ignored: with seven, triangles start at 0 and 3.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    flattener.Add(seen(indices[i]), seen(indices[i + 1]), seen(indices[i + 2]));
  }

  batch.cornerCount = picture.corners.size() - batch.firstCorner;
  // A call whose triangles are all out of view adds no batch.
  if (batch.cornerCount == 0) return;
  if (batch.texture) batch.magnification = Magnification(picture.CornersOf(batch), batch.texture->Size());
  picture.batches.push_back(batch);
}

void DrawContext::DrawQuad(Rect rect, Rect uv, const Matrix4x4& localToWorld, const Paint& paint) {
  // Both triangles share the diagonal from corner 0 to corner 2. The vertices keep their default
  // white, so colour comes from `paint` alone.
  static constexpr int kIndices[] = {0, 1, 2, 2, 3, 0};
  const auto corner = [&](float x, float y) { return Vertex{rect.PointAt({x, y}), uv.PointAt({x, y})}; };
  const Vertex vertices[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
  Draw(vertices, kIndices, localToWorld, paint);
}

Rect DrawContext::ToScreen(Rect rect, const Matrix4x4& localToWorld) const {
  const Matrix4x4 localToClip = worldToClip * localToWorld;
  // The infinities are turned round so that the first corner sets both bounds.
  Vector2 max = Vector2::One() * -Mathf::kInfinity;
  Vector2 min = -max;
  for (const Vector2 corner : {Vector2::Zero(), Vector2::Up(), Vector2::One(), Vector2::Right()}) {
    const Vector4 point = localToClip * Vector4(rect.PointAt(corner), 1);
    // A corner level with the camera or behind it has no place in the picture, so the whole
    // viewport is the answer.
    if (point.w <= 0) return viewport;
    min = Vector2::Min(min, Project(point, viewport));
    max = Vector2::Max(max, Project(point, viewport));
  }
  return Rect::MinMax(min, max);
}

}  // namespace engine
