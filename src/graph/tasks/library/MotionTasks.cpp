// Tasks that move and turn the agent's transform directly.

#include "engine/math/AnimationCurve.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

using TaskSupport::PositionOf;

// Selects which local value of the transform Read and Write work on.
enum class TweenProperty { Position, Rotation, Scale };
void Describe(TypeBuilder<TweenProperty>& type) {
  type.Enumerator("Position", TweenProperty::Position)
      .Enumerator("Rotation", TweenProperty::Rotation)
      .Enumerator("Scale", TweenProperty::Scale);
}

// Absolute takes the vector as the target itself, Relative adds it to the value read at the start.
// From 2 with a vector of 3, the target is 3 or 5.
enum class TweenMode { Absolute, Relative };
void Describe(TypeBuilder<TweenMode>& type) {
  type.Enumerator("Absolute", TweenMode::Absolute).Enumerator("Relative", TweenMode::Relative);
}

enum class TweenPlayMode { Normal, PingPong };
void Describe(TypeBuilder<TweenPlayMode>& type) {
  type.Enumerator("Normal", TweenPlayMode::Normal).Enumerator("PingPong", TweenPlayMode::PingPong);
}

// Measured in the unit of the tweened property, so it stands for a length, for degrees or for a
// scale difference.
constexpr float kTweenMinimumDistance = 0.1f;

/// Ping-pong runs go out to the target and back to where the last run started, by turns.
class TweenTransformByCurve final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<TweenTransformByCurve>& type) {
    type.Base<ActionTask>()
        .Field("property", &TweenTransformByCurve::property)
        .Field("mode", &TweenTransformByCurve::mode)
        .Field("playMode", &TweenTransformByCurve::playMode)
        .Field("vector", &TweenTransformByCurve::vector)
        .Field("curve", &TweenTransformByCurve::curve)
        .Field("time", &TweenTransformByCurve::time)
        .TransientField("original", &TweenTransformByCurve::original)
        .TransientField("final", &TweenTransformByCurve::final)
        .TransientField("ponging", &TweenTransformByCurve::ponging);
  }

 private:
  void ExecuteHook() override {
    // Must come before original is read again, because original still holds the start of the last
    // run. Tweening from 0 to 5, the first run stores original 0 and final 5; the second takes
    // final 0 and then reads original 5; the third heads for 5 again.
    if (ponging) final = original;
    original = Read();
    if (!ponging) final = vector.GetValue() + (mode == TweenMode::Relative ? original : Vector3());
    // Once set, the flag keeps later runs from using the vector again; they only swap ends. A
    // change of playMode to Normal therefore shows one run late, since the target of this run was
    // picked with the old flag.
    ponging = playMode == TweenPlayMode::PingPong;
    // A start that is already close to the target ends the action at once, after the flag is set,
    // so even such a run counts as one leg of the ping-pong.
    if ((original - final).Magnitude() < kTweenMinimumDistance) EndActionSuccess();
  }

  void UpdateHook() override {
    const float length = time.GetValue();
    const float elapsed = ElapsedTime();
    // The curve is asked at the elapsed share of the time: 0.125 s of 0.5 s gives 0.25. A time of
    // zero or less would divide badly, so it goes straight to the curve's value at 1. The clamp
    // cuts off a curve that leaves the range 0 to 1.
    const float eased = Mathf::Clamp01(curve.GetValue().Evaluate(length > 0 ? elapsed / length : 1.0f));
    // Blends from the stored start, not from the present value, so errors do not add up over
    // frames. From 2 to 6 with eased at 0.25 this writes 3.
    Write(original + (final - original) * eased);
    // Tested after the write, so the frame that reaches the end still applies its value.
    if (elapsed >= length) EndActionSuccess();
  }

  Vector3 Read() const {
    const Transform& self = *Agent();
    switch (property) {
      case TweenProperty::Rotation: return self.LocalEulerAngles();
      case TweenProperty::Scale: return self.LocalScale();
      default: return self.LocalPosition();
    }
  }

  void Write(Vector3 value) const {
    Transform& self = *Agent();
    switch (property) {
      // The angles are blended as plain numbers and become a quaternion only here, so a tween from
      // 350 to 10 runs down through 180.
      case TweenProperty::Rotation: return self.SetLocalRotation(Quaternion::Euler(value));
      case TweenProperty::Scale: return self.SetLocalScale(value);
      default: return self.SetLocalPosition(value);
    }
  }

  TweenProperty property = TweenProperty::Position;
  TweenMode mode = TweenMode::Absolute;
  TweenPlayMode playMode = TweenPlayMode::Normal;
  BoundParameterOf<Vector3> vector;
  BoundParameterOf<AnimationCurve> curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  BoundParameterOf<float> time = 0.5f;
  // These three carry over from one run to the next; the way back of a ping-pong depends on them.
  Vector3 original;
  Vector3 final;
  bool ponging = false;
};

