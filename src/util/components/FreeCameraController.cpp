#include "util/components/FreeCameraController.h"

#include "base/Describe.h"
#include "engine/input/Input.h"

namespace util {
namespace {

enum MouseButton { kLeft, kRight, kMiddle };

}  // namespace

void FreeCameraController::Describe(TypeBuilder<FreeCameraController>& type) {
  type.Base<Behaviour>()
      .Field("moveSpeed", &FreeCameraController::moveSpeed)
      .Field("panSpeed", &FreeCameraController::panSpeed)
      .Field("rotateSpeed", &FreeCameraController::rotateSpeed);
}

void FreeCameraController::Update() {
  if (const float notches = Input::MouseScrollDelta().y; notches != 0) Zoom(notches);
  for (const int button : {kLeft, kRight, kMiddle}) {
    if (Input::GetMouseButtonDown(button)) lastMousePosition = Input::MousePosition();
  }
  Drag(Input::MousePosition());
}

void FreeCameraController::Zoom(float amount) {
  GetTransform().Translate(Vector3::Forward() * (amount * moveSpeed));
}

void FreeCameraController::Drag(Vector3 pointer) {
  const Vector3 moved = pointer - lastMousePosition;
  if (moved.Magnitude() < kVectorEpsilon) return;
  if (Input::GetMouseButton(kMiddle)) {
    GetTransform().Translate(-moved * Time::DeltaTime() * panSpeed);
  } else if (Input::GetMouseButton(kRight)) {
    Rotate(Vector2(-moved.y, moved.x) * rotateSpeed);
  }
  lastMousePosition = pointer;
}

void FreeCameraController::Rotate(Vector2 angles) {
  GetTransform().Rotate({angles.x, 0, 0}, Space::Self);
  GetTransform().Rotate({0, angles.y, 0}, Space::World);
}

}  // namespace util
