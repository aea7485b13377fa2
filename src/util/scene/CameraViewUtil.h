#pragma once

#include <string_view>

#include "engine/render/Camera.h"
#include "util/Util.h"

namespace util {

enum class StereoEye { Left, Right };

namespace CameraViewUtil {

void AddToCullingMask(Camera& camera, int mask);
void RemoveFromCullingMask(Camera& camera, int mask);
void ToggleCullingMask(Camera& camera, int mask);
bool HasAnyInCullingMask(const Camera& camera, int mask);
/// Switching on does nothing when the camera sees any of the layers already.
void SetInCullingMask(Camera& camera, int mask, bool on);

/// An unknown layer name stands for layer 31 in a change, and tests false.
void AddLayerToCullingMask(Camera& camera, std::string_view layer);
void RemoveLayerFromCullingMask(Camera& camera, std::string_view layer);
void ToggleLayerInCullingMask(Camera& camera, std::string_view layer);
bool HasLayerInCullingMask(const Camera& camera, std::string_view layer);
void SetLayerInCullingMask(Camera& camera, std::string_view layer, bool on);

/// Half the width, half the height, and the offsets, which are given in pixels: all in world units, or for a
/// perspective camera at distance 1. Zero for a null camera.
Vector4 GetViewExtents(Ref<Camera> camera, float offsetX = 0, float offsetY = 0);
/// The same, worked back from an eye's projection. Our cameras give both eyes the same one.
Vector4 GetStereoViewExtents(Camera& camera, StereoEye eye, float offsetX = 0, float offsetY = 0);
/// Looks along -z, like those of `MatrixUtil`. The identity for a null camera.
Matrix4x4 GetProjectionMatrix(Ref<Camera> camera, float offsetX = 0, float offsetY = 0);

Rect GetOrthographicViewRect(const Camera& camera);
/// The largest centred viewport of that shape.
Rect GetLetterboxRect(float aspect);
/// The size at which a camera shows at least what it would on a 16:9 screen.
float GetOrthographicSizeForAspect();
/// The footprint in x and y, with `y` at its top edge.
Rect BoundsToRect(const Bounds& bounds);

}  // namespace CameraViewUtil

/// Keeps the orthographic camera beside it at the size for the screen's shape.
class CameraSizeFitter : public Behaviour {
 public:
  static void Describe(TypeBuilder<CameraSizeFitter>& type);

  /// What the scene was designed for. The size does not depend on them.
  int designWidth = 1334;
  int designHeight = 750;
  float pixelsPerUnit = 100;

 protected:
  void Awake() override;

 private:
  void Update() override;

  Ref<Camera> targetCamera;
};

namespace ScreenSizeWatch {

void Remember();
/// True before the first `Remember`.
bool HasChanged();

}  // namespace ScreenSizeWatch
}  // namespace util
