#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/skeleton/AnimationState.h"

namespace engine {

class DrawContext;
struct Paint;

/// A skeleton file as an asset.
class SkeletonDataAsset : public Object {
 public:
  static SkeletonDataAsset& Create(Shared<const SkeletonData> data);

  const Shared<const SkeletonData>& GetSkeletonData() const { return data; }

 private:
  Shared<const SkeletonData> data;
};

/// The side of a component that has a skeleton. It is built on first use, so also on an inactive object.
class SkeletonHolder {
 public:
  virtual ~SkeletonHolder() = default;

  Ref<SkeletonDataAsset> GetSkeletonDataAsset() const { return skeletonDataAsset; }
  /// These two take effect when the skeleton is next built.
  void SetSkeletonDataAsset(Ref<SkeletonDataAsset> value) { skeletonDataAsset = value; }
  void SetInitialSkinName(std::string value) { initialSkinName = std::move(value); }

  /// Builds the skeleton; one that is there already stays, unless `overwrite`. Throws `ArgumentError` for an
  /// initial skin or animation that the data lacks.
  void Initialize(bool overwrite = false);
  /// False without a data asset.
  bool IsValid();
  /// In its present pose; null when not valid. Posing waits until someone looks, so ask anew to read bones.
  Shared<Skeleton> GetSkeleton();

 protected:
  template <class T>
  static void DescribeSkeleton(TypeBuilder<T>& type) {
    type.Field("skeletonDataAsset", &SkeletonHolder::skeletonDataAsset)
        .Field("initialSkinName", &SkeletonHolder::initialSkinName);
  }

  virtual void OnSkeletonBuilt(const Shared<const SkeletonData>& /*data*/) {}
  virtual void Pose(Skeleton& /*skeleton*/) {}
  void MarkPoseStale() { poseStale = true; }
  /// `artToWorld` takes pixels of the art.
  void DrawSkeleton(DrawContext& context, const Matrix4x4& artToWorld, const Paint& paint);

 private:
  Ref<SkeletonDataAsset> skeletonDataAsset;
  std::string initialSkinName;
  Shared<Skeleton> skeleton;
  bool poseStale = true;
};

/// The side of a component that animates its skeleton, in scaled time, while it is enabled.
class SkeletonPlayer : public virtual SkeletonHolder {
 public:
  /// Null when not valid.
  Shared<AnimationState> State();

  /// What track 0 plays; empty for nothing.
  std::string AnimationName();
  /// Plays it on track 0, looping if `Loop`, unless it is playing so already. The empty name clears the
  /// track.
  void SetAnimationName(std::string name);
  bool Loop() const { return loop; }
  void SetLoop(bool value) { loop = value; }

  /// Moves the animations on, with their notifications. The engine does so in every frame.
  void Advance(float seconds);

 protected:
  template <class T>
  static void DescribePlayer(TypeBuilder<T>& type) {
    type.Field("animationName", &SkeletonPlayer::animationName).Field("loop", &SkeletonPlayer::loop);
  }

  void StartAnimating();
  void StopAnimating();

 private:
  void OnSkeletonBuilt(const Shared<const SkeletonData>& data) override;
  void Pose(Skeleton& skeleton) override { state->Apply(skeleton); }
  void AdvanceFrame() { Advance(Time::DeltaTime()); }

  /// What a new skeleton starts with.
  std::string animationName;
  bool loop = false;
  Shared<AnimationState> state;
};

}  // namespace engine
