#pragma once

#include <optional>

#include "engine/render/Camera.h"

/// Between the screen and rectangles. The camera is that of the rectangle's canvas, and null for the overlay.
namespace engine::RectTransformUtility {

/// Where the screen point meets the rectangle's plane, inside the rectangle or not; nothing when it does not.
std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          Ref<Camera> camera);
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          Ref<Camera> camera);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                  Ref<Camera> camera = nullptr);
Vector2 WorldToScreenPoint(Ref<Camera> camera, Vector3 worldPoint);

/// The box around one rectangle, in the local space of `root`.
Bounds RelativeBounds(const Transform& root, const RectTransform& rect);
/// The box around `child` and all active rectangles below it, in the local space of `root`.
Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child);

/// The upright rectangle of screen pixels around `rect`, seen as its canvas is.
Rect ScreenRect(const RectTransform& rect);

}  // namespace engine::RectTransformUtility
