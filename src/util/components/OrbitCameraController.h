#pragma once

#include "util/Util.h"

namespace util {

/// Views a scene around a target with the mouse: the wheel zooms, the middle button pans the target and the
/// camera with it, the right one orbits. The camera becomes the target's child when it starts.
class OrbitCameraController : public Behaviour {
 public:
  static void Describe(TypeBuilder<OrbitCameraController>& type);

  static constexpr char kTargetName[] = "Orbit Target";
  static constexpr char kScrollAxis[] = "Mouse ScrollWheel";
  /// Pixels of drag per world unit of pan.
  static constexpr float kPanDivisor = 10;
  static constexpr float kMinimumDistance = 0.01f;
  static constexpr float kMinimumMouseMove = 0.00001f;
  /// An orbit step that turns the camera's up further than this, in degrees, is refused.
  static constexpr float kOrbitGuardAngle = 90;

  Ref<GameObject> target;
  /// Screen pixels, at the last press or drag step.
  Vector3 lastMousePosition;

  /// A new target of that name at the world origin; the old one stays in the scene.
  void CreateTarget(std::string name);
  /// Moves the camera away from the target by that fraction of the distance; nothing when it would come
  /// within 0.01.
  void Zoom(float amount);
  void Drag(Vector3 mousePosition);
  void Pan(Vector2 amount);
  /// In degrees: y about the world's up, x about the camera's right.
  void Orbit(Vector2 angles);

 protected:
  void Start() override;

 private:
  void Update() override;
  void OrbitStep(float yaw, float pitch);
  Transform& TargetTransform() const { return target->GetTransform(); }
};

}  // namespace util
