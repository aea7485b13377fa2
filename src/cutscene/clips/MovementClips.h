#pragma once

// Clips that carry the actor along a path or over the walkable ground. Each records the actor's pose on
// entering, leaves it where it put it when the clip ends, and gives the pose back when the time goes back
// before the clip.

#include <vector>

#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/Easing.h"
#include "cutscene/core/PositionParameter.h"
#include "cutscene/tracks/BezierPath.h"
#include "engine/navigation/NavMesh.h"

namespace cutscene {

/// Base of the kinds that record and give back the actor's world pose.
class ActorPoseClip : public CutsceneClip {
 public:
  static void Describe(TypeBuilder<ActorPoseClip>& type);

 protected:
  void RecordPose();
  void OnReverse() override;

  Vector3 capturedPosition;
  Quaternion capturedRotation;
};

/// Puts the actor at a fraction of the way along a path and turns it towards a point; both are meant to be
/// animated by curves. It blends from where it found the actor.
class PathPointClip : public ActorPoseClip {
 public:
  static void Describe(TypeBuilder<PathPointClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }
  float BlendIn() const override { return blendIn; }
  void SetBlendIn(float value) override { blendIn = value; }
  bool IsValid() const override { return static_cast<bool>(path); }
  std::string Info() const override;

  Ref<BezierPath> path;
  /// 0 at the start of the path, 1 at its end.
  float pathPosition = 0;
  /// In the clip's parameter space.
  Vector3 lookAtPoint;
  EaseType easeType = EaseType::QuadInOut;

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;

  float length = 5;
  float blendIn = 0;
};

/// Carries the actor along a whole path over the clip, or at a speed that then sets the clip's length.
class PathFollowClip : public ActorPoseClip {
 public:
  static void Describe(TypeBuilder<PathFollowClip>& type);

  float Length() const override;
  void SetLength(float value) override { length = value; }
  float BlendIn() const override { return blendIn; }
  void SetBlendIn(float value) override { blendIn = value; }
  float BlendOut() const override { return blendOut; }
  void SetBlendOut(float value) override { blendOut = value; }
  bool IsValid() const override { return static_cast<bool>(path); }
  std::string Info() const override;

  Ref<BezierPath> path;
  bool useSpeed = false;
  /// Units a second, when `useSpeed`.
  float speed = 3;
  /// How far ahead, in fractions of the path, the actor looks; 0 does not turn it.
  float lookAhead = 0;
  EaseType easeType = EaseType::QuadInOut;

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;

  float length = 5;
  float blendIn = 0;
  float blendOut = 0;
};

/// Walks the actor over the walkable ground to a target at a speed, which sets the clip's length. It turns
/// towards its way over `turnTime` and keeps upright.
class NavMeshMoveClip : public ActorPoseClip {
 public:
  static void Describe(TypeBuilder<NavMeshMoveClip>& type);

  /// The way's length over the speed; the way is worked out first if the actor or target has moved.
  float Length() const override;
  float BlendIn() const override;
  void SetBlendIn(float value) override { turnTime = value; }
  std::string Info() const override { return "Walk to " + target.ToString(); }

  const std::vector<Vector3>& Corners() const { return corners; }

  float turnTime = 0.5f;
  float speed = 3;
  PositionParameter target;

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnReverse() override;

  /// Unless the way is locked, works it out again when the actor or the target has moved.
  void ComputeRoute() const;

  // The way follows the actor and the target outside the clip, and stays fixed inside it.
  mutable NavMeshPath navPath;
  mutable std::vector<Vector3> corners;
  mutable Vector3 lastSourcePosition;
  mutable Vector3 lastTargetPosition;
  mutable bool hasRoute = false;
  bool routeLocked = false;
};

}  // namespace cutscene
