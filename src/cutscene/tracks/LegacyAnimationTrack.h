#pragma once

#include <string>

#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/CutsceneTrack.h"
#include "cutscene/core/Snapshots.h"
#include "engine/animation/LegacyAnimation.h"

namespace cutscene {

/// Plays its clips on the actor's legacy animation component by setting each state's time, weight and layer
/// at every sample and sampling, so that the cutscene alone decides the pose and can scrub both ways. The
/// component's default clip goes on underneath as a looping base layer, if the component plays it by itself.
class LegacyAnimationTrack : public CutsceneTrack {
 public:
  static void Describe(TypeBuilder<LegacyAnimationTrack>& type);

  /// The base layer of the default clip, and the first of the clips' layers; a track's clips play on the
  /// clips' layer plus its place among the group's legacy tracks, so that later tracks override earlier ones.
  static constexpr int kBaseLayer = 10;
  static constexpr int kFirstClipLayer = 11;

  float BlendIn() const override { return blendIn; }
  float BlendOut() const override { return blendOut; }
  float TrackSetting() const { return trackSetting; }
  std::string Info() const override;
  /// The child of the component's object named `mixingTransformName`; null without a name, or with a warning
  /// when none has it.
  Ref<Transform> GetMixingTransform() const;
  Ref<LegacyAnimation> GetAnimation() const { return animation; }

  /// Kept for authors; nothing here reads it.
  float trackSetting = 1;
  float blendIn = 0.5f;
  float blendOut = 0.5f;
  AnimationBlendMode blendMode = AnimationBlendMode::Blend;
  /// Limits the clips to this child and its branch.
  std::string mixingTransformName;

 private:
  bool OnInitialize() override;
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnExit() override { SetBaseEnabled(false); }
  void OnReverse() override { SetBaseEnabled(false); }
  void OnReverseEnter() override { SetBaseEnabled(true); }

  void SetBaseEnabled(bool enabled);
  Ref<LegacyAnimation> FindAnimation() const;
  /// The default clip's state while the track owns it; null when the default clip was playing already.
  LegacyAnimationState* BaseState() const;

  Ref<LegacyAnimation> animation;
  /// Empty for no base state.
  std::string baseStateName;
};

/// On a legacy animation track: a legacy clip, looped or ping-ponged when the source is shorter than the
/// clip.
class LegacyAnimationClip : public ActorComponentClip<LegacyAnimation, BlendedClip> {
 public:
  static void Describe(TypeBuilder<LegacyAnimationClip>& type);

  LegacyAnimationClip() : ActorComponentClip(1, 0) {}

  bool CanCrossBlend() const override { return true; }
  std::string Info() const override;
  bool IsValid() const override;
  LegacyAnimationTrack& Track() const { return *DirectableExtensions::Cast<LegacyAnimationTrack>(Parent()); }
  float SourceLength() const { return animationClip ? animationClip->length : 0; }
  /// Null before the clip was entered, and once it was reversed out of.
  LegacyAnimationState* State() const;

  Ref<AnimationClip> animationClip;
  /// Seconds of the source skipped at the clip's start.
  float clipOffset = 0;
  float speed = 1;

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnExit() override;
  void OnReverse() override;
  void OnReverseEnter() override;

  /// The state's time for a local time of the clip.
  float StateTime(float time, WrapMode& mode) const;

  TransformSnapshot snapshot;
  Ref<Transform> mixingTransform;
  bool clipWasPresent = false;
  mutable bool wrongTrackLogged = false;
};

}  // namespace cutscene
