#pragma once

#include "cutscene/Cutscene.h"
#include "engine/render/Camera.h"

namespace cutscene {

/// A viewpoint that the director can show, or blend from. Unless overridden, it is that of its own object and
/// camera.
class IShotCamera : public Behaviour {
 public:
  virtual Camera& Cam() = 0;

  /// In the world.
  Vector3 Position() const { return GetTransform().Position(); }
  virtual void SetPosition(Vector3 value) { GetTransform().SetPosition(value); }
  Quaternion Rotation() const { return GetTransform().Rotation(); }
  virtual void SetRotation(Quaternion value) { GetTransform().SetRotation(value); }

  /// Degrees; for an orthographic camera, its size.
  float FieldOfView() { return Cam().Orthographic() ? Cam().OrthographicSize() : Cam().FieldOfView(); }
  virtual void SetFieldOfView(float value) {
    Cam().SetFieldOfView(value);
    Cam().SetOrthographicSize(value);
  }

  /// Two numbers that are blended along with the view, for an image effect to read.
  float ExtraValueA() const { return extraValueA; }
  virtual void SetExtraValueA(float value) { extraValueA = value; }
  float ExtraValueB() const { return extraValueB; }
  virtual void SetExtraValueB(float value) { extraValueB = value; }

 protected:
  IShotCamera(float extraValueA, float extraValueB) : extraValueA(extraValueA), extraValueB(extraValueB) {}

  float extraValueA;
  float extraValueB;
};

}  // namespace cutscene
