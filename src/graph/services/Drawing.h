#pragma once

// The colours, curves, styles and rectangles with which a graph is drawn.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/gui/Gui.h"
#include "graph/Framework.h"
#include "util/math/RectUtil.h"

namespace graph {

namespace GraphColorUtil {

/// Exactly six hex digits, without a prefix; anything else is a `FormatError`.
Color HexToColor(std::string_view hex);
/// "#RRGGBB".
std::string ColorToHex(Color32 color);
constexpr Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }

}  // namespace GraphColorUtil

/// The cubic curve of a connection. Its tangents are offsets from their end points.
namespace CurveUtil {

enum class TangentMode {
  Horizontal,
  Vertical,
  /// Each end leaves its rectangle through the side that it lies on.
  BySide,
};

struct Tangents {
  Vector2 start;
  Vector2 end;
};

Vector2 BezierPoint(Vector2 start, Vector2 end, Tangents tangents, float t);
/// How far along the curve, from 0 to 1, it first comes within 10 units of the point.
std::optional<float> FindPointOnCurve(Vector2 start, Vector2 end, Tangents tangents, Vector2 point);
bool IsPointOnCurve(Vector2 start, Vector2 end, Tangents tangents, Vector2 point);

/// `factor` is the share of the distance between the ends that a tangent is long.
Tangents ConnectionTangents(Vector2 start, Vector2 end, const Rect& startRect, const Rect& endRect,
                            float factor, TangentMode mode);
Tangents ConnectionTangentsForPoints(Vector2 start, Vector2 end, float factor, TangentMode mode);

}  // namespace CurveUtil

/// Each changes the style and returns it.
namespace GuiStyleExtensions {

/// `which` is the style's border, margin, padding or overflow.
GUIStyle& WithOffsets(GUIStyle& style, RectOffset GUIStyle::* which, RectOffset offsets);
GUIStyle& WithAlignment(GUIStyle& style, TextAnchor alignment);
GUIStyle& WithRichText(GUIStyle& style, bool richText);

}  // namespace GuiStyleExtensions

namespace RectUtil = util::RectUtil;

}  // namespace graph
