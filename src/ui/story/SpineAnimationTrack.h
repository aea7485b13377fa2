#pragma once

#include "core/Game.h"
#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/CutsceneTrack.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class PositionSortingOrder;
class SpineAnimationClip;

/// Where a renderer stands in the order of drawing.
struct DrawingPlace {
  static DrawingPlace Of(const Renderer& renderer) {
    return {renderer.SortingLayerId(), renderer.SortingOrder()};
  }
  void ApplyTo(Renderer& renderer) const;

  int layerId = 0;
  int order = 0;
};

/// Poses its actor's skeleton by its clips, and fades from one into the next where they overlap. The
/// skeleton's own animation rests for as long as the cutscene runs.
class SpineAnimationTrack : public cutscene::CutsceneTrack {
 public:
  static void Describe(TypeBuilder<SpineAnimationTrack>& type);

  std::string Info() const override {
    return "Skeleton: " + (animationName.empty() ? "none" : animationName);
  }

  // For its clips.
  void ClipEntered() { ++activeClipCount; }
  void ClipExited() { --activeClipCount; }
  void ApplyAnimation(const SpineAnimationClip& clip, float animationTime, float previousTime, float weight);

  /// Only shown to the author.
  std::string animationName;
  bool overrideSorting = false;
  int sortingLayerId = 0;
  int sortingOrder = 0;
  /// Gives an actor whose name begins with "Actor" a shadow, which fades with it.
  bool useAttachedSprite = true;
  /// With `overrideSorting`: the order follows from where the actor stands.
  bool useDepthSorting = false;

 private:
  bool OnInitialize() override;
  void OnEnter() override;
  void OnReverseEnter() override;
  void OnUpdate(float time) override;
  void OnExit() override { RestoreActor(); }
  void OnReverse() override { RestoreActor(); }

  void AttachSprite();
  void CaptureAndApply();
  void ApplySorting();
  void RestoreActor();

  Ref<SkeletonRenderer> skeletonRenderer;
  int activeClipCount = 0;
  std::string savedAnimationName;
  DrawingPlace originalPlace;
  Ref<SpriteRenderer> attachedSprite;
  Ref<PositionSortingOrder> depthSorter;

  // What was applied last, which an overlapping clip fades from.
  Shared<const Animation> lastAnimation;
  float lastWeight = 0;
  float lastAnimationTime = 0;
};

/// On a `SpineAnimationTrack`: one of the skeleton's animations, which loops if the clip is longer.
class SpineAnimationClip : public cutscene::ActorComponentClip<SkeletonRenderer, cutscene::BlendedClip> {
 public:
  static void Describe(TypeBuilder<SpineAnimationClip>& type);

  SpineAnimationClip() : ActorComponentClip(1, 0.2f) {}

  SpineAnimationTrack& Track() const {
    return *cutscene::DirectableExtensions::Cast<SpineAnimationTrack>(Parent());
  }
  /// Null until the clip is entered, and for a name that the skeleton lacks.
  const Shared<const Animation>& GetAnimation() const { return animation; }
  float SourceLength() const { return animation ? animation->duration : 0; }
  bool IsValid() const override { return ActorComponentClip::IsValid() && !animationName.empty(); }
  std::string Info() const override { return animationName.empty() ? "No animation" : animationName; }

  std::string animationName;
  float speed = 1;
  /// Seconds into the clip at which the animation is at its beginning.
  float clipOffset = 0;
  /// For as long as the clip lasts.
  bool overrideSorting = false;
  int sortingLayerId = 0;
  int sortingOrder = 0;

 private:
  void OnEnter() override;
  void OnReverseEnter() override { OnEnter(); }
  void OnUpdate(float time, float previousTime) override;
  void OnExit() override;
  void OnReverse() override { OnExit(); }

  Shared<const Animation> FindAnimation(SkeletonRenderer& renderer) const;

  Shared<const Animation> animation;
  DrawingPlace originalPlace;
};

}  // namespace game
