/*
 * Converts between screen pixels, world points and a rectangle's own coordinates, and measures
 * boxes around rectangles from their world corners. The containment test builds on the local
 * point, which in turn builds on the world point, so when the ray misses the plane the result is
 * nothing and the test is false. A null camera means the overlay, where world x and y already are
 * pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/Canvas.h"

namespace engine::RectTransformUtility {
namespace {

Bounds BoundsOfCorners(const RectTransform& rect, auto convert) {
  const auto corners = rect.GetWorldCorners();
  // The box starts at a real corner, since starting at the origin would stretch it to include that
  // point.
  Bounds bounds(convert(corners[0]), {});
  for (const Vector3& corner : corners) bounds.Encapsulate(convert(corner));
  return bounds;
}

}  // namespace

std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          Ref<Camera> camera) {
  constexpr float kOverlayEyeDistance = 10000;
  // Without a camera the ray runs straight along the depth axis, from far enough back to start
  // before any rectangle deeper than -10000.
  const Ray ray = camera ? camera->ScreenPointToRay(screenPoint)
                         : Ray({screenPoint, -kOverlayEyeDistance}, Vector3::Forward());
  const auto distance = Plane{rect.Rotation() * Vector3::Back(), rect.Position()}.Raycast(ray);
  return distance ? std::optional(ray.GetPoint(*distance)) : std::nullopt;
}

std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                          Ref<Camera> camera) {
  const auto point = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
  if (!point) return std::nullopt;

  // Solved in the rectangle's own two axes, so that a depth scale of zero does no harm.
  const Matrix4x4 toWorld = rect.LocalToWorldMatrix();
  const Vector3 right = toWorld.MultiplyVector(Vector3::Right());
  const Vector3 up = toWorld.MultiplyVector(Vector3::Up());
  const Vector3 normal = Vector3::Cross(right, up);
  const float area = normal.SqrMagnitude();
  // A width or height scale of zero makes the two axes span no area, so no single local point
  // fits.
  if (area == 0) return std::nullopt;
  const Vector3 offset = *point - toWorld.GetPosition();
  // With right (2, 0, 0), up (0, 3, 0) and an offset of (4, 3, 0), the normal is (0, 0, 6) and the
  // area value 36. The dot products are 72 and 36, which gives the local point (2, 1).
  return Vector2(Vector3::Dot(Vector3::Cross(offset, up), normal),
                 Vector3::Dot(Vector3::Cross(right, offset), normal)) /
         area;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, Ref<Camera> camera) {
  const auto point = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
  return point && rect.GetRect().Contains(*point);
}

Vector2 WorldToScreenPoint(Ref<Camera> camera, Vector3 worldPoint) {
  return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

Bounds RelativeBounds(const Transform& root, const RectTransform& rect) {
  const Matrix4x4 toLocal = root.WorldToLocalMatrix();
  return BoundsOfCorners(rect, [&](Vector3 corner) { return toLocal.MultiplyPoint(corner); });
}

Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child) {
  std::optional<Bounds> all;
  for (const auto& rect : child.GetComponentsInChildren<RectTransform>()) {
    const Bounds bounds = RelativeBounds(root, *rect);
    // The first rectangle seeds the union, so the root's origin is not drawn into it. With no
    // rectangles at all, the result is a default box.
    if (!all) all = bounds;
    all->Encapsulate(bounds);
  }
  return all.value_or(Bounds());
}

Rect ScreenRect(const RectTransform& rect) {
  const auto canvas = Canvas::Of(rect);
  // A rectangle outside any canvas is seen through the main camera.
  const Ref<Camera> camera = canvas ? canvas->EventCamera() : Camera::Main();
  const Bounds bounds =
      BoundsOfCorners(rect, [&](Vector3 corner) { return Vector3(WorldToScreenPoint(camera, corner)); });
  return Rect::MinMax(bounds.Min(), bounds.Max());
}

}  // namespace engine::RectTransformUtility
