#include "ui/story/SpineAnimationTrack.h"

#include "base/Describe.h"
#include "core/AssetPath.h"
#include "engine/application/Debug.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimator.h"
#include "engine/skeleton/SkeletonData.h"
#include "ui/widgets/PositionSortingOrder.h"

namespace game {
namespace {

constexpr char kShadowedActorPrefix[] = "Actor";

}  // namespace

void DrawingPlace::ApplyTo(Renderer& renderer) const {
  renderer.SetSortingLayerId(layerId);
  renderer.SetSortingOrder(order);
}

void SpineAnimationTrack::Describe(TypeBuilder<SpineAnimationTrack>& type) {
  type.Base<cutscene::CutsceneTrack>()
      .Field("animationName", &SpineAnimationTrack::animationName)
      .Field("overrideSorting", &SpineAnimationTrack::overrideSorting)
      .Field("sortingLayerId", &SpineAnimationTrack::sortingLayerId)
      .Field("sortingOrder", &SpineAnimationTrack::sortingOrder)
      .Field("useAttachedSprite", &SpineAnimationTrack::useAttachedSprite)
      .Field("useDepthSorting", &SpineAnimationTrack::useDepthSorting);
}

bool SpineAnimationTrack::OnInitialize() {
  skeletonRenderer = Actor()->GetComponent<SkeletonRenderer>();
  if (!skeletonRenderer) Debug::LogError("A skeleton's track needs an actor that has a skeleton", Actor());
  return static_cast<bool>(skeletonRenderer);
}

void SpineAnimationTrack::OnEnter() {
  skeletonRenderer = Actor()->GetComponent<SkeletonRenderer>();
  if (skeletonRenderer && !skeletonRenderer->IsValid()) skeletonRenderer = nullptr;
  if (!skeletonRenderer) return;
  if (useAttachedSprite && !attachedSprite && skeletonRenderer->Name().starts_with(kShadowedActorPrefix))
    AttachSprite();
  CaptureAndApply();
}

void SpineAnimationTrack::OnReverseEnter() {
  if (skeletonRenderer) CaptureAndApply();
}

void SpineAnimationTrack::AttachSprite() {
  const Ref<GameObject> prefab = Resources::Load<GameObject>(AssetPath::ActorShadowPrefab);
  attachedSprite = Instantiate(prefab, Actor()->GetTransform()).GetComponent<SpriteRenderer>();
}

void SpineAnimationTrack::CaptureAndApply() {
  originalPlace = DrawingPlace::Of(*skeletonRenderer);
  // Only now, since the sorter changes the order as it wakes.
  if (useDepthSorting)
    depthSorter = skeletonRenderer->GetGameObject().GetOrAddComponent<PositionSortingOrder>();
  activeClipCount = 0;
  ApplySorting();
  if (const auto animated = skeletonRenderer.As<SkeletonAnimation>()) {
    savedAnimationName = animated->AnimationName();
    animated->SetAnimationName("");
  }
}

void SpineAnimationTrack::ApplySorting() {
  if (!overrideSorting) return;
  // A clip may have an order of its own.
  if (activeClipCount == 0) DrawingPlace{sortingLayerId, sortingOrder}.ApplyTo(*skeletonRenderer);
  if (useDepthSorting && depthSorter) {
    depthSorter->Refresh();
    skeletonRenderer->SetSortingOrder(depthSorter->SortingOrder());
  }
}

void SpineAnimationTrack::OnUpdate(float /*time*/) {
  skeletonRenderer = Actor() ? Actor()->GetComponent<SkeletonRenderer>() : nullptr;
  if (!skeletonRenderer) return;
  ApplySorting();
  if (useAttachedSprite && attachedSprite) {
    const Shared<Skeleton> skeleton = skeletonRenderer->GetSkeleton();
    attachedSprite->SetColor(attachedSprite->GetColor().WithAlpha(skeleton ? skeleton->Alpha() : 1));
  }
}

void SpineAnimationTrack::RestoreActor() {
  if (!skeletonRenderer) return;
  originalPlace.ApplyTo(*skeletonRenderer);
  if (const auto animated = skeletonRenderer.As<SkeletonAnimation>())
    animated->SetAnimationName(savedAnimationName);
}

void SpineAnimationTrack::ApplyAnimation(const SpineAnimationClip& clip, float animationTime,
                                         float /*previousTime*/, float weight) {
  const Shared<Skeleton> skeleton = skeletonRenderer ? skeletonRenderer->GetSkeleton() : nullptr;
  if (!skeleton) return;
  const auto apply = [&](const Animation& animation, float time, float share, MixBlend blend,
                         MixDirection direction) {
    animation.Apply(*skeleton, 0, time, true, nullptr, share, blend, direction);
  };

  skeleton->SetToSetupPose();
  if (activeClipCount > 1 && lastAnimation) {
    apply(*lastAnimation, lastAnimationTime, lastWeight, MixBlend::Setup, MixDirection::Out);
    apply(*clip.GetAnimation(), animationTime, weight, MixBlend::First, MixDirection::In);
  } else {
    apply(*clip.GetAnimation(), animationTime, 1, MixBlend::Setup, MixDirection::In);
  }
  if (const auto animated = skeletonRenderer.As<SkeletonAnimation>()) animated->Advance(0);
  // The animators run after the cutscenes in a frame: the clip's pose is what this frame shows.
  if (const auto animated = skeletonRenderer.As<SkeletonAnimator>()) animated->HoldPose();

  lastAnimation = clip.GetAnimation();
  lastWeight = weight;
  lastAnimationTime = animationTime;
}

void SpineAnimationClip::Describe(TypeBuilder<SpineAnimationClip>& type) {
  type.Base<cutscene::BlendedClip>()
      .Field("animationName", &SpineAnimationClip::animationName)
      .Field("speed", &SpineAnimationClip::speed)
      .Field("clipOffset", &SpineAnimationClip::clipOffset)
      .Field("overrideSorting", &SpineAnimationClip::overrideSorting)
      .Field("sortingLayerId", &SpineAnimationClip::sortingLayerId)
      .Field("sortingOrder", &SpineAnimationClip::sortingOrder);
}

void SpineAnimationClip::OnEnter() {
  if (const Ref<SkeletonRenderer> renderer = GetActorComponent()) {
    animation = FindAnimation(*renderer);
    originalPlace = DrawingPlace::Of(*renderer);
  }
  Track().ClipEntered();
}

// A skeleton that its animator poses is looked up in its data asset, which loads the skeleton on first use.
Shared<const Animation> SpineAnimationClip::FindAnimation(SkeletonRenderer& renderer) const {
  if (dynamic_cast<SkeletonAnimator*>(&renderer)) {
    const Ref<SkeletonDataAsset> asset = renderer.GetSkeletonDataAsset();
    const Shared<const SkeletonData> data = asset ? asset->GetSkeletonData() : nullptr;
    return data ? data->FindAnimation(animationName) : nullptr;
  }
  const Shared<Skeleton> skeleton = renderer.GetSkeleton();
  return skeleton ? skeleton->Data().FindAnimation(animationName) : nullptr;
}

void SpineAnimationClip::OnUpdate(float time, float previousTime) {
  const Ref<SkeletonRenderer> renderer = GetActorComponent();
  if (!animation || !renderer) return;
  const float elapsed = (time - clipOffset) * speed;
  const float animationTime = SourceLength() != 0 ? Mathf::Repeat(elapsed, SourceLength()) : elapsed;
  Track().ApplyAnimation(*this, animationTime, previousTime, GetClipWeight(time));
  if (overrideSorting) DrawingPlace{sortingLayerId, sortingOrder}.ApplyTo(*renderer);
}

void SpineAnimationClip::OnExit() {
  if (const Ref<SkeletonRenderer> renderer = GetActorComponent()) originalPlace.ApplyTo(*renderer);
  Track().ClipExited();
}

}  // namespace game