/// One degree of turn is a tenth of the turn amount.
constexpr float kTurnScale = 10;

// Turns the agent and then moves it along its own axes, scaled by the frame time. Without
// repeatEveryFrame it ends after a single frame; with it, the action does not end itself.
class MoveAndTurn final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<MoveAndTurn>& type) {
    type.Base<ActionTask>()
        .Field("sideways", &MoveAndTurn::sideways)
        .Field("turn", &MoveAndTurn::turn)
        .Field("forward", &MoveAndTurn::forward)
        .Field("upwards", &MoveAndTurn::upwards)
        .Field("moveSpeed", &MoveAndTurn::moveSpeed)
        .Field("rotationSpeed", &MoveAndTurn::rotationSpeed)
        .Field("repeatEveryFrame", &MoveAndTurn::repeatEveryFrame);
  }

 private:
  void UpdateHook() override {
    Transform& self = *Agent();
    const float frame = Time::DeltaTime();
    // The goal is set anew each frame relative to the present rotation, so the turn keeps a steady
    // rate instead of slowing near an end. A turn of 9 puts the goal 90 degrees away; at
    // rotationSpeed 1 a frame of 0.02 s covers 0.02 of that, or 1.8 degrees.
    const Quaternion goal =
        self.Rotation() * Quaternion::Euler(Vector3::Up() * (turn.GetValue() * kTurnScale));
    self.SetRotation(Quaternion::Slerp(self.Rotation(), goal, frame * rotationSpeed.GetValue()));
    // The axes are read after the rotation is set, so the step follows the new heading. The sum is
    // not normalized: sideways 1 with forward 1 moves about 1.41 times as fast as either alone.
    const Vector3 step = self.Right() * sideways.GetValue() + self.Forward() * forward.GetValue() +
                         self.Up() * upwards.GetValue();
    self.SetPosition(self.Position() + step * (moveSpeed.GetValue() * frame));
    if (!repeatEveryFrame) EndActionSuccess();
  }

  BoundParameterOf<float> sideways, turn, forward, upwards;
  BoundParameterOf<float> moveSpeed = 1.0f;
  BoundParameterOf<float> rotationSpeed = 1.0f;
  bool repeatEveryFrame = false;
};

/// What the four steps towards or away from a target share: a target that is gone fails the step.
class TargetStepTask : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<TargetStepTask>& type) {
    type.Base<ActionTask>().Field("target", &TargetStepTask::target);
  }

 protected:
  BoundParameterOf<Ref<GameObject>> target;

 private:
  // Final, so derived tasks supply only Step and KeepsGoing. The target is tested again on each
  // update because it can vanish during the action.
  void UpdateHook() final {
    if (!target.GetValue()) return EndAction(false);
    if (Step(*Agent(), PositionOf(target.GetValue()))) return EndActionSuccess();
    // Without waiting, one step is enough and counts as success even if the goal is not reached.
    if (!KeepsGoing()) EndActionSuccess();
  }
  /// True once there.
  virtual bool Step(Transform& self, Vector3 goal) = 0;
  virtual bool KeepsGoing() const = 0;
};

class MoveTowardsObject final : public TargetStepTask {
 public:
  static void Describe(TypeBuilder<MoveTowardsObject>& type) {
    type.Base<TargetStepTask>()
        .Field("speed", &MoveTowardsObject::speed)
        .Field("stopDistance", &MoveTowardsObject::stopDistance)
        .Field("waitUntilFinished", &MoveTowardsObject::waitUntilFinished);
  }

 private:
  bool Step(Transform& self, Vector3 goal) override {
    // The distance is tested before moving, so an arrival made by this frame's step is reported on
    // the next update.
    if (Vector3::Distance(self.Position(), goal) <= stopDistance.GetValue()) return true;
    self.SetPosition(Vector3::MoveTowards(self.Position(), goal, speed.GetValue() * Time::DeltaTime()));
    return false;
  }
  bool KeepsGoing() const override { return waitUntilFinished; }

