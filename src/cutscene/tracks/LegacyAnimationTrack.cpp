/*
 * Drives legacy animation states by hand: at each update the track and its clips write time and
 * weight into states of the actor's component and sample it. The track may run the component's
 * default clip as a base layer, while each clip adds its source to the component on entering, if
 * it is not there yet. States are looked up by name at each use, so one that is gone reads as null
 * and is skipped. Entering has to come before updating, since it names the base state and adds the
 * clips' states.
 */
#include "cutscene/tracks/LegacyAnimationTrack.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/Describe.h"
#include "base/Log.h"

namespace cutscene {

void LegacyAnimationTrack::Describe(TypeBuilder<LegacyAnimationTrack>& type) {
  type.Base<CutsceneTrack>()
      .Field("trackSetting", &LegacyAnimationTrack::trackSetting)
      .Field("blendIn", &LegacyAnimationTrack::blendIn)
      .Field("blendOut", &LegacyAnimationTrack::blendOut)
      .Field("blendMode", &LegacyAnimationTrack::blendMode)
      .Field("mixingTransformName", &LegacyAnimationTrack::mixingTransformName);
}

std::string LegacyAnimationTrack::Info() const {
  return fmt::format("Layer {}, {}{}", LayerOrder(),
                     blendMode == AnimationBlendMode::Additive ? "additive" : "blended",
                     mixingTransformName.empty() ? "" : ", only " + mixingTransformName);
}

// Null both without an actor and for an actor that lacks the component.
Ref<LegacyAnimation> LegacyAnimationTrack::FindAnimation() const {
  const Ref<GameObject> actor = Actor();
  return actor ? actor->GetComponent<LegacyAnimation>() : nullptr;
}

bool LegacyAnimationTrack::OnInitialize() {
  animation = FindAnimation();
  if (animation) return true;
  const Ref<GameObject> actor = Actor();
  Log::Error("{}: a legacy animation track needs a legacy animation on its actor",
             actor ? actor->Path() : Name());
  return false;
}

// An empty `baseStateName` means that the track has no base layer; update, exit and reverse then
// leave the component alone.
LegacyAnimationState* LegacyAnimationTrack::BaseState() const {
  return animation && !baseStateName.empty() ? animation->GetState(baseStateName) : nullptr;
}

// The default clip, if the component would play it by itself but does not now, goes on under the clips as a
// looping base layer.
void LegacyAnimationTrack::OnEnter() {
  // Looked up again instead of relying on `OnInitialize`, so that an actor set since then counts.
  animation = FindAnimation();
  const bool leftAlone = !animation || !animation->clip || animation->IsPlaying(animation->clip->Name());
  if (leftAlone) baseStateName.clear();
  if (leftAlone || !animation->playAutomatically) return;
  baseStateName = animation->clip->Name();
  LegacyAnimationState* state = BaseState();
  if (!state) return;
  state->layer = kBaseLayer;
  state->wrapMode = WrapMode::Loop;
  state->blendMode = AnimationBlendMode::Blend;
  state->enabled = true;
}

void LegacyAnimationTrack::OnUpdate(float time) {
  LegacyAnimationState* state = BaseState();
  if (!state) return;
  // Wraps the cutscene's time into the clip: with a length of 2, time 5 gives 1.
  state->time = Mathf::Repeat(time, state->Length());
  state->weight = GetWeight(time);
  animation->Sample();
}

void LegacyAnimationTrack::SetBaseEnabled(bool enabled) {
  if (LegacyAnimationState* state = BaseState()) state->enabled = enabled;
}

Ref<Transform> LegacyAnimationTrack::GetMixingTransform() const {
  if (mixingTransformName.empty() || !animation) return nullptr;
  // Where several children share the name, the first one found wins.
  for (const Ref<Transform>& transform : animation->GetComponentsInChildren<Transform>()) {
    if (transform->Name() == mixingTransformName) return transform;
  }
  Log::Warning("{}: no child named {} to limit the clips to, so they move everything",
               animation->GetGameObject().Path(), mixingTransformName);
  return nullptr;
}

// Clips.

void LegacyAnimationClip::Describe(TypeBuilder<LegacyAnimationClip>& type) {
  type.Base<BlendedClip>()
      .Field("animationClip", &LegacyAnimationClip::animationClip)
      .Field("clipOffset", &LegacyAnimationClip::clipOffset)
      .Field("speed", &LegacyAnimationClip::speed);
}

std::string LegacyAnimationClip::Info() const {
  return animationClip ? animationClip->Name() : BlendedClip::Info();
}

bool LegacyAnimationClip::IsValid() const {
  // `OnEnter` uses the component and the source without testing them, so it counts on these checks
  // having passed.
  return DirectableExtensions::ParentOfKind<LegacyAnimationTrack>(*this, wrongTrackLogged) &&
         ActorComponentClip::IsValid() && animationClip && animationClip->legacy;
}

// States go by the source's name, so two clips with the same source on one component share a
// state.
LegacyAnimationState* LegacyAnimationClip::State() const {
  const Ref<LegacyAnimation> animation = GetActorComponent();
  return animation && animationClip ? animation->GetState(animationClip->Name()) : nullptr;
}

void LegacyAnimationClip::OnEnter() {
  LegacyAnimation& animation = *GetActorComponent();
  // Taken before this clip first poses the actor, so that `OnReverse` can put the descendants back
  // as they stood.
  snapshot = TransformSnapshot(animation.GetGameObject(), TransformSnapshotMode::DescendantsOnly);
  // Remembered so that reversing removes only a source that was added here, not one the component
  // already had.
  clipWasPresent = animation.GetState(animationClip->Name()) != nullptr;
  if (!clipWasPresent) animation.AddClip(*animationClip, animationClip->Name());
  mixingTransform = Track().GetMixingTransform();
  // Has to follow `AddClip`, because a newly added source has no state before that.
  if (mixingTransform) State()->AddMixingTransform(*mixingTransform, true);
}

// Picks the wrap mode together with the time. Without an offset, a source of 4 seconds at speed 2
// lasts 2, so a clip of 2 plays it once and time 1.5 gives 3. A source of 2 seconds at speed 1 in
// a clip of 5 goes round: time 3.5 gives 1.5 looped, or 0.5 on the way back of a ping-pong.
float LegacyAnimationClip::StateTime(float time, WrapMode& mode) const {
  const float length = animationClip->length;
  const float played = time * speed;
  // The source at least as long as the clip plays once; a shorter one goes round.
  if (length / speed >= Length()) {
    mode = WrapMode::Once;
    return std::min(played - clipOffset, length);
  }
  const float u = played - clipOffset;
  if (animationClip->wrapMode == WrapMode::PingPong) {
    mode = WrapMode::PingPong;
    return Mathf::PingPong(u, length);
  }
  mode = WrapMode::Loop;
  return Mathf::Repeat(u, length);
}

void LegacyAnimationClip::OnUpdate(float time) {
  LegacyAnimationState* state = State();
  if (!state) return;
  LegacyAnimationTrack& track = Track();
  state->time = StateTime(time, state->wrapMode);
  // An order of 2 gives layer 13, above the base layer's 10.
  state->layer = track.LayerOrder() + LegacyAnimationTrack::kFirstClipLayer;
  // The two weights multiply: a track at 0.5 and a clip at 0.5 give 0.25.
  state->weight = track.GetCurrentWeight() * GetClipWeight(time);
  state->blendMode = track.blendMode;
  state->enabled = true;
  GetActorComponent()->Sample();
}

// The source stays on the component, so that `OnReverseEnter` only has to enable its state again.
void LegacyAnimationClip::OnExit() {
  if (LegacyAnimationState* state = State()) state->enabled = false;
}

void LegacyAnimationClip::OnReverse() {
  snapshot.Restore();
  if (LegacyAnimationState* state = State()) state->enabled = false;
  // Comes last, since `State()` finds nothing to disable once the source is removed.
  if (!clipWasPresent) GetActorComponent()->RemoveClip(animationClip->Name());
}

void LegacyAnimationClip::OnReverseEnter() {
  if (LegacyAnimationState* state = State()) state->enabled = true;
}

}  // namespace cutscene
