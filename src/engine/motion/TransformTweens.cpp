/*
 * Builds the tweens that move, scale, turn, shake and resize transforms. Most functions pair a
 * getter with a setter of the target and pass them to `TweenValue`, which starts the run. The
 * variants for one axis go through `TweenAxis`, so tweens of different axes can share a target.
 * Rotation and shaking need more: the first adjusts the angle it starts from, the second follows a
 * path of offsets that is worked out when the tween is made.
 */
#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "base/SeededRandom.h"
#include "engine/motion/TweenRun.h"
#include "engine/motion/Tweens.h"

namespace engine::Tweens {
namespace {

// The values index into the vectors, so X, Y and Z must stay 0, 1 and 2.
enum Axis { X, Y, Z };

/// Tweens one axis of a vector, and leaves the others to whoever else moves them.
template <class Target, class Vector>
Tween TweenAxis(Target& target, Vector (Target::*get)() const, void (Target::*set)(Vector), Axis axis,
                float end, float seconds) {
  // Both functions capture by value, because the channel keeps them long after this call has
  // returned.
  const auto getAxis = [=](Target& object) -> float { return (object.*get)()[axis]; };
  const auto setAxis = [=](Target& object, float value) {
    // Read anew at each write. A vector kept from the start would undo what a tween of another
    // axis has written since.
    Vector vector = (object.*get)();
    vector[axis] = value;
    (object.*set)(vector);
  };
  return TweenValue(target, getAxis, setAxis, end, seconds);
}

Tween MoveAlong(Axis axis, Transform& target, float end, float seconds) {
  return TweenAxis(target, &Transform::Position, &Transform::SetPosition, axis, end, seconds);
}

Tween LocalMoveAlong(Axis axis, Transform& target, float end, float seconds) {
  return TweenAxis(target, &Transform::LocalPosition, &Transform::SetLocalPosition, axis, end, seconds);
}

Tween AnchoredMoveAlong(Axis axis, RectTransform& target, float end, float seconds) {
  return TweenAxis(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, axis, end,
                   seconds);
}

/// The angle that equals `angle` and lies within half a turn of `end`.
float NearestTo(float end, float angle) {
  // Angles that were read back from a rotation are a hair off, which must not decide the way of a half turn.
  constexpr float kSlack = 0.01f;
  // For an end of 270 and an angle of 0 the gap is 270, so the start becomes 270 - (-90) = 360 and
  // the tween turns back by 90. For an end of 180 or -180 the angle 0 stays, and the sign decides
  // the direction.
  const float written = end - angle;
  return std::abs(written) <= 180 + kSlack ? angle : end - Mathf::DeltaAngle(angle, end);
}

// Moves in straight lines from offset to offset around a resting position. As the outer offsets
// are zero, the amounts 0 and 1 both write that position.
class ShakeChannel : public TweenChannel {
 public:
  ShakeChannel(Transform& target, std::vector<Vector3> offsets)
      : target(target), offsets(std::move(offsets)) {}

  void ReadStart() override { rest = target->LocalPosition(); }
  void Write(float amount) override {
    // With 11 offsets, an amount of 0.25 gives place 2.5, halfway between offsets 2 and 3. The
    // clamp matters because an ease may leave the range, and a negative place has no valid index.
    const float place = Mathf::Clamp01(amount) * static_cast<float>(offsets.size() - 1);
    // At amount 1 the place is the last offset; the limit keeps `index + 1` inside the list and
    // lets the fraction reach 1. This needs at least two offsets, or the subtraction wraps around.
    const size_t index = std::min(static_cast<size_t>(place), offsets.size() - 2);
    target->SetLocalPosition(
        rest + Vector3::Lerp(offsets[index], offsets[index + 1], place - static_cast<float>(index)));
  }

