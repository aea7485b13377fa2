#include "util/components/OrbitCameraController.h"

#include "base/Describe.h"
#include "engine/input/Input.h"

namespace util {
namespace {

enum MouseButton { kLeft, kRight, kMiddle };

}  // namespace

void OrbitCameraController::Describe(TypeBuilder<OrbitCameraController>& type) {
  type.Base<Behaviour>()
      .Field("target", &OrbitCameraController::target)
      .Field("lastMousePosition", &OrbitCameraController::lastMousePosition);
}

void OrbitCameraController::Start() {
  if (!target) CreateTarget(kTargetName);
  GetTransform().SetParent(&TargetTransform(), true);
  GetTransform().LookAt(TargetTransform().Position());
}

void OrbitCameraController::CreateTarget(std::string name) {
  target = &GameObject::Create(std::move(name));
  TargetTransform().SetPosition(Vector3::Zero());
}

void OrbitCameraController::Update() {
  if (const float amount = Input::GetAxis(kScrollAxis); amount != 0) Zoom(amount);
  for (const int button : {kLeft, kMiddle, kRight}) {
    if (Input::GetMouseButtonDown(button)) lastMousePosition = Input::MousePosition();
  }
  Drag(Input::MousePosition());
}

void OrbitCameraController::Zoom(float amount) {
  const Vector3 centre = TargetTransform().Position();
  const Vector3 offset = (GetTransform().Position() - centre) * (1 + amount);
  if (offset.Magnitude() > kMinimumDistance) GetTransform().SetPosition(centre + offset);
}

void OrbitCameraController::Drag(Vector3 mousePosition) {
  const Vector3 delta = mousePosition - lastMousePosition;
  if (delta.Magnitude() < kMinimumMouseMove) return;
  if (Input::GetMouseButton(kLeft)) {
    // The left button is for the scene; it holds the camera still.
  } else if (Input::GetMouseButton(kMiddle)) {
    const Transform& camera = GetTransform();
    TargetTransform().Translate(
        camera.Right() * (delta.x / kPanDivisor) - camera.Up() * (delta.y / kPanDivisor), Space::Self);
  } else if (Input::GetMouseButton(kRight)) {
    OrbitStep(delta.x, delta.y);
  }
  lastMousePosition = mousePosition;
}

void OrbitCameraController::Pan(Vector2 amount) {
  const Transform& camera = GetTransform();
  TargetTransform().Translate(camera.Right() * -amount.x + camera.Up() * amount.y, Space::Self);
}

void OrbitCameraController::Orbit(Vector2 angles) { OrbitStep(angles.y, angles.x); }

void OrbitCameraController::OrbitStep(float yaw, float pitch) {
  Transform& camera = GetTransform();
  const Vector3 centre = TargetTransform().Position();
  const Vector3 oldUp = camera.Up();
  const Vector3 oldAngles = camera.LocalEulerAngles();
  const Vector3 oldPosition = camera.Position();
  camera.RotateAround(centre, Vector3::Up(), yaw);
  camera.RotateAround(centre, camera.Right(), -pitch);
  camera.LookAt(centre);
  if (Vector3::Angle(camera.Up(), oldUp) > kOrbitGuardAngle) {
    camera.SetLocalEulerAngles(oldAngles);
    camera.SetPosition(oldPosition);
  }
}

}  // namespace util
