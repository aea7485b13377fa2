#pragma once

#include <map>
#include <string>
#include <vector>

#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/CutsceneTrack.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Playables.h"

namespace cutscene {

class AnimatorClip;

/// Plays its clips on the actor's animator through a playable graph that the cutscene evaluates itself, so
/// that they can be scrubbed both ways. The animator tracks of a group share one graph, a layer each; the
/// first of them, the master, builds it, evaluates it and, with `useRootMotion`, bakes the root's travel
/// through the whole track when it is entered, so that a seek puts the actor where playing would have.
class AnimatorTrack : public CutsceneTrack {
 public:
  static void Describe(TypeBuilder<AnimatorTrack>& type);

  /// Seconds between two baked samples.
  static constexpr float kBakeStep = 1.0f / 30;

  /// The cached one while it sits on the actor; else the first on the actor or its active children.
  Ref<Animator> GetAnimator() const;
  bool IsMasterTrack() const { return LayerOrder() == 0; }
  /// Its layer's weight: 0 while none of its clips runs.
  float CurrentWeight() const { return activeClipCount > 0 ? mixWeight * weight : 0; }
  std::string Info() const override;

  // For its clips.
  void EnableClip(const AnimatorClip& clip);
  void UpdateClip(const AnimatorClip& clip, float clipTime, float previousClipTime, float clipWeight);
  void DisableClip(const AnimatorClip& clip);

  /// Puts the animator's transform where the baked samples have it at a time since the track's start.
  void ApplyBakedPose(float localTime);
  bool IsBakeReady() const { return bakeReady; }
  const std::vector<Vector3>& BakedPositions() const { return bakedPositions; }
  const std::vector<Quaternion>& BakedRotations() const { return bakedRotations; }
  const PlayableGraph& Graph() const { return graph; }

  /// Null: the layer moves every body part.
  Ref<AvatarMask> mask;
  /// 1 adds the layer to those below; anything else overrides them.
  int blendMode = 0;
  float weight = 1;
  /// On the master track only.
  bool useRootMotion = true;

 private:
  bool OnInitialize() override;
  void OnEnter() override;
  void OnReverseEnter() override;
  void OnUpdate(float time) override;
  void OnExit() override;
  void OnReverse() override;
  /// A cutscene that goes in the middle hands the animator back.
  void OnCutsceneDestroyed() override;

  void TakeOverAnimator(Animator& animator);
  void HandBackAnimator();
  /// The group's active animator tracks, in layer order.
  std::vector<Ref<AnimatorTrack>> FindTracks() const;
  void BuildAndBake(Animator& animator);
  void CreateGraph();
  AnimationMixerPlayable CreateClipMixer(const PlayableGraph& onGraph);
  void EvaluateGraph(float localTime);
  void BakeRootMotion();
  void SampleClipsForBake(float time, float previousTime, int& activeCount);
  /// Frees the graph and leaves the actor at the baked pose of `localTime`.
  void Leave(float localTime);
  int InputOf(const AnimatorClip& clip) const;

  std::map<const AnimatorClip*, int> clipInputs;
  int activeClipCount = 0;
  float mixWeight = 0;
  std::vector<Ref<AnimatorTrack>> tracks;
  PlayableGraph graph;
  AnimationPlayableOutput output;
  AnimationLayerMixerPlayable layerMixer;
  AnimationMixerPlayable clipMixer;
  bool savedApplyRootMotion = false;
  AnimatorCullingMode savedCullingMode = AnimatorCullingMode::AlwaysAnimate;
  bool bakeReady = false;
  std::vector<Vector3> bakedPositions;
  std::vector<Quaternion> bakedRotations;
  mutable Ref<Animator> animator;
};

/// On an animator track: an animation clip, cross-faded with its neighbours. On the master track it may walk
/// the actor into an authored pose during its blend-in.
class AnimatorClip : public BlendedClip {
 public:
  static void Describe(TypeBuilder<AnimatorClip>& type);

  AnimatorClip() : BlendedClip(1, 0) {}

  bool CanCrossBlend() const override { return true; }
  std::string Info() const override;
  /// Also needs the track's animator and a clip that is not a legacy one.
  bool IsValid() const override;
  AnimatorTrack& Track() const { return *DirectableExtensions::Cast<AnimatorTrack>(Parent()); }
  float SourceLength() const { return animationClip ? animationClip->length : 0; }
  bool UsesAuthoredPose() const { return Track().IsMasterTrack() && positionMode == 1; }

  Ref<AnimationClip> animationClip;
  /// Seconds of the source skipped at the clip's start.
  float clipOffset = 0;
  float speed = 1;
  /// 1 walks the actor into `position` and `rotation` during the blend-in (master track only).
  int positionMode = 0;
  TransformSpace space = TransformSpace::CutsceneSpace;
  Vector3 position;
  /// Euler angles.
  Vector3 rotation;
  /// Added to `rotation`'s x and y while the root's motion is baked.
  Vector2 extraRotation;

 private:
  void OnEnter() override;
  void OnReverseEnter() override { Track().EnableClip(*this); }
  void OnUpdate(float time, float previousTime) override;
  void OnExit() override { Track().DisableClip(*this); }
  void OnReverse() override;

  Transform& AnimatedTransform() const { return Track().GetAnimator()->GetTransform(); }

  Vector3 savedPosition;
  Quaternion savedRotation;
  mutable bool wrongTrackLogged = false;
};

}  // namespace cutscene