  BoundParameterOf<float> speed = 2.0f;
  BoundParameterOf<float> stopDistance = 0.1f;
  bool waitUntilFinished = false;
};

class MoveAwayFromObject final : public TargetStepTask {
 public:
  static void Describe(TypeBuilder<MoveAwayFromObject>& type) {
    type.Base<TargetStepTask>()
        .Field("speed", &MoveAwayFromObject::speed)
        .Field("distance", &MoveAwayFromObject::distance)
        .Field("waitUntilFinished", &MoveAwayFromObject::waitUntilFinished);
  }

 private:
  bool Step(Transform& self, Vector3 goal) override {
    if (Vector3::Distance(self.Position(), goal) >= distance.GetValue()) return true;
    // The negative length turns MoveTowards around, so the step leads away from the goal. At speed
    // 2 a frame of 0.02 s moves 0.04.
    self.SetPosition(Vector3::MoveTowards(self.Position(), goal, -speed.GetValue() * Time::DeltaTime()));
    return false;
  }
  bool KeepsGoing() const override { return waitUntilFinished; }

  BoundParameterOf<float> speed = 2.0f;
  BoundParameterOf<float> distance = 3.0f;
  bool waitUntilFinished = false;
};

/// Turns by a rate in radians a second, with `direction` 1 towards the target and -1 away from it.
class TurnStepTask : public TargetStepTask {
 public:
  static void Describe(TypeBuilder<TurnStepTask>& type) {
    type.Base<TargetStepTask>()
        .Field("speed", &TurnStepTask::speed)
        .Field("angleDifference", &TurnStepTask::angleDifference)
        .Field("upVector", &TurnStepTask::upVector)
        .Field("waitUntilFinished", &TurnStepTask::waitUntilFinished);
  }

 protected:
  // Serves both turning tasks: direction signs the facing that is compared with the goal as well
  // as the rate of turn.
  bool Turn(Transform& self, Vector3 goal, float direction) {
    const Vector3 toGoal = goal - self.Position();
    // With direction -1 the angle is taken from the agent's back, so a target straight behind
    // gives 0 and the turn is done. The tolerance is in degrees, unlike speed.
    if (Vector3::Angle(self.Forward() * direction, toGoal) <= angleDifference.GetValue()) return true;
    // At speed 2 a frame of 0.02 s turns by 0.04 radians, about 2.3 degrees. A negative amount
    // turns away from the goal, and the last argument allows no change of length.
    const Vector3 facing =
        Vector3::RotateTowards(self.Forward(), toGoal, direction * speed.GetValue() * Time::DeltaTime(), 0);
    // The rotation is rebuilt from the facing and upVector, so any roll the agent had is replaced.
    self.SetRotation(Quaternion::LookRotation(facing, upVector.GetValue()));
    return false;
  }

 private:
  bool KeepsGoing() const override { return waitUntilFinished; }

  BoundParameterOf<float> speed = 2.0f;
  BoundParameterOf<float> angleDifference = 5.0f;
  BoundParameterOf<Vector3> upVector = Vector3::Up();
  bool waitUntilFinished = false;
};

class RotateTowardsObject final : public TurnStepTask {
 public:
  static void Describe(TypeBuilder<RotateTowardsObject>& type) { type.Base<TurnStepTask>(); }

 private:
  bool Step(Transform& self, Vector3 goal) override { return Turn(self, goal, 1); }
};

class RotateAwayFromObject final : public TurnStepTask {
 public:
  static void Describe(TypeBuilder<RotateAwayFromObject>& type) { type.Base<TurnStepTask>(); }

 private:
  bool Step(Transform& self, Vector3 goal) override { return Turn(self, goal, -1); }
};

}  // namespace

void detail::RegisterMotionTasks() {
  // The shared bases are registered too, each listed ahead of the tasks that name it as their
  // Base.
  RegisterTypes<TweenProperty, TweenMode, TweenPlayMode, TweenTransformByCurve, MoveAndTurn, TargetStepTask,
                MoveTowardsObject, MoveAwayFromObject, TurnStepTask, RotateTowardsObject,
                RotateAwayFromObject>();
}

}  // namespace graph
