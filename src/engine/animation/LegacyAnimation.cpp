/*
 * Plays named clips on one object, with weights, fades and a queue, and turns the enabled states
 * into a pose. Play, CrossFade and Blend only set flags, weights and fade speeds; nothing moves
 * until Advance runs, once per frame through Evaluate while the component is enabled. Advance
 * moves times and weights, poses the object, sends the clip events, stops what has ended and then
 * looks at the queue, and that order matters. The states are shared by all of this: `enabled`
 * decides what runs, and the weight and layer decide how much of it shows.
 */
#include "engine/animation/LegacyAnimation.h"

#include <algorithm>
#include <map>

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/scene/Guard.h"
#include "engine/scene/StepList.h"

namespace engine {
namespace {

using Players = StepList<LegacyAnimation, FrameStep::Skeletons, &LegacyAnimation::Evaluate>;

/// The path of a transform below the animated object.
std::string PathBelow(const Transform& root, const Transform& transform) {
  // Built from the transform upwards, such as "Spine/Arm" for an Arm under a Spine under the root.
  // The root itself gives an empty path; a transform outside the root gives its path from its
  // topmost ancestor.
  std::string path;
  for (const Transform* step = &transform; step && step != &root; step = step->Parent().Get()) {
    path = path.empty() ? step->Name() : step->Name() + "/" + path;
  }
  return path;
}

}  // namespace

void Describe(TypeBuilder<AnimationBlendMode>& type) {
  type.Enumerator("Blend", AnimationBlendMode::Blend).Enumerator("Additive", AnimationBlendMode::Additive);
}

void Describe(TypeBuilder<PlayMode>& type) {
  type.Enumerator("StopSameLayer", PlayMode::StopSameLayer).Enumerator("StopAll", PlayMode::StopAll);
}

void Describe(TypeBuilder<QueueMode>& type) {
  type.Enumerator("CompleteOthers", QueueMode::CompleteOthers).Enumerator("PlayNow", QueueMode::PlayNow);
}

// With a 5 second clip, a start of 1 and an end of 3 give 2; an end of 0 gives 4. A start past the
// end gives 0 and not a negative length.
float LegacyAnimationState::Length() const {
  if (!clip) return 0;
  const float end = clipEnd > 0 ? clipEnd : clip->length;
  return std::max(0.0f, end - clipStart);
}

// Time is not wrapped as it advances, so a looping state goes past 1: 2.5 seconds into a 2 second
// run is 1.25.
float LegacyAnimationState::NormalizedTime() const {
  const float length = Length();
  return length > 0 ? time / length : 0;
}

void LegacyAnimationState::SetNormalizedTime(float value) { time = value * Length(); }

void LegacyAnimationState::AddMixingTransform(Transform& transform, bool recursive) {
  const std::string path = root ? PathBelow(*root, transform) : transform.Name();
  // An older entry for the same path goes first, so each path has one entry and the latest
  // `recursive` holds.
  std::erase_if(mixing, [&](const MaskEntry& entry) { return entry.path == path; });
  mixing.push_back({path, recursive});
}

void LegacyAnimationState::RemoveMixingTransform(Transform& transform) {
  const std::string path = root ? PathBelow(*root, transform) : transform.Name();
  std::erase_if(mixing, [&](const MaskEntry& entry) { return entry.path == path; });
}

// Registers the set-up alone; the states and the queue are built while running.
void LegacyAnimation::Describe(TypeBuilder<LegacyAnimation>& type) {
  type.Base<Behaviour>()
      .Field("clip", &LegacyAnimation::clip)
      .Field("playAutomatically", &LegacyAnimation::playAutomatically)
      .Field("wrapMode", &LegacyAnimation::wrapMode)
      .Field("clips", &LegacyAnimation::clips);
}

// A name that already has a state is skipped, so the first clip of a name wins. The default clip
// gets a state even when the list lacks it, since Play finds it by name.
void LegacyAnimation::Awake() {
  for (const Ref<AnimationClip>& each : clips) {
    if (each && !GetState(each->Name())) AddClip(*each, each->Name());
  }
  if (clip && !GetState(clip->Name())) AddClip(*clip, clip->Name());
}

void LegacyAnimation::OnEnable() {
  Players::Join(*this);
  // Happens at each enabling, and needs the states that Awake made.
  if (playAutomatically && clip) Play();
}

// The states keep their flags, times and weights, so they go on from there when the component is
// enabled again.
void LegacyAnimation::OnDisable() { Players::Leave(*this); }

void LegacyAnimation::AddClip(AnimationClip& added, std::string name) {
  AddClip(added, std::move(name), 0, -1);
}

void LegacyAnimation::AddClip(AnimationClip& added, std::string name, int firstFrame, int lastFrame,
                              bool addLoopFrame) {
  LegacyAnimationState* state = GetState(name);
  if (!state) {
    states.push_back(std::make_unique<LegacyAnimationState>());
    state = states.back().get();
    state->name = std::move(name);
    state->root = GetTransform();
  }
  // An existing state changes its clip and range but keeps its time, weight, layer and fade.
  state->clip = added;
  const float frame = added.frameRate > 0 ? 1 / added.frameRate : 0;
  state->clipStart = static_cast<float>(firstFrame) * frame;
  // At 25 frames a second, frames 50 to 75 run from 2 to 3 seconds, or to 3.04 with the loop
  // frame. A negative last frame stores 0, which Length reads as the clip's own end.
  state->clipEnd = lastFrame < 0 ? 0 : static_cast<float>(lastFrame + (addLoopFrame ? 1 : 0)) * frame;
}

void LegacyAnimation::RemoveClip(std::string_view name) {
  std::erase_if(states, [&](const auto& state) { return state->name == name; });
  // Otherwise an old entry could start a clip added later under the same name.
  std::erase_if(queue, [&](const Queued& queued) { return queued.name == name; });
}

// The pointer stays good while other clips are added, as each state is its own allocation;
// RemoveClip ends it.
LegacyAnimationState* LegacyAnimation::GetState(std::string_view name) {
  for (const auto& state : states) {
    if (state->name == name) return state.get();
  }
  return nullptr;
}

std::vector<LegacyAnimationState*> LegacyAnimation::States() {
  std::vector<LegacyAnimationState*> all;
  for (const auto& state : states) all.push_back(state.get());
  return all;
}

bool LegacyAnimation::Play(PlayMode mode) { return clip && Play(clip->Name(), mode); }

bool LegacyAnimation::Play(std::string_view name, PlayMode mode) {
  LegacyAnimationState* state = GetState(name);
  if (!state) return false;
  StopOthers(*state, mode, 0);
  state->enabled = true;
  state->weight = 1;
  // Ends any fade under way, which would otherwise pull the weight away from 1 again.
  state->fadeSpeed = 0;
  return true;
}

void LegacyAnimation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
  LegacyAnimationState* state = GetState(name);
  if (!state) return;
  StopOthers(*state, mode, fadeLength);
  // A state that is already running fades from its present weight, so it does not jump.
  if (!state->enabled) state->weight = fadeLength > 0 ? 0 : 1;
  state->enabled = true;
  StartFade(*state, 1, fadeLength, false);
}