 private:
  Ref<Transform> target;
  /// The first and the last are zero.
  std::vector<Vector3> offsets;
  // Read once, so whatever else moves the local position during the shake is overwritten.
  Vector3 rest;
};

// Returns `jerks + 1` points, of which the loop fills all but the first and the last. `jerks` must
// be at least 2 for the shake to move at all.
std::vector<Vector3> ShakeOffsets(int jerks, Vector3 strength, float randomness, bool fadeOut) {
  // A generator of its own, so that a shake never changes what the battle draws next.
  SeededRandom random(Time::FrameCount());
  // Maps a draw between 0 and 1 to an angle on either side of zero: 0.75 with 90 degrees gives 45.
  const auto spread = [&](float degrees) {
    return degrees * static_cast<float>(2 * random.NextDouble() - 1);
  };

  std::vector<Vector3> offsets(jerks + 1);
  float heading = spread(180);
  for (int jerk = 1; jerk < jerks; ++jerk) {
    // The heading accumulates. With a randomness of 0 the jerks go back and forth on one line.
    heading += 180 + spread(randomness);
    // The heading turns within the xy plane, and the second random angle tips the jerk out of it
    // towards z.
    const Vector3 direction = Quaternion::Euler(0, spread(randomness), heading) * Vector3::Right();
    // For 10 jerks the factor falls from 1 at the first offset to 0.2 at the ninth.
    const float fade = fadeOut ? 1 - static_cast<float>(jerk - 1) / static_cast<float>(jerks) : 1;
    offsets[jerk] = Vector3::Scale(direction, strength) * fade;
  }
  return offsets;
}

}  // namespace

Tween Move(Transform& target, Vector3 end, float seconds) {
  return TweenValue(target, &Transform::Position, &Transform::SetPosition, end, seconds);
}
Tween MoveX(Transform& target, float end, float seconds) { return MoveAlong(X, target, end, seconds); }
Tween MoveY(Transform& target, float end, float seconds) { return MoveAlong(Y, target, end, seconds); }
Tween MoveZ(Transform& target, float end, float seconds) { return MoveAlong(Z, target, end, seconds); }

Tween LocalMove(Transform& target, Vector3 end, float seconds) {
  return TweenValue(target, &Transform::LocalPosition, &Transform::SetLocalPosition, end, seconds);
}
Tween LocalMoveX(Transform& target, float end, float seconds) {
  return LocalMoveAlong(X, target, end, seconds);
}
Tween LocalMoveY(Transform& target, float end, float seconds) {
  return LocalMoveAlong(Y, target, end, seconds);
}
Tween LocalMoveZ(Transform& target, float end, float seconds) {
  return LocalMoveAlong(Z, target, end, seconds);
}

Tween Scale(Transform& target, Vector3 end, float seconds) {
  return TweenValue(target, &Transform::LocalScale, &Transform::SetLocalScale, end, seconds);
}
Tween Scale(Transform& target, float end, float seconds) {
  return Scale(target, Vector3::One() * end, seconds);
}
Tween ScaleX(Transform& target, float end, float seconds) {
  return TweenAxis(target, &Transform::LocalScale, &Transform::SetLocalScale, X, end, seconds);
}

Tween LocalRotate(Transform& target, Vector3 end, float seconds) {
  // Only the start is shifted; the end is written as given. This runs when the start is read, so
  // turns made during a delay are taken into account.
  const auto getNearEnd = [end](Transform& object) {
    const Vector3 angles = object.LocalEulerAngles();
    return Vector3(NearestTo(end.x, angles.x), NearestTo(end.y, angles.y), NearestTo(end.z, angles.z));
  };
  return TweenValue(target, getNearEnd, &Transform::SetLocalEulerAngles, end, seconds);
}

Tween ShakePosition(Transform& target, float seconds, Vector3 strength, int vibrato, float randomness,
                    bool fadeOut) {
  // A vibrato of 10 over 0.5 seconds makes 5 jerks. Short shakes are raised to 2, which leaves one
  // offset that is not zero.
  const int jerks = std::max(TruncateToInt(static_cast<float>(vibrato) * seconds), 2);
  auto channel = std::make_unique<ShakeChannel>(target, ShakeOffsets(jerks, strength, randomness, fadeOut));
  // Linear, as the default ease would crowd the jerks into the beginning.
  return TweenRun::Start(target.GetHandle(), std::move(channel), seconds).SetEase(Ease::Linear);
}

Tween AnchoredMove(RectTransform& target, Vector2 end, float seconds) {
  return TweenValue(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end,
                    seconds);
}
Tween AnchoredMoveX(RectTransform& target, float end, float seconds) {
  return AnchoredMoveAlong(X, target, end, seconds);
}
Tween AnchoredMoveY(RectTransform& target, float end, float seconds) {
  return AnchoredMoveAlong(Y, target, end, seconds);
}

Tween SizeDelta(RectTransform& target, Vector2 end, float seconds) {
  return TweenValue(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, seconds);
}

}  // namespace engine::Tweens
