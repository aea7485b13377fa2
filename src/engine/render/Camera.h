#pragma once

#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayerMask.h"

namespace engine {

/// What a camera does with the picture of the cameras before it. The first two fill it with the background.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// Kept for the effects that ask for it; nothing here draws depth.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2 };

void Describe(TypeBuilder<CameraClearFlags>& type);
void Describe(TypeBuilder<DepthTextureMode>& type);

/// A component beside a camera that is handed its finished picture, and passes it on with `Graphics::Blit`.
class ImageEffect {
 public:
  virtual ~ImageEffect() = default;
  virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;
};

/// What one camera can take over from another.
class CameraSettings {
 public:
  bool Orthographic() const { return orthographic; }
  void SetOrthographic(bool value) { orthographic = value; }
  /// Half the height of an orthographic view, in world units.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value) { orthographicSize = value; }
  /// Vertical, in degrees.
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float value) { fieldOfView = Mathf::Clamp(value, 0.001f, 179.f); }
  float NearClipPlane() const { return nearClipPlane; }
  void SetNearClipPlane(float value) { nearClipPlane = value; }
  float FarClipPlane() const { return farClipPlane; }
  void SetFarClipPlane(float value) { farClipPlane = value; }
  /// One bit for each layer that it sees.
  int CullingMask() const { return cullingMask; }
  void SetCullingMask(int value) { cullingMask = value; }
  CameraClearFlags ClearFlags() const { return clearFlags; }
  void SetClearFlags(CameraClearFlags value) { clearFlags = value; }
  Color BackgroundColor() const { return backgroundColor; }
  void SetBackgroundColor(Color value) { backgroundColor = value; }
  /// Cameras draw from the lowest depth to the highest.
  float Depth() const { return depth; }
  void SetDepth(float value) { depth = value; }
  /// The part of the screen or target texture that it fills, in fractions.
  Rect GetRect() const { return rect; }
  void SetRect(Rect value) { rect = value; }
  DepthTextureMode GetDepthTextureMode() const { return depthTextureMode; }
  void SetDepthTextureMode(DepthTextureMode value) { depthTextureMode = value; }

  bool Sees(int layer) const { return LayerMask::Contains(cullingMask, layer); }

 protected:
  bool orthographic = false;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  int cullingMask = -1;
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
  Color backgroundColor = Color::Black();
  float depth = 0;
  Rect rect = {0, 0, 1, 1};
  DepthTextureMode depthTextureMode = DepthTextureMode::None;
};

/// Looks along its object's z axis. Screen points are pixels from the bottom left, with the distance in front
/// of the camera as z; viewport points run from (0, 0) to (1, 1) over the camera's rectangle.
class Camera : public Behaviour, public CameraSettings {
 public:
  static constexpr std::string_view kMainTag = "MainCamera";

  static void Describe(TypeBuilder<Camera>& type);

  /// The first enabled camera with the main tag on an active object, or null.
  static Ref<Camera> Main();
  /// The enabled cameras on active objects, in the order they draw.
  static std::vector<Ref<Camera>> All();

  /// Null for the screen.
  Ref<RenderTexture> TargetTexture() const { return targetTexture; }
  void SetTargetTexture(Ref<RenderTexture> value) { targetTexture = value; }

  /// Takes over the settings and the pose, but not the target texture.
  void CopyFrom(const Camera& other);
  /// Draws into the target texture now, even when the camera is disabled. Without one it does nothing.
  void Render();

  Rect PixelRect() const;
  float Aspect() const;
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  Vector3 WorldToViewportPoint(Vector3 point) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  Vector3 WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
  }
  Vector3 ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
  }
  /// Starts on the near plane.
  Ray ViewportPointToRay(Vector2 point) const;
  Ray ScreenPointToRay(Vector2 point) const { return ViewportPointToRay(ScreenToViewportPoint(point)); }

  /// The size of the view, in world units, at a distance in front of the camera.
  Vector2 ViewSizeAt(float distance) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<RenderTexture> targetTexture;
};

}  // namespace engine
