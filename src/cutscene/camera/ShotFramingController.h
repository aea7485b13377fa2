#pragma once

#include "cutscene/camera/IShotCamera.h"
#include "cutscene/core/Directable.h"

namespace cutscene {

enum class ShotPositionMode {
  None,
  /// Stays at an offset from the target.
  Follow,
  /// Stays on a straight rail, as near to that place as it can.
  Rail,
};
enum class ShotOffsetSpace { Target, World, None };
enum class ShotAimMode { None, Compose };

struct ShotPositionSettings {
  ShotPositionMode mode = ShotPositionMode::None;
  Ref<Transform> target;
  Vector3 offset = {0, 0, -1};
  ShotOffsetSpace offsetSpace = ShotOffsetSpace::Target;
  /// In the world.
  Vector3 railStart = {-5, 1, 0};
  Vector3 railEnd = {5, 1, 0};
  /// A share of the rail to stay ahead by.
  float railOffset = 0;
  /// The larger, the lazier. Exactly 0.5 is rigid.
  float damping = 3;
};

struct ShotAimSettings {
  ShotAimMode mode = ShotAimMode::None;
  Ref<Transform> target;
  /// In the target's own space.
  Vector3 targetOffset;
  /// Half the edge of the box that stands for the subject.
  float targetSize = 0.25f;
  /// Where the subject should be, in fractions of the picture from its middle.
  Vector2 composition;
  /// The size of the box around that place within which the subject may move before the camera turns.
  Vector2 deadZone = {0.3f, 0.3f};
  /// Degrees about the line of sight; 0 leaves it alone.
  float roll = 0;
  /// Changes the field of view until the subject is as tall as the dead zone.
  bool zoom = false;
  /// The larger, the lazier. Exactly 0.5 is rigid.
  float damping = 3;
};

/// A shot's camera operator: moves and turns it to keep a subject in frame.
class ShotFramingController {
 public:
  static void Describe(TypeBuilder<ShotFramingController>& type);

  bool HasPositionControl() const { return position.mode != ShotPositionMode::None; }
  bool HasAimControl() const { return aim.mode != ShotAimMode::None; }
  bool HasZoomControl() const { return aim.mode == ShotAimMode::Compose && aim.zoom; }

  /// Frames the subject at once.
  void UpdateNow(IShotCamera& camera, const IDirectable& directable) { Update(camera, directable, true); }
  /// One damped step, however many clips ask for it in a frame.
  void UpdateOncePerFrame(IShotCamera& camera, const IDirectable& directable) {
    Update(camera, directable, false);
  }

  ShotPositionSettings position;
  ShotAimSettings aim;

 private:
  void Update(IShotCamera& camera, const IDirectable& directable, bool force);
  Vector3 WantedPosition() const;
  void Aim(IShotCamera& camera, bool force) const;

  int lastFrame = -1;
};

void Describe(TypeBuilder<ShotPositionMode>& type);
void Describe(TypeBuilder<ShotOffsetSpace>& type);
void Describe(TypeBuilder<ShotAimMode>& type);
void Describe(TypeBuilder<ShotPositionSettings>& type);
void Describe(TypeBuilder<ShotAimSettings>& type);

}  // namespace cutscene