LegacyAnimationState* LegacyAnimation::CrossFadeQueued(std::string_view name, float fadeLength,
                                                       QueueMode queueMode, PlayMode mode) {
  LegacyAnimationState* state = GetState(name);
  if (!state) return nullptr;
  // IsPlaying looks at all layers, so a state on another layer also holds the queue back.
  if (queueMode == QueueMode::PlayNow || !IsPlaying()) {
    CrossFade(name, fadeLength, mode);
  } else {
    queue.push_back({std::string(name), fadeLength, mode});
  }
  return state;
}

LegacyAnimationState* LegacyAnimation::PlayQueued(std::string_view name, QueueMode queueMode, PlayMode mode) {
  return CrossFadeQueued(name, 0, queueMode, mode);
}

// A blend to 0 leaves the state enabled and running without weight, because it does not ask to
// stop there.
void LegacyAnimation::Blend(std::string_view name, float targetWeight, float fadeLength) {
  LegacyAnimationState* state = GetState(name);
  if (!state) return;
  state->enabled = true;
  StartFade(*state, targetWeight, fadeLength, false);
}

void LegacyAnimation::Stop() {
  for (const auto& state : states) StopState(*state);
  // With nothing playing, the next Advance would otherwise start the first queued entry.
  queue.clear();
}

void LegacyAnimation::Stop(std::string_view name) {
  if (LegacyAnimationState* state = GetState(name)) StopState(*state);
}

void LegacyAnimation::Rewind() {
  for (const auto& state : states) state->time = 0;
}

void LegacyAnimation::Rewind(std::string_view name) {
  if (LegacyAnimationState* state = GetState(name)) state->time = 0;
}

// Counts enabled states, even those whose weight is 0.
bool LegacyAnimation::IsPlaying() const {
  return std::ranges::any_of(states, [](const auto& state) { return state->enabled; });
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
  return std::ranges::any_of(states,
                             [&](const auto& state) { return state->enabled && state->name == name; });
}

void LegacyAnimation::StartFade(LegacyAnimationState& state, float target, float fadeLength,
                                bool stopAtZero) {
  state.targetWeight = target;
  state.stopAtZero = stopAtZero;
  if (fadeLength <= 0) {
    state.weight = target;
    state.fadeSpeed = 0;
    if (stopAtZero && target <= 0) StopState(state);
    return;
  }
  // A weight going from 0.4 to 1 in 0.3 seconds moves at 2 per second. A weight already at its
  // target gets speed 0, and Advance then stops it if `stopAtZero` is set.
  state.fadeSpeed = std::abs(target - state.weight) / fadeLength;
}

