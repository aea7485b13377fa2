/*
 * Computes what a camera shows and fits it to the screen. The culling-mask helpers edit the
 * camera's layer bits, and the named forms turn a layer name into a mask first. View extents hold
 * half sizes in x and y and the centre in z and w, from which GetProjectionMatrix derives the
 * edges. The fitter applies the size for the current screen aspect on each update.
 */
#include "util/scene/CameraViewUtil.h"

#include <cmath>

#include "base/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/LayerMask.h"
#include "util/math/MatrixUtil.h"

namespace util {
namespace {

constexpr float kDesignAspect = 16.f / 9;
constexpr float kDesignOrthographicSize = 3.75f;

struct RememberedScreen {
  Vector2 size;
};

float ScreenAspect() { return Screen::Size().x / Screen::Size().y; }

int MaskOf(std::string_view layer) { return LayerMask::Of(LayerMask::NameToLayer(layer)); }

Vector4 Extents(const Camera& camera, Vector2 half, Vector2 centre, Vector2 pixelOffset) {
  const Vector2 halfPixels = camera.PixelRect().Size() * 0.5f;
  // The offset turns from pixels into view units: with a half width of 2 over 400 pixels, 100
  // pixels move the centre by 0.5.
  return {half.x, half.y, half.x / halfPixels.x * pixelOffset.x + centre.x,
          half.y / halfPixels.y * pixelOffset.y + centre.y};
}

/// Where the line of sight through a corner of the view lies at distance 1.
Vector2 CornerTangent(const Matrix4x4& unproject, float corner) {
  constexpr float kSampleDepth = 0.95f;
  const Vector4 point = unproject * Vector4(corner, corner, kSampleDepth, 1);
  // No division by w is needed, since it would scale x, y and z alike and cancel in this ratio.
  // The view looks along negative z, so -z is the distance.
  return Vector2(point.x, point.y) / -point.z;
}

}  // namespace

namespace CameraViewUtil {

void AddToCullingMask(Camera& camera, int mask) { camera.SetCullingMask(camera.CullingMask() | mask); }
void RemoveFromCullingMask(Camera& camera, int mask) { camera.SetCullingMask(camera.CullingMask() & ~mask); }
void ToggleCullingMask(Camera& camera, int mask) { camera.SetCullingMask(camera.CullingMask() ^ mask); }
bool HasAnyInCullingMask(const Camera& camera, int mask) { return (camera.CullingMask() & mask) != 0; }

void SetInCullingMask(Camera& camera, int mask, bool on) {
  if (on == HasAnyInCullingMask(camera, mask)) return;
  on ? AddToCullingMask(camera, mask) : RemoveFromCullingMask(camera, mask);
}

void AddLayerToCullingMask(Camera& camera, std::string_view layer) {
  AddToCullingMask(camera, MaskOf(layer));
}
void RemoveLayerFromCullingMask(Camera& camera, std::string_view layer) {
  RemoveFromCullingMask(camera, MaskOf(layer));
}
void ToggleLayerInCullingMask(Camera& camera, std::string_view layer) {
  ToggleCullingMask(camera, MaskOf(layer));
}

bool HasLayerInCullingMask(const Camera& camera, std::string_view layer) {
  // A negative index means an unknown name, which answers false before a mask is made from it.
  return LayerMask::NameToLayer(layer) >= 0 && HasAnyInCullingMask(camera, MaskOf(layer));
}

void SetLayerInCullingMask(Camera& camera, std::string_view layer, bool on) {
  if (on != HasLayerInCullingMask(camera, layer)) SetInCullingMask(camera, MaskOf(layer), on);
}

Vector4 GetViewExtents(Ref<Camera> camera, float offsetX, float offsetY) {
  if (!camera) return {};
  // Orthographic extents are in world units; perspective ones are those at distance 1, so 90
  // degrees gives a half height of 1.
  const float half = camera->Orthographic() ? camera->OrthographicSize()
                                            : std::tan(camera->FieldOfView() * Mathf::kDeg2Rad / 2);
  return Extents(*camera, {camera->Aspect() * half, half}, {}, {offsetX, offsetY});
}

Vector4 GetStereoViewExtents(Camera& camera, StereoEye, float offsetX, float offsetY) {
  const Matrix4x4 unproject = GetProjectionMatrix(camera).Inverse();
  const Vector2 low = CornerTangent(unproject, -1);
  const Vector2 high = CornerTangent(unproject, 1);
  // The view may be off centre: edges at -0.5 and 0.7 give a half size of 0.6 and a centre of 0.1.
  return Extents(camera, (high - low) / 2, (high + low) / 2, {offsetX, offsetY});
}

Matrix4x4 GetProjectionMatrix(Ref<Camera> camera, float offsetX, float offsetY) {
  if (!camera) return {};
  const float near = camera->NearClipPlane();
  // A frustum takes its edges on the near plane, so extents at distance 1 are scaled by near;
  // orthographic edges do not vary with depth.
  const Vector4 view = GetViewExtents(camera, offsetX, offsetY) * (camera->Orthographic() ? 1 : near);
  const auto project = camera->Orthographic() ? MatrixUtil::Ortho : MatrixUtil::Frustum;
  return project(view.z - view.x, view.z + view.x, view.w - view.y, view.w + view.y, near,
                 camera->FarClipPlane());
}

Rect GetOrthographicViewRect(const Camera& camera) {
  const Vector2 half = Vector2(camera.Aspect(), 1) * camera.OrthographicSize();
  return {Vector2(camera.GetTransform().Position()) - half, half * 2};
}

Rect GetLetterboxRect(float aspect) {
  const float excess = ScreenAspect() / aspect;
  // In fractions of the screen: a 4:3 screen showing 16:9 has an excess of 0.75, so the view is
  // 0.75 high and starts at 0.125. A wider screen leaves its bars at the sides instead.
  return excess < 1 ? Rect(0, (1 - excess) / 2, 1, excess) : Rect((1 - 1 / excess) / 2, 0, 1 / excess, 1);
}

float GetOrthographicSizeForAspect() {
  // A narrower screen gets a larger size, so that the design width stays in view: 4:3 gives 3.75 x
  // 4/3 = 5.
  return ScreenAspect() > kDesignAspect ? kDesignOrthographicSize
                                        : kDesignOrthographicSize * kDesignAspect / ScreenAspect();
}

Rect BoundsToRect(const Bounds& bounds) {
  return {bounds.Min().x, bounds.Max().y, bounds.Size().x, bounds.Size().y};
}

}  // namespace CameraViewUtil

void CameraSizeFitter::Describe(TypeBuilder<CameraSizeFitter>& type) {
  type.Base<Behaviour>()
      .Field("designWidth", &CameraSizeFitter::designWidth)
      .Field("designHeight", &CameraSizeFitter::designHeight)
      .Field("pixelsPerUnit", &CameraSizeFitter::pixelsPerUnit);
}

void CameraSizeFitter::Awake() {
  targetCamera = GetComponent<Camera>();
  // Sets the size at once rather than at the first update; the camera must be fetched before this.
  Update();
}

void CameraSizeFitter::Update() {
  targetCamera->SetOrthographicSize(CameraViewUtil::GetOrthographicSizeForAspect());
}

void ScreenSizeWatch::Remember() { WorldState<RememberedScreen>().size = Screen::Size(); }
// Only compares, so it stays true after a change until Remember is called again or the old size
// returns.
bool ScreenSizeWatch::HasChanged() { return WorldState<RememberedScreen>().size != Screen::Size(); }

}  // namespace util
