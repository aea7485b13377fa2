#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/motion/Ease.h"

namespace engine {

class Skeleton;

/// A named moment of an animation, which the animation state announces.
struct AnimationEvent {
  std::string name;
  float time = 0;
};

/// What an animation of less than full weight is mixed with.
enum class MixBlend {
  /// The setup pose.
  Setup,
  /// The pose that the skeleton has.
  First,
};

/// An animation on its way out switches no attachments.
enum class MixDirection { In, Out };

template <class T>
struct AnimationKey {
  float time = 0;
  T value;
  /// How the value arrives here from the key before.
  Ease ease = Ease::InOutSine;
};

/// In order of time. The first key holds before its time and the last one after it.
template <class T>
using AnimationKeys = std::vector<AnimationKey<T>>;

/// Moves and turns are added to the bone's setup pose; scales multiply it.
struct BoneTimeline {
  int boneIndex = 0;
  AnimationKeys<Vector2> move;
  AnimationKeys<float> rotate;
  AnimationKeys<Vector2> scale;
};

struct SlotTimeline {
  int slotIndex = 0;
  AnimationKeys<Color> color;
  /// Before the first key the slot shows its setup attachment. The empty name shows nothing.
  AnimationKeys<std::string> attachment;
};

struct Animation {
  std::string name;
  /// In seconds.
  float duration = 0;
  /// The seconds over which the pose glides into this animation when it replaces another.
  float mixDuration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
  /// In order of time.
  std::vector<AnimationEvent> events;

  /// Poses the bones and slots that this animation has keys for. When `passedEvents` is given, it receives
  /// the events after `lastTime` and up to `time`.
  void Apply(Skeleton& skeleton, float lastTime, float time, bool loop,
             std::vector<AnimationEvent>* passedEvents, float weight, MixBlend blend,
             MixDirection direction) const;
};

}  // namespace engine
