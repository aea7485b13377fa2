/*
 * Moves an actor by sampling a position for the clip's current time and writing it, with a
 * matching rotation, to the actor's world transform. Two kinds sample a Bezier path and ease from
 * the pose found on entering; the third follows the corners of a navigation route. OnEnter has to
 * run before OnUpdate, since it records the pose that the blends start from and that OnReverse
 * writes back. The walking clip also fixes its route there, because its length comes from the
 * route and would otherwise change as the actor moves.
 */
#include "cutscene/clips/MovementClips.h"

#include <fmt/format.h>

#include "base/Describe.h"
#include "base/Log.h"
#include "cutscene/core/SequencerUtil.h"
#include "cutscene/parameters/Attributes.h"

namespace cutscene {
namespace {

/// Closer than this, a point gives no direction to look in.
constexpr float kLookDistance = 0.001f;
/// How far the ground is looked for below or above a point of the way.
constexpr float kGroundSearch = 10;
/// How far ahead along the way the walker looks, in fractions of it.
constexpr float kWalkLookAhead = 0.01f;

// A clip without a path can still be asked for its text, so a null path gets words of its own
// instead of being dereferenced.
std::string PathInfo(std::string_view action, const Ref<BezierPath>& path) {
  return fmt::format("{} {}", action, path ? path->GetGameObject().Name() : "no path");
}

}  // namespace

void ActorPoseClip::Describe(TypeBuilder<ActorPoseClip>& type) { type.Base<CutsceneClip>(); }

void ActorPoseClip::RecordPose() {
  const Transform& actor = Actor()->GetTransform();
  capturedPosition = actor.Position();
  capturedRotation = actor.Rotation();
}

// Undoes position and rotation as RecordPose() stored them; scale is neither recorded nor
// restored. Without a RecordPose() on entering, this would write back an older pose.
void ActorPoseClip::OnReverse() {
  Transform& actor = Actor()->GetTransform();
  actor.SetPosition(capturedPosition);
  actor.SetRotation(capturedRotation);
}

void PathPointClip::Describe(TypeBuilder<PathPointClip>& type) {
  type.Base<ActorPoseClip>()
      .Field("length", &PathPointClip::length)
      .Field("blendIn", &PathPointClip::blendIn)
      .Field("path", &PathPointClip::path)
      .Field("pathPosition", &PathPointClip::pathPosition)
      .With(AnimatableAttribute())
      .Field("lookAtPoint", &PathPointClip::lookAtPoint)
      .With(AnimatableAttribute())
      .Field("easeType", &PathPointClip::easeType);
}

std::string PathPointClip::Info() const { return PathInfo("Stand on", path); }

void PathPointClip::OnEnter() {
  // The path is used unchecked here and in OnUpdate(), so both count on IsValid() having held.
  path->Refresh();
  RecordPose();
}

void PathPointClip::OnUpdate(float time) {
  Transform& actor = Actor()->GetTransform();
  const Vector3 point = path->GetPointAt(pathPosition);
  // Without a length there is no time to blend over, so the actor goes straight to the point and
  // keeps its rotation.
  if (Length() == 0) {
    actor.SetPosition(point);
    return;
  }
  const float weight = GetClipWeight(time);
  const Vector3 position = Easing::Ease(easeType, capturedPosition, point, weight);
  actor.SetPosition(position);
  // The look point is given in the clip's parameter space, while the actor's position is in world
  // space, so it is converted before the two are compared.
  const Vector3 look = TransformPointFromSpace(lookAtPoint, ParametersSpace());
  if (Vector3::Distance(position, look) > kLookDistance) {
    actor.SetRotation(
        Easing::Ease(easeType, capturedRotation, Quaternion::LookRotation(look - position), weight));
  }
}

void PathFollowClip::Describe(TypeBuilder<PathFollowClip>& type) {
  type.Base<ActorPoseClip>()
      .Field("length", &PathFollowClip::length)
      .Field("blendIn", &PathFollowClip::blendIn)
      .Field("blendOut", &PathFollowClip::blendOut)
      .Field("path", &PathFollowClip::path)
      .Field("useSpeed", &PathFollowClip::useSpeed)
      .Field("speed", &PathFollowClip::speed)
      .Field("lookAhead", &PathFollowClip::lookAhead)
      .Field("easeType", &PathFollowClip::easeType);
}

// With `useSpeed`, a path 12 units long at speed 3 takes 4 seconds, and a value given to
// SetLength() is stored but has no effect until `useSpeed` is off.
float PathFollowClip::Length() const {
  // A standstill has no time of its own, so the clip keeps its length.
  if (useSpeed && path && speed > 0) return path->Length() / speed;
  return length;
}

std::string PathFollowClip::Info() const { return PathInfo("Follow", path); }

void PathFollowClip::OnEnter() {
  path->Refresh();
  RecordPose();
}

void PathFollowClip::OnUpdate(float time) {
  Transform& actor = Actor()->GetTransform();
  // This local hides the field of the same name. With `useSpeed` the two can differ, and progress
  // must run by the length the clip really has.
  const float length = Length();
  if (length == 0) {
    actor.SetPosition(path->GetPointAt(0));
    return;
  }
  // Progress is a fraction of the path: 1 second into a 4 second clip gives 0.25, and a
  // `lookAhead` of 0.1 then looks at 0.35.
  const float progress = time / length;
  const float weight = GetClipWeight(time);
  const Vector3 position = Easing::Ease(easeType, capturedPosition, path->GetPointAt(progress), weight);
  actor.SetPosition(position);
  if (lookAhead <= 0) return;
  const Vector3 ahead = path->GetPointAt(progress + lookAhead);
  if (Vector3::Distance(position, ahead) > kLookDistance) {
    actor.SetRotation(
        Easing::Ease(easeType, capturedRotation, Quaternion::LookRotation(ahead - position), weight));
  }
}

void NavMeshMoveClip::Describe(TypeBuilder<NavMeshMoveClip>& type) {
  type.Base<ActorPoseClip>()
      .Field("turnTime", &NavMeshMoveClip::turnTime)
      .Field("speed", &NavMeshMoveClip::speed)
      .Field("target", &NavMeshMoveClip::target);
}

// ComputeRoute() reads the actor's transform unchecked, so an invalid clip returns before it. A
// route of 12 units at speed 3 gives 4 seconds; a speed of 0 or less gives 0, and OnUpdate() then
// holds the actor at the first corner.
float NavMeshMoveClip::Length() const {
  if (!IsValid()) return 0;
  ComputeRoute();
  return speed > 0 ? PathComponent::PolylineLength(corners) / speed : 0;
}

float NavMeshMoveClip::BlendIn() const { return Length() > 0 ? turnTime : 0; }

// Const because Length() calls it, which is why the route fields are mutable. While the route is
// locked the corners stay as they are, though the actor moves along them and so changes its own
// position.
void NavMeshMoveClip::ComputeRoute() const {
  const Vector3 goal = target.InWorld(*this);
  const Vector3 source = Actor()->GetTransform().Position();
  if (!routeLocked && !(hasRoute && goal == lastTargetPosition && source == lastSourcePosition)) {
    navPath = {};
    NavMesh::CalculatePath(source, goal, NavMesh::kAllAreas, navPath);
    corners = navPath.corners;
    hasRoute = true;
  }
  lastTargetPosition = goal;
  lastSourcePosition = source;
}

void NavMeshMoveClip::OnEnter() {
  // The lock left by an earlier pass is lifted just long enough to route from where the actor
  // stands now, then set again before the first update moves it.
  routeLocked = false;
  ComputeRoute();
  routeLocked = true;
  RecordPose();
  if (corners.empty()) {
    Log::Warning("{}: there is no way for {} to {}", Name(), Actor()->Name(),
                 engine::ToString(lastTargetPosition));
  }
}

void NavMeshMoveClip::OnUpdate(float time) {
  // One corner makes no stretch to walk along, and the facing at the end subtracts the last corner
  // but one, so two are needed.
  if (corners.size() < 2) return;
  Transform& actor = Actor()->GetTransform();
  const float length = Length();
  if (length == 0) {
    actor.SetPosition(PathComponent::PointOnPolyline(0, corners));
    return;
  }
  const float progress = time / length;
  Vector3 position = PathComponent::PointOnPolyline(progress, corners);
  NavMeshHit ground;
  if (NavMesh::SamplePosition(position, ground, kGroundSearch, NavMesh::kAllAreas)) {
    // Just the height is taken from the ground, so the sampled point cannot push the walker
    // sideways off its route.
    position.y = ground.position.y;
  }
  actor.SetPosition(position);
  Vector3 ahead = PathComponent::PointOnPolyline(progress + kWalkLookAhead, corners);
  // At the end there is nothing ahead; the walker keeps facing along its last stretch, whatever frames it
  // was sampled in.
  if (Vector3::Distance(ahead, position) <= kLookDistance)
    ahead = position + (corners.back() - corners[corners.size() - 2]);
  const float blendIn = BlendIn();
  // The test for a positive blend guards the division below. With a `turnTime` of 0.5, a time of
  // 0.25 gives an easing input of 0.5.
  if (blendIn > 0 && time <= blendIn) {
    actor.SetRotation(Easing::Ease(EaseType::QuadInOut, capturedRotation,
                                   Quaternion::LookRotation(ahead - position), time / blendIn));
  } else {
    actor.LookAt(ahead);
  }
  // The point ahead may lie higher or lower than the actor, which would tilt it. Dropping the x
  // and z angles after either branch leaves the turn about the vertical axis.
  Vector3 angles = SequencerTransformUtil::GetLocalEulerAngles(actor);
  angles.x = angles.z = 0;
  SequencerTransformUtil::SetLocalEulerAngles(actor, angles);
}

void NavMeshMoveClip::OnReverse() {
  ActorPoseClip::OnReverse();
  // From here Length() may work out a new route again, starting from the pose just restored.
  routeLocked = false;
}

}  // namespace cutscene
