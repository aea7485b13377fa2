#pragma once

#include "cutscene/camera/IShotCamera.h"
#include "cutscene/core/Easing.h"

namespace cutscene {

/// The game's own camera as a viewpoint, so that a cutscene can blend from it and back. It cannot be moved.
class GameCameraProxy : public IShotCamera {
 public:
  GameCameraProxy() : IShotCamera(10, 100) {}

  Camera& Cam() override { return *GetComponent<Camera>(); }
  void SetPosition(Vector3) override {}
  void SetRotation(Quaternion) override {}
  void SetFieldOfView(float) override {}
  void SetExtraValueA(float) override {}
  void SetExtraValueB(float) override {}
};

/// The one camera that shows cutscenes. While a camera track runs it stands in for the game's main camera,
/// and goes wherever the shots are. The camera that draws is on a child object, which a shake moves.
class DirectorCamera : public IShotCamera {
 public:
  static constexpr char kObjectName[] = "DirectorCamera";
  static constexpr char kRenderCameraName[] = "RenderCamera";

  static void Describe(TypeBuilder<DirectorCamera>& type);

  DirectorCamera() : IShotCamera(0, 0) {}

  /// The one in the scene, else a new one.
  static DirectorCamera& GetOrCreateRoot();
  Camera& GetOrCreateRenderCamera();
  static Camera& RenderCamera() { return GetOrCreateRoot().GetOrCreateRenderCamera(); }

  /// The camera that gets the picture back. Null until one has been taken over from.
  static Ref<GameCameraProxy> GameCamera();
  static void SetGameCamera(Ref<GameCameraProxy> proxy);

  /// Takes the picture over from the game's camera.
  static void Enable();
  /// Hands it back.
  static void Disable();
  static bool IsEnabled();

  /// Goes `weight` of the way from one viewpoint to the other. A null `from` is the game's camera, and a null
  /// `to` the director's own place. A cut lands at once; `damping` smooths only the movement within a shot.
  static void UpdateShot(Ref<IShotCamera> from, Ref<IShotCamera> to, EaseType ease, float weight,
                         float damping);
  /// One frame of a hand-held wobble. Both numbers run from 0 to 1.
  static void Shake(float intensity, float weight);

  static Event<IShotCamera&>& OnShotChanged();
  static Event<>& OnCameraEnabled();
  static Event<>& OnCameraDisabled();

  Camera& Cam() override { return GetOrCreateRenderCamera(); }
  void SetFieldOfView(float value) override;

  /// It takes on the projection, the layers and the background of the camera that it takes over from.
  bool copyGameCameraSettings = true;
  /// It is the main camera meanwhile.
  bool swapMainCameraTag = true;
  /// Its camera is active only meanwhile.
  bool toggleRenderCameraObject = true;
  bool keepOwnFieldOfView = false;
  bool persistAcrossScenes = false;

 private:
  void Awake() override;
  void TakeOverFrom(GameCameraProxy& gameCamera);
  void ShowRenderCamera(bool shown);

  Ref<Camera> renderCamera;
};

}  // namespace cutscene
