/*
 * Samples key timelines and writes the result into a skeleton's bones and slots. `Apply` first
 * gathers the events passed between two times, then brings the time down to a moment within one
 * run and hands each timeline to `PoseBone` or `PoseSlot`. Both look the moment up through
 * `KeyAfter`, which needs keys in order of time, and neither touches a part whose key list is
 * empty. Only the bones' local poses change here, so their world transforms are stale afterwards.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

template <class T>
auto KeyAfter(const AnimationKeys<T>& keys, float time) {
  // A key exactly at `time` counts as passed, so its value already holds at that moment.
  return std::ranges::upper_bound(keys, time, {}, &AnimationKey<T>::time);
}

template <class T>
T Between(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
T Sample(const AnimationKeys<T>& keys, float time) {
  const auto next = KeyAfter(keys, time);
  // Callers rule out an empty list: there `begin()` equals `end()` and this would read past it.
  if (next == keys.begin()) return next->value;
  const AnimationKey<T>& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  // The easing belongs to the key being approached. With keys at 1 s and 3 s, time 2 gives 0.5,
  // which the second key's ease then bends.
  return Between(last.value, next->value, Eased(next->ease, Mathf::InverseLerp(last.time, next->time, time)));
}

void PoseBone(const BoneTimeline& timeline, Bone& bone, float time, float weight, MixBlend blend) {
  const BonePose& setup = bone.data->setup;
  const BonePose from = blend == MixBlend::Setup ? setup : bone.pose;
  if (!timeline.move.empty()) {
    bone.pose.position = Between(from.position, setup.position + Sample(timeline.move, time), weight);
  }
  if (!timeline.rotate.empty()) {
    // Plain numbers are mixed, not the shorter way round: halfway from 350 to 10 is 180.
    bone.pose.rotation = Between(from.rotation, setup.rotation + Sample(timeline.rotate, time), weight);
  }
  if (!timeline.scale.empty()) {
    bone.pose.scale = Between(from.scale, Vector2::Scale(setup.scale, Sample(timeline.scale, time)), weight);
  }
}

void PoseSlot(const SlotTimeline& timeline, Slot& slot, float time, float weight, MixBlend blend,
              MixDirection direction) {
  if (!timeline.color.empty()) {
    const Color from = blend == MixBlend::Setup ? slot.data->color : slot.color;
    slot.color = Between(from, Sample(timeline.color, time), weight);
  }
  // Names cannot be mixed, so the switch ignores `weight`.
  if (!timeline.attachment.empty() && direction == MixDirection::In) {
    const auto next = KeyAfter(timeline.attachment, time);
    slot.attachmentName =
        next == timeline.attachment.begin() ? slot.data->attachmentName : std::prev(next)->value;
  }
}

void CollectEvents(const Animation& animation, float after, float upTo, std::vector<AnimationEvent>& passed) {
  for (const AnimationEvent& event : animation.events) {
    // Open at the start and closed at the end, so steps that meet at an event report it once. An
    // event at 0 needs a negative `after`.
    if (event.time > after && event.time <= upTo) passed.push_back(event);
  }
}

}  // namespace

void Animation::Apply(Skeleton& skeleton, float lastTime, float time, bool loop,
                      std::vector<AnimationEvent>* passedEvents, float weight, MixBlend blend,
                      MixDirection direction) const {
  const bool wraps = loop && duration > 0;
  if (passedEvents) {
    const int firstCycle = wraps ? static_cast<int>(std::max(lastTime, 0.f) / duration) : 0;
    const int lastCycle = wraps ? static_cast<int>(time / duration) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
      const float start = static_cast<float>(cycle) * duration;
      // The window is shifted into each run's own time. With duration 2, from 1.5 to 4.5, runs 0
      // to 2 see (1.5, 4.5], (-0.5, 2.5] and (-2.5, 0.5], so an event at 0.25 is reported twice.
      CollectEvents(*this, lastTime - start, time - start, *passedEvents);
    }
  }

  const float moment = wraps ? std::fmod(time, duration) : time;
  for (const BoneTimeline& timeline : bones) {
    PoseBone(timeline, skeleton.GetBone(timeline.boneIndex), moment, weight, blend);
  }
  for (const SlotTimeline& timeline : slots) {
    PoseSlot(timeline, skeleton.GetSlot(timeline.slotIndex), moment, weight, blend, direction);
  }
}

}  // namespace engine
