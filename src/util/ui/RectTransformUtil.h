#pragma once

#include "util/Util.h"

namespace engine {
class Camera;
class Canvas;
class Graphic;
class Texture;
}  // namespace engine

namespace util {

namespace RectTransformUtil {

/// In pixels from the TOP left of the screen.
Rect GetScreenRect(const RectTransform& rect, Canvas& canvas);

float GetWorldWidth(const RectTransform& rect);
float GetWorldHeight(const RectTransform& rect);
/// With `y` at the top edge.
Rect GetWorldRect(const RectTransform& rect);
Vector2 GetWorldCenter(const RectTransform& rect);

inline Vector2 GetSize(const RectTransform& rect) { return rect.GetRect().Size(); }
inline float GetWidth(const RectTransform& rect) { return rect.GetRect().width; }
inline float GetHeight(const RectTransform& rect) { return rect.GetRect().height; }

/// Around the pivot, whatever the anchors are.
void SetSize(RectTransform& rect, Vector2 size);
inline void SetWidth(RectTransform& rect, float width) { SetSize(rect, {width, GetHeight(rect)}); }
inline void SetHeight(RectTransform& rect, float height) { SetSize(rect, {GetWidth(rect), height}); }
void SetPivotAndAnchors(RectTransform& rect, Vector2 point);

void SetLocalXY(Transform& transform, Vector2 point);
inline void ResetLocalScale(Transform& transform) { transform.SetLocalScale(Vector3::One()); }

/// The point is in the parent's space.
void PlaceBottomLeftAt(RectTransform& rect, Vector2 point);
void PlaceTopLeftAt(RectTransform& rect, Vector2 point);
void PlaceBottomRightAt(RectTransform& rect, Vector2 point);
void PlaceTopRightAt(RectTransform& rect, Vector2 point);

}  // namespace RectTransformUtil

namespace AspectUtil {

float GetAspect(const Texture& texture);
/// Gives the aspect ratio fitter beside the graphic, if there is one, the shape of its picture, if it has
/// one.
void FitToSprite(const Graphic& graphic);

}  // namespace AspectUtil

/// A canvas point is a world position on the canvas's plane. For a canvas in world space all answers are
/// zero.
namespace UiPositionUtil {

/// Where a UI element covers what the camera sees at that position.
Vector3 WorldToCanvasPoint(Canvas& canvas, Vector3 position, const Camera& camera);
Vector3 MouseToCanvasPoint(Canvas& canvas);
Vector3 CanvasToWorldPoint(Canvas& canvas, Vector3 position, Camera& camera);

}  // namespace UiPositionUtil
}  // namespace util
