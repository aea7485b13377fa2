#pragma once

#include <string_view>

#include "cutscene/camera/ShotFramingController.h"

namespace cutscene {

/// Marks a viewpoint for a `CameraShotClip`. Its own camera never draws to the screen.
class ShotCamera : public IShotCamera {
 public:
  static void Describe(TypeBuilder<ShotCamera>& type);

  ShotCamera() : IShotCamera(10, 15) {}

  /// A new one among the shots of `parent`, or of the scene.
  static ShotCamera& Create(Ref<Transform> parent = nullptr);
  /// Among the active ones; null when there is none.
  static Ref<ShotCamera> FindByName(std::string_view name);
  /// Gives a camera the range that cutscenes are made for.
  static void SetClipPlanes(Camera& camera);

  /// Added if the object has none.
  Camera& Cam() override;

  Vector3 LocalPosition() const { return GetTransform().LocalPosition(); }
  void SetLocalPosition(Vector3 value) { GetTransform().SetLocalPosition(value); }
  Vector3 LocalEulerAngles() const { return GetTransform().LocalEulerAngles(); }
  void SetLocalEulerAngles(Vector3 value) { GetTransform().SetLocalEulerAngles(value); }

  bool HasPositionControl() const { return controller.HasPositionControl(); }
  bool HasAimControl() const { return controller.HasAimControl(); }
  bool HasZoomControl() const { return controller.HasZoomControl(); }
  void UpdateFramingNow(const IDirectable& directable) { controller.UpdateNow(*this, directable); }
  void UpdateFraming(const IDirectable& directable) { controller.UpdateOncePerFrame(*this, directable); }

  /// Draws what the shot sees now. The texture is the same one for as long as the size is.
  RenderTexture& RenderToTexture(int width, int height);

  ShotFramingController controller;

 private:
  void Awake() override;
  void OnDestroy() override { DestroyImmediate(ownTexture); }
  void DropTexture();

  Ref<Camera> camera;
  Ref<RenderTexture> ownTexture;
};

}  // namespace cutscene