void LegacyAnimation::StopOthers(const LegacyAnimationState& kept, PlayMode mode, float fadeLength) {
  for (const auto& state : states) {
    if (state.get() == &kept || !state->enabled) continue;
    if (mode == PlayMode::StopSameLayer && state->layer != kept.layer) continue;
    StartFade(*state, 0, fadeLength, true);
  }
}

void LegacyAnimation::StopState(LegacyAnimationState& state) {
  state.enabled = false;
  state.weight = 0;
  state.time = 0;
  state.fadeSpeed = 0;
}

// The state's own mode comes first, then the component's, then the clip's.
WrapMode LegacyAnimation::ModeOf(const LegacyAnimationState& state) const {
  if (state.wrapMode != WrapMode::Default) return state.wrapMode;
  if (wrapMode != WrapMode::Default) return wrapMode;
  return state.clip ? state.clip->wrapMode : WrapMode::Default;
}

bool LegacyAnimation::HasFinished(const LegacyAnimationState& state) const {
  const WrapMode mode = ModeOf(state);
  if (mode == WrapMode::Loop || mode == WrapMode::PingPong || mode == WrapMode::ClampForever) return false;
  // A state running backwards ends at 0, so its time must be set above 0 before it plays. A state
  // of no length ends at its first Advance.
  return state.speed >= 0 ? state.time >= state.Length() : state.time <= 0;
}

void LegacyAnimation::Evaluate() { Advance(Time::DeltaTime()); }

void LegacyAnimation::Advance(float seconds) {
  for (const auto& state : std::vector(States())) {
    if (!state->enabled) continue;
    // Kept so that the events between the old and the new time can be found below.
    state->lastTime = state->time;
    state->time += seconds * state->speed;
    if (state->fadeSpeed > 0) {
      state->weight = Mathf::MoveTowards(state->weight, state->targetWeight, state->fadeSpeed * seconds);
      if (state->weight == state->targetWeight) state->fadeSpeed = 0;
    }
  }
  Sample();
  for (LegacyAnimationState* state : States()) {
    if (!state->enabled || !state->clip) continue;
    // State time counts from the start of the range, event times from the start of the clip: at
    // 0.5 seconds with a `clipStart` of 2, the clip stands at 2.5.
    for (const AnimationClipEvent* event : state->clip->EventsBetween(
             state->lastTime + state->clipStart, state->time + state->clipStart, ModeOf(*state))) {
      Guard(*this, [&] { GetGameObject().SendMessage(event->functionName, event->parameter); });
    }
  }
  // Comes after posing and events, because a stopped state has no weight and is skipped by both;
  // its last step would be lost.
  for (const auto& state : states) {
    if (!state->enabled) continue;
    if (HasFinished(*state) || (state->stopAtZero && state->weight <= 0)) StopState(*state);
  }
  StartQueued();
}

void LegacyAnimation::StartQueued() {
  // A looping state never finishes by itself, so the queue waits until it is stopped or faded out.
  if (queue.empty() || IsPlaying()) return;
  // A copy, since erasing the entry would destroy the name needed below.
  const Queued next = queue.front();
  queue.erase(queue.begin());
  if (LegacyAnimationState* state = GetState(next.name)) state->time = 0;
  CrossFade(next.name, next.fadeLength, next.mode);
}

void LegacyAnimation::Sample() {
  // Higher layers first: each takes its share of what the ones above have left.
  std::map<int, std::vector<const LegacyAnimationState*>, std::greater<>> byLayer;
  for (const auto& state : states) {
    if (state->enabled && state->clip && state->weight > 0) byLayer[state->layer].push_back(state.get());
  }
  std::vector<PoseLayer> fromTop;
  std::vector<PoseLayer> additive;
  float left = 1;
  for (const auto& [layer, members] : byLayer) {
    PoseLayer whole{left, {}, false, {}};
    float used = 0;
    for (const LegacyAnimationState* state : members) {
      const ClipSample sample{state->clip.Get(), state->time,      state->weight,
                              ModeOf(*state),    state->clipStart, state->clipEnd};
      if (state->blendMode == AnimationBlendMode::Additive) {
        // Takes no share from the layers below and is applied after all blended ones.
        additive.push_back({1, state->mixing, true, {sample}});
      } else if (!state->mixing.empty()) {
        // Covers only some transforms, so it does not count towards `used`, and lower layers keep
        // their share for the rest.
        fromTop.push_back({left, state->mixing, false, {sample}});
      } else {
        whole.clips.push_back(sample);
        used += state->weight;
      }
    }
    if (!whole.clips.empty()) fromTop.push_back(std::move(whole));
    // A top layer using 0.25 leaves 0.75; a next one using 0.5 leaves 0.375. Weights adding up to
    // 1 or more leave nothing.
    left *= std::max(0.0f, 1 - used);
  }
  // The sampler goes from the bottom up, so the top layers come last.
  std::vector<PoseLayer> layers(fromTop.rbegin(), fromTop.rend());
  layers.insert(layers.end(), additive.begin(), additive.end());
  sampler.Sample(GetTransform(), layers);
}

}  // namespace engine
