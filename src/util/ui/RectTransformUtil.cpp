/*
 * Measures, resizes and places UI rectangles, and converts points between screen, world and a
 * canvas's plane. The four corner placements share PlaceAt, which moves the rectangle through
 * SetLocalXY and so leaves its depth alone. Conversions onto a canvas share one switch on the
 * render mode, which decides whether a camera takes part.
 */
#include "util/ui/RectTransformUtil.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransformUtility.h"

namespace util {
namespace {

// The values index the array from GetWorldCorners, so their order must stay that of its corners.
enum Corner { kBottomLeft, kTopLeft, kTopRight, kBottomRight };

void PlaceAt(RectTransform& rect, Vector2 corner, Vector2 point) {
  // The corner is measured from the pivot, so its offset comes off the target. With a centred
  // pivot and a size of 100 by 50 the top left is (-50, 25); to bring it to (0, 0) the local
  // position becomes (50, -25).
  RectTransformUtil::SetLocalXY(rect, point - rect.GetRect().PointAt(corner));
}

Vector3 OnCanvasPlane(Canvas& canvas, Vector2 screenPoint, Ref<Camera> camera) {
  return RectTransformUtility::ScreenPointToWorldPointInRectangle(canvas.GetRectTransform(), screenPoint,
                                                                  camera)
      .value_or(Vector3::Zero());
}

Vector3 ScreenToCanvasPoint(Canvas& canvas, Vector3 screenPoint) {
  switch (canvas.GetRenderMode()) {
    case RenderMode::ScreenSpaceOverlay: return screenPoint;
    case RenderMode::ScreenSpaceCamera: return OnCanvasPlane(canvas, screenPoint, canvas.WorldCamera());
    default: return {};
  }
}

}  // namespace

namespace RectTransformUtil {

Rect GetScreenRect(const RectTransform& rect, Canvas& canvas) {
  const auto camera =
      canvas.GetRenderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : canvas.WorldCamera();
  const auto fromTopLeft = [&](Corner corner) {
    const Vector2 point = RectTransformUtility::WorldToScreenPoint(camera, rect.GetWorldCorners()[corner]);
    // Screen y grows upwards: at a height of 1080, y 1000 becomes 80. The flip gives the top left
    // corner the smaller y, so it can serve as the minimum below.
    return Vector2(point.x, Screen::Size().y - point.y);
  };
  return Rect::MinMax(fromTopLeft(kTopLeft), fromTopLeft(kBottomRight));
}

float GetWorldWidth(const RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return std::abs(corners[kTopLeft].x - corners[kTopRight].x);
}

float GetWorldHeight(const RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return std::abs(corners[kBottomLeft].y - corners[kTopLeft].y);
}

// The rectangle hangs down from its y: corners between y 2 and y 5 give y 5 and height 3.
Rect GetWorldRect(const RectTransform& rect) {
  return {rect.GetWorldCorners()[kTopLeft], {GetWorldWidth(rect), GetWorldHeight(rect)}};
}

Vector2 GetWorldCenter(const RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  return Vector2(corners[kBottomLeft].x + corners[kBottomRight].x,
                 corners[kBottomLeft].y + corners[kTopLeft].y) /
         2;
}

void SetSize(RectTransform& rect, Vector2 size) {
  // The size delta is relative to the anchors, so only the difference is added. Stretched over a
  // parent 300 wide, a delta of -20 means 280; asking for 200 gives -20 + (200 - 280) = -100, and
  // 300 - 100 is 200.
  rect.SetSizeDelta(rect.SizeDelta() + (size - GetSize(rect)));
}

void SetPivotAndAnchors(RectTransform& rect, Vector2 point) {
  rect.SetPivot(point);
  rect.SetAnchorMin(point);
  rect.SetAnchorMax(point);
}

void SetLocalXY(Transform& transform, Vector2 point) {
  transform.SetLocalPosition({point, transform.LocalPosition().z});
}

void PlaceBottomLeftAt(RectTransform& rect, Vector2 point) { PlaceAt(rect, {0, 0}, point); }
void PlaceTopLeftAt(RectTransform& rect, Vector2 point) { PlaceAt(rect, {0, 1}, point); }
void PlaceBottomRightAt(RectTransform& rect, Vector2 point) { PlaceAt(rect, {1, 0}, point); }
void PlaceTopRightAt(RectTransform& rect, Vector2 point) { PlaceAt(rect, {1, 1}, point); }

}  // namespace RectTransformUtil

float AspectUtil::GetAspect(const Texture& texture) {
  return static_cast<float>(texture.Width()) / static_cast<float>(texture.Height());
}

void AspectUtil::FitToSprite(const Graphic& graphic) {
  // A graphic without a picture answers with an empty texture.
  const auto fitter = graphic.GetComponent<AspectRatioFitter>();
  if (fitter && graphic.MainTexture().Width() > 0) fitter->SetAspectRatio(GetAspect(graphic.MainTexture()));
}

namespace UiPositionUtil {

Vector3 WorldToCanvasPoint(Canvas& canvas, Vector3 position, const Camera& camera) {
  return ScreenToCanvasPoint(canvas, camera.WorldToScreenPoint(position));
}

Vector3 MouseToCanvasPoint(Canvas& canvas) { return ScreenToCanvasPoint(canvas, Input::MousePosition()); }

Vector3 CanvasToWorldPoint(Canvas& canvas, Vector3 position, Camera& camera) {
  switch (canvas.GetRenderMode()) {
    case RenderMode::ScreenSpaceOverlay: return camera.ScreenToWorldPoint(position);
    case RenderMode::ScreenSpaceCamera:
      // The canvas's own camera finds the pixel, then the ray of `camera` through it is met with
      // the canvas's plane, or gives zero without a hit.
      return OnCanvasPlane(canvas, canvas.WorldCamera()->WorldToScreenPoint(position), camera);
    default: return {};
  }
}

}  // namespace UiPositionUtil
}  // namespace util
