#pragma once

#include "util/Util.h"

namespace util {

/// Flies a camera through the scene, for developers: the wheel zooms, the middle button pans, the right one
/// turns.
class FreeCameraController : public Behaviour {
 public:
  static void Describe(TypeBuilder<FreeCameraController>& type);

  float moveSpeed = 1;
  float panSpeed = 0.3f;
  /// In degrees a pixel.
  float rotateSpeed = 0.3f;

  void Zoom(float amount);
  void Drag(Vector3 pointer);
  /// In degrees: x about its own right axis, then y about the world's up.
  void Rotate(Vector2 angles);

 private:
  void Update() override;

  Vector3 lastMousePosition;
};

}  // namespace util
