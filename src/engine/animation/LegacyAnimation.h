#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/PoseSampler.h"

namespace engine {

enum class AnimationBlendMode { Blend = 0, Additive = 1 };
/// Which states a play stops.
enum class PlayMode { StopSameLayer = 0, StopAll = 4 };
/// Whether a queued play waits for the others to finish.
enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };

void Describe(base::TypeBuilder<AnimationBlendMode>& type);
void Describe(base::TypeBuilder<PlayMode>& type);
void Describe(base::TypeBuilder<QueueMode>& type);

/// One clip of a legacy animation component, and where it stands.
class LegacyAnimationState {
 public:
  std::string name;
  Ref<AnimationClip> clip;
  /// Seconds since the state began, its speed applied.
  float time = 0;
  float speed = 1;
  float weight = 0;
  /// A higher layer's states take their weight first; the lower ones share what is left.
  int layer = 0;
  bool enabled = false;
  /// `Default` follows the component's and then the clip's.
  WrapMode wrapMode = WrapMode::Default;
  AnimationBlendMode blendMode = AnimationBlendMode::Blend;
  /// The part of the clip that the state plays, in clip seconds; an end of 0 or less means the clip's end.
  float clipStart = 0;
  float clipEnd = 0;

  /// Seconds of one run.
  float Length() const;
  /// Runs through the clip: 1 at its end.
  float NormalizedTime() const;
  void SetNormalizedTime(float value);
  /// Limits the state to these transforms (and, with `recursive`, their branches).
  void AddMixingTransform(Transform& transform, bool recursive = true);
  void RemoveMixingTransform(Transform& transform);
  const std::vector<MaskEntry>& MixingTransforms() const { return mixing; }

 private:
  friend class LegacyAnimation;

  Ref<Transform> root;
  std::vector<MaskEntry> mixing;
  /// A fade under way: where the weight goes and how fast, and whether the state stops at 0.
  float targetWeight = 0;
  float fadeSpeed = 0;
  bool stopAtZero = false;
  float lastTime = 0;
};

/// The older way of playing clips on an object: a named state per clip, played, blended and faded by hand.
/// States run in the frame's animation step, after Update.
class LegacyAnimation : public Behaviour {
 public:
  static void Describe(TypeBuilder<LegacyAnimation>& type);

  /// Played on wake-up when `playAutomatically` is set.
  Ref<AnimationClip> clip;
  bool playAutomatically = true;
  /// For the states whose own mode is `Default`.
  WrapMode wrapMode = WrapMode::Default;
  /// The clips that get a state when the component wakes, each under its own name.
  std::vector<Ref<AnimationClip>> clips;

  /// Adds a state under `name`, or replaces the clip of that state.
  void AddClip(AnimationClip& clip, std::string name);
  /// The same for the frames from `firstFrame` to `lastFrame` of the clip; with `addLoopFrame`, one more.
  void AddClip(AnimationClip& clip, std::string name, int firstFrame, int lastFrame,
               bool addLoopFrame = false);
  void RemoveClip(std::string_view name);
  int GetClipCount() const { return static_cast<int>(states.size()); }
  /// Null for none.
  LegacyAnimationState* GetState(std::string_view name);
  LegacyAnimationState* operator[](std::string_view name) { return GetState(name); }
  std::vector<LegacyAnimationState*> States();

  /// Plays the default clip's state. False when there is none.
  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  /// Plays the state at full weight and stops the others (of its layer, or all). A state that is playing
  /// already goes on from where it is. False for an unknown name.
  bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
  /// Fades the state in over `fadeLength` seconds and the others of its layer (or all) out.
  void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
  /// Cross-fades once the other states have finished, or at once with `PlayNow`. Null for an unknown name.
  LegacyAnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                        QueueMode queue = QueueMode::CompleteOthers,
                                        PlayMode mode = PlayMode::StopSameLayer);
  LegacyAnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                                   PlayMode mode = PlayMode::StopSameLayer);
  /// Fades the state towards `targetWeight`, leaving the others as they are.
  void Blend(std::string_view name, float targetWeight = 1, float fadeLength = 0.3f);
  /// Stops every state and winds it back.
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);
  /// Poses the object as the states stand now.
  void Sample();
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;

  /// Runs the states by `seconds` and poses the object.
  void Advance(float seconds);
  /// `Advance` by this frame's time; the frame does this in its animation step.
  void Evaluate();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Queued {
    std::string name;
    float fadeLength;
    PlayMode mode;
  };

  void StartFade(LegacyAnimationState& state, float target, float fadeLength, bool stopAtZero);
  void StopOthers(const LegacyAnimationState& kept, PlayMode mode, float fadeLength);
  static void StopState(LegacyAnimationState& state);
  WrapMode ModeOf(const LegacyAnimationState& state) const;
  bool HasFinished(const LegacyAnimationState& state) const;
  void StartQueued();

  std::vector<std::unique_ptr<LegacyAnimationState>> states;
  std::vector<Queued> queue;
  PoseSampler sampler;
};

}  // namespace engine
