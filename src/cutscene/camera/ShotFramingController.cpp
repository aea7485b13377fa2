/*
 * Steers a shot's camera so that it follows a target and keeps a subject in a chosen part of the
 * picture. Update runs at most once a frame unless forced; it moves the camera first and then
 * turns it, because the aim is worked out from the new position. Both steps find a wanted pose and
 * let Catchup decide how much of the way to go. For the position the urgency is the time that has
 * passed, and for the aim it is how far the subject sticks out of its zone.
 */
#include "cutscene/camera/ShotFramingController.h"

#include <cmath>

#include "base/Describe.h"
#include "cutscene/core/SequencerUtil.h"

namespace cutscene {
namespace {

// Exactly this value means no smoothing at all; see Catchup.
constexpr float kRigidDamping = 0.5f;
constexpr float kResponse = 10;
/// Degrees in one step, for a subject that is a whole picture too tall.
constexpr float kZoomRate = 20;
constexpr float kNarrowestView = 5;
constexpr float kWidestView = 70;

Vector3 NearestOnRail(const ShotPositionSettings& settings, Vector3 point) {
  const Vector3 rail = settings.railEnd - settings.railStart;
  // Start and end coincide, and the division below would be by zero.
  if (rail == Vector3::Zero()) return settings.railStart;
  // Projects the point onto the rail as a share of its length. With a rail from x = 0 to 10, a
  // point at x = 4 gives 0.4, and a rail offset of 0.1 makes it 0.5, so x = 5. A point before the
  // start counts as the start, so the offset is applied from there.
  const float along = std::max(Vector3::Dot(point - settings.railStart, rail) / rail.SqrMagnitude(), 0.f);
  return settings.railStart + rail * Clamp01(along + settings.railOffset);
}

Rect DeadZone(const ShotAimSettings& settings) {
  const auto corner = [&](float side) {
    // The composition is an offset from the middle of the picture. With (0.1, 0) and a dead zone
    // of 0.2 by 0.2 the corners are (0.5, 0.4) and (0.7, 0.6). Clamping cuts off what lies outside
    // the picture, which also moves the centre that Aim uses.
    const Vector2 point = settings.composition + Vector2(0.5f, 0.5f) + settings.deadZone * (side / 2);
    return Vector2(Clamp01(point.x), Clamp01(point.y));
  };
  return Rect::MinMax(corner(-1), corner(1));
}

/// The rotation at which the subject shows at a place in the picture, measured from the top left.
Quaternion RotationThatShows(IShotCamera& camera, Vector3 subject, Vector2 place) {
  const Quaternion before = camera.Rotation();
  const Vector3 line = subject - camera.Position();
  // ViewportToWorldPoint depends on where the camera looks, so the camera is turned to the subject
  // for the calculation.
  camera.SetRotation(Quaternion::LookRotation(line));
  // Looking at the point opposite that place moves the subject onto it.
  const Vector3 opposite = camera.Cam().ViewportToWorldPoint({1 - place.x, place.y, line.Magnitude()});
  // Put back, because Aim blends from the rotation that the camera really has.
  camera.SetRotation(before);
  return Quaternion::LookRotation(opposite - camera.Position());
}

// The largest distance by which the subject passes one edge of the zone, or 0 if it is inside. A
// subject that ends at x = 0.75 in a zone that ends at 0.7 gives 0.05.
float Overhang(Rect subject, Rect zone) {
  return std::max({zone.XMin() - subject.XMin(), subject.XMax() - zone.XMax(), zone.YMin() - subject.YMin(),
                   subject.YMax() - zone.YMax(), 0.f});
}

/// The share of the remaining way to go in this step.
float Catchup(float urgency, float damping, bool force) {
  if (force || damping == kRigidDamping) return 1;
  // An overhang of 0.05 at a damping of 1 gives 10 * 0.05 = 0.5, half of the remaining way. No
  // urgency means no movement, so the camera holds still while the subject stays in its zone.
  return urgency > 0 ? Clamp01(kResponse / damping * urgency) : 0;
}

}  // namespace

void Describe(TypeBuilder<ShotPositionMode>& type) {
  type.Enumerator("None", ShotPositionMode::None)
      .Enumerator("Follow", ShotPositionMode::Follow)
      .Enumerator("Rail", ShotPositionMode::Rail);
}

void Describe(TypeBuilder<ShotOffsetSpace>& type) {
  type.Enumerator("Target", ShotOffsetSpace::Target)
      .Enumerator("World", ShotOffsetSpace::World)
      .Enumerator("None", ShotOffsetSpace::None);
}

void Describe(TypeBuilder<ShotAimMode>& type) {
  type.Enumerator("None", ShotAimMode::None).Enumerator("Compose", ShotAimMode::Compose);
}

void Describe(TypeBuilder<ShotPositionSettings>& type) {
  type.Field("mode", &ShotPositionSettings::mode)
      .Field("target", &ShotPositionSettings::target)
      .Field("offset", &ShotPositionSettings::offset)
      .Field("offsetSpace", &ShotPositionSettings::offsetSpace)
      .Field("railStart", &ShotPositionSettings::railStart)
      .Field("railEnd", &ShotPositionSettings::railEnd)
      .Field("railOffset", &ShotPositionSettings::railOffset)
      .Field("damping", &ShotPositionSettings::damping);
}

void Describe(TypeBuilder<ShotAimSettings>& type) {
  type.Field("mode", &ShotAimSettings::mode)
      .Field("target", &ShotAimSettings::target)
      .Field("targetOffset", &ShotAimSettings::targetOffset)
      .Field("targetSize", &ShotAimSettings::targetSize)
      .Field("composition", &ShotAimSettings::composition)
      .Field("deadZone", &ShotAimSettings::deadZone)
      .Field("roll", &ShotAimSettings::roll)
      .Field("zoom", &ShotAimSettings::zoom)
      .Field("damping", &ShotAimSettings::damping);
}

void ShotFramingController::Describe(TypeBuilder<ShotFramingController>& type) {
  type.Field("position", &ShotFramingController::position).Field("aim", &ShotFramingController::aim);
}

void ShotFramingController::Update(IShotCamera& camera, const IDirectable& directable, bool force) {
  // The frame is noted even when forced, so a plain update later in the same frame does nothing.
  // Without this, several updates in a frame would each take a damped step.
  if (std::exchange(lastFrame, Time::FrameCount()) == Time::FrameCount() && !force) return;

  if (position.target && HasPositionControl()) {
    const ICutscene& cutscene = *directable.Cutscene();
    // The absolute value lets the camera follow when the cutscene plays backwards as well. While
    // its time stands still, the frame's time is used, so the camera still catches up. A jump of 5
    // seconds at a damping of 2 is clamped to 1 and arrives at once.
    const float moved = std::abs(cutscene.CurrentTime() - cutscene.PreviousTime());
    const float step = moved != 0 ? moved : Time::DeltaTime();
    camera.SetPosition(
        Vector3::Lerp(camera.Position(), WantedPosition(), Catchup(step, position.damping, force)));
  }
  if (aim.target && aim.mode == ShotAimMode::Compose) Aim(camera, force);
}

// An offset in the target's space turns with the target, and one in world space does not. The rail
// comes last, so it is the offset point that is projected onto it.
Vector3 ShotFramingController::WantedPosition() const {
  Vector3 wanted = position.target->Position();
  if (position.offsetSpace == ShotOffsetSpace::Target)
    wanted = position.target->TransformPoint(position.offset);
  if (position.offsetSpace == ShotOffsetSpace::World) wanted += position.offset;
  return position.mode == ShotPositionMode::Rail ? NearestOnRail(position, wanted) : wanted;
}

void ShotFramingController::Aim(IShotCamera& camera, bool force) const {
  const Vector3 subject = aim.target->TransformPoint(aim.targetOffset);
  const Rect zone = DeadZone(aim);
  const Quaternion wanted = RotationThatShows(camera, subject, zone.Center());
  // The subject's size is a half extent, so the box is twice as wide. It is measured before the
  // turn and thus shows the overhang that the turn has to remove.
  const Rect shown =
      RectUtil::GetViewportRect({subject, Vector3::One() * (2 * aim.targetSize)}, camera.Cam());
  camera.SetRotation(
      Quaternion::Lerp(camera.Rotation(), wanted, Catchup(Overhang(shown, zone), aim.damping, force)));

  // The wanted rotation is an upright one, so the roll has to be applied again after each turn.
  if (aim.roll != 0) {
    Transform& transform = camera.Cam().GetTransform();
    const Vector3 angles = transform.LocalEulerAngles();
    transform.SetLocalEulerAngles({angles.x, angles.y, aim.roll});
  }
  if (aim.zoom) {
    // The zone's height doubles as the height that the subject should have. A subject of 0.5 in a
    // zone of 0.2 widens the view by 20 * 0.3 = 6 degrees, and a smaller one narrows it. A forced
    // update takes just one such step as well.
    const float widened = camera.FieldOfView() + kZoomRate * (shown.height - zone.height);
    camera.SetFieldOfView(Clamp(widened, kNarrowestView, kWidestView));
  }
}

}  // namespace cutscene
