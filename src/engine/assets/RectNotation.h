#pragma once

#include "base/Json.h"
#include "engine/Engine.h"

namespace engine {

/// Places a rectangle as a prefab's "rect" says: "top-left 20 -10 200 50", "fill 8". See docs/content.md.
void ApplyRectNotation(const Json& notation, RectTransform& rect);

/// Moves the pivot and leaves the rectangle where it is.
void MovePivot(RectTransform& rect, Vector2 pivot);

}  // namespace engine
