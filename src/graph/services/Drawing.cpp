/*
 * Converts colours from and to hex text, computes and hit-tests connection curves, and sets single
 * fields of GUI styles. ConnectionTangents yields a curve's tangents, which go with the same two
 * ends to BezierPoint or to the hit test; the latter samples BezierPoint itself, so both speak of
 * the same curve. Nothing here keeps state between calls.
 */
#include "graph/services/Drawing.h"

#include <vector>

#include "base/Parse.h"
#include "base/Text.h"

namespace graph {

Color GraphColorUtil::HexToColor(std::string_view hex) {
  if (hex.size() != 6) throw FormatError(fmt::format("\"{}\" is not a colour of six hex digits", hex));
  // Two digits make a share of 255: "FF8000" gives 1, about 0.502 and 0.
  const auto channel = [&](size_t at) { return static_cast<float>(ParseHex(Trim(hex.substr(at, 2)))) / 255; };
  return {channel(0), channel(2), channel(4)};
}

std::string GraphColorUtil::ColorToHex(Color32 color) {
  return fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

namespace CurveUtil {
namespace {

constexpr float kHitDistance = 10;
constexpr int kHitSteps = 100;
constexpr float kShortestTangent = 25;

// The y sides are tested before the x sides, so a corner gets a vertical tangent; a point strictly
// inside gets a zero one.
Vector2 OutwardTangent(Vector2 point, const Rect& rect, Vector2 length) {
  if (point.y >= rect.YMax()) return {0, length.y};
  if (point.y <= rect.YMin()) return {0, -length.y};
  if (point.x >= rect.XMax()) return {length.x, 0};
  if (point.x <= rect.XMin()) return {-length.x, 0};
  return {};
}

}  // namespace

Vector2 BezierPoint(Vector2 start, Vector2 end, Tangents tangents, float t) {
  const float rest = 1 - t;
  return rest * rest * rest * start + 3 * rest * rest * t * (start + tangents.start) +
         3 * rest * t * t * (end + tangents.end) + t * t * t * end;
}

std::optional<float> FindPointOnCurve(Vector2 start, Vector2 end, Tangents tangents, Vector2 point) {
  const Vector2 ends[] = {start, end};
  if (!RectUtil::Expand(RectUtil::BoundsOfPoints(ends), kHitDistance).Contains(point)) return std::nullopt;
  // With 101 samples, both ends included, the answer is the first t that is close enough, not the
  // nearest one.
  for (int step = 0; step <= kHitSteps; ++step) {
    const float t = static_cast<float>(step) / kHitSteps;
    if (Vector2::Distance(BezierPoint(start, end, tangents, t), point) < kHitDistance) return t;
  }
  return std::nullopt;
}

bool IsPointOnCurve(Vector2 start, Vector2 end, Tangents tangents, Vector2 point) {
  return FindPointOnCurve(start, end, tangents, point).has_value();
}

Tangents ConnectionTangents(Vector2 start, Vector2 end, const Rect& startRect, const Rect& endRect,
                            float factor, TangentMode mode) {
  const Vector2 distance(std::abs(start.x - end.x), std::abs(start.y - end.y));
  // Each axis has its own minimum: a distance of (200, 10) with a factor of 0.5 gives (100, 25).
  const Vector2 length = Vector2::Max(distance * factor, Vector2::One() * kShortestTangent);
  switch (mode) {
    case TangentMode::Horizontal: return {{length.x, 0}, {-length.x, 0}};
    case TangentMode::Vertical: return {{0, length.y}, {0, -length.y}};
    case TangentMode::BySide:
      return {OutwardTangent(start, startRect, length), OutwardTangent(end, endRect, length)};
  }
  return {};
}

Tangents ConnectionTangentsForPoints(Vector2 start, Vector2 end, float factor, TangentMode mode) {
  // The point is the middle of its unit square and so on no side of it, which under BySide gives
  // zero tangents and a straight line.
  const auto around = [](Vector2 point) { return Rect(point - Vector2::One() / 2, Vector2::One()); };
  return ConnectionTangents(start, end, around(start), around(end), factor, mode);
}

}  // namespace CurveUtil

namespace GuiStyleExtensions {

GUIStyle& WithOffsets(GUIStyle& style, RectOffset GUIStyle::* which, RectOffset offsets) {
  style.*which = offsets;
  return style;
}

GUIStyle& WithAlignment(GUIStyle& style, TextAnchor alignment) {
  style.alignment = alignment;
  return style;
}

GUIStyle& WithRichText(GUIStyle& style, bool richText) {
  style.richText = richText;
  return style;
}

}  // namespace GuiStyleExtensions

}  // namespace graph
