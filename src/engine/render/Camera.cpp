/*
 * Keeps the world's list of enabled cameras and converts points between world, viewport and
 * screen. The conversions rest on a short chain: the pixel rectangle gives the aspect, the aspect
 * and the lens give the size of the view at a distance, and points are scaled by that size. All of
 * it is worked out afresh at each call, so a changed setting or target counts at once.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Cameras stand in the order in which they were enabled, since enabling appends and disabling
// removes.
struct EnabledCameras {
  std::vector<Ref<Camera>> cameras;
};

}  // namespace

void Describe(TypeBuilder<CameraClearFlags>& type) {
  type.Enumerator("Skybox", CameraClearFlags::Skybox)
      .Enumerator("SolidColor", CameraClearFlags::SolidColor)
      .Enumerator("Depth", CameraClearFlags::Depth)
      .Enumerator("Nothing", CameraClearFlags::Nothing);
}

void Describe(TypeBuilder<DepthTextureMode>& type) {
  type.Enumerator("None", DepthTextureMode::None)
      .Enumerator("Depth", DepthTextureMode::Depth)
      .Enumerator("DepthNormals", DepthTextureMode::DepthNormals);
}

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Base<Behaviour>()
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clearFlags", &Camera::clearFlags)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("depth", &Camera::depth)
      .Field("rect", &Camera::rect)
      .Field("depthTextureMode", &Camera::depthTextureMode)
      .Field("targetTexture", &Camera::targetTexture);
}

// Among several tagged cameras the one enabled earliest wins; depth plays no part.
Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : WorldState<EnabledCameras>().cameras) {
    if (camera->GetGameObject().Tag() == kMainTag) return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
  // A copy is sorted, because the shared list must keep its order for the choice of the main
  // camera.
  std::vector<Ref<Camera>> cameras = WorldState<EnabledCameras>().cameras;
  SortBy(cameras, [](const Ref<Camera>& camera) { return camera->Depth(); });
  return cameras;
}

void Camera::OnEnable() { WorldState<EnabledCameras>().cameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(WorldState<EnabledCameras>().cameras, this); }

void Camera::CopyFrom(const Camera& other) {
  // Assigns only the settings part of the object, so the target texture stays this camera's own.
  static_cast<CameraSettings&>(*this) = other;
  GetTransform().SetPosition(other.GetTransform().Position());
  GetTransform().SetRotation(other.GetTransform().Rotation());
}

void Camera::Render() {
  if (targetTexture) CaptureTarget(*this);
}

Rect Camera::PixelRect() const {
  const Rect whole(Vector2::Zero(), targetTexture ? targetTexture->Size() : Screen::Size());
  // Clipped to the target: on one 800 pixels wide, a rectangle from 0.5 to 1.5 covers pixels 400
  // to 800.
  return Rect::MinMax(whole.PointAt(rect.Min()), whole.PointAt(rect.Max())).Intersection(whole);
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  // An empty rectangle has no height to divide by, so it counts as square.
  return pixels.IsEmpty() ? 1 : pixels.width / pixels.height;
}

// In perspective the height grows with distance: 60 degrees at distance 10 gives 2 * 10 *
// tan(30°), about 11.5. An orthographic size of 5 gives 10 at any distance.
Vector2 Camera::ViewSizeAt(float distance) const {
  const float height =
      2 * (orthographic ? orthographicSize : distance * std::tan(fieldOfView * Mathf::kDeg2Rad / 2));
  return {height * Aspect(), height};
}

// Undoes the pose: the position is taken off first, then the rotation is reversed. The object's
// scale is left out, and z stays positive in front of the camera.
Matrix4x4 Camera::WorldToCameraMatrix() const {
  return Matrix4x4::Rotate(Quaternion::Inverse(GetTransform().Rotation())) *
         Matrix4x4::Translate(-GetTransform().Position());
}

Matrix4x4 Camera::ProjectionMatrix() const {
  if (!orthographic) return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
  // Any distance would do here, as an orthographic view ignores it.
  const Vector2 half = ViewSizeAt(0) / 2;
  return Matrix4x4::Ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
  const Vector3 local = WorldToCameraMatrix().MultiplyPoint(point);
  const Vector2 view = ViewSizeAt(local.z);
  // In perspective the view shrinks to nothing at the camera's own plane, where dividing by it
  // would have no meaning.
  if (view.y == 0) return Vector3::Zero();
  // The half moves the origin from the centre to the corner: 2.5 units up in a view 10 high is
  // 0.75.
  return {local.x / view.x + 0.5f, local.y / view.y + 0.5f, local.z};
}

// Reverses the step above: 0.75 in a view 10 high is 2.5 units above the centre. The point's z
// chooses the distance at which the view is measured.
Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  const Vector2 view = ViewSizeAt(point.z);
  const Vector3 local((point.x - 0.5f) * view.x, (point.y - 0.5f) * view.y, point.z);
  return GetTransform().Position() + GetTransform().TransformDirection(local);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  const Rect pixels = PixelRect();
  // Avoids dividing by a missing width or height; the distance is passed through.
  if (pixels.IsEmpty()) return {0, 0, point.z};
  return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const { return {PixelRect().PointAt(point), point.z}; }

Ray Camera::ViewportPointToRay(Vector2 point) const {
  // Worked out in the camera's own space, so that an orthographic ray is exactly parallel to its axis.
  const Vector2 spread = orthographic ? Vector2::Zero() : ViewSizeAt(1);
  // With z at 1, the view size at distance 1 gives the slope, and the centre (0.5, 0.5) gives (0,
  // 0, 1). Orthographic rays differ only in where they start.
  const Vector3 direction((point.x - 0.5f) * spread.x, (point.y - 0.5f) * spread.y, 1);
  return {ViewportToWorldPoint({point, nearClipPlane}), GetTransform().TransformDirection(direction)};
}

}  // namespace engine
