/*
 * Advances the entries on each track through time, raises their notifications and poses the
 * skeleton from them. `Update` moves the clocks and stops at each event, end of run or hand-over;
 * `Apply` reads the resulting times, lays the tracks over the setup pose in order and fades from
 * the earlier pose. Both rely on `MakeCurrent`, the one place that puts an entry on a track and
 * restarts the fade. Handlers run in the middle of `Update` and may change the tracks, so the code
 * there holds no iterators across them.
 */
#include "engine/skeleton/AnimationState.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "base/Errors.h"
#include "engine/scene/Guard.h"

namespace engine {

using base::Shared;

namespace {

// Later than any step can reach, so it loses every `std::min` against a real time.
constexpr double kNever = std::numeric_limits<double>::infinity();

BonePose Between(const BonePose& from, const BonePose& to, float t) {
  return {Vector2::Lerp(from.position, to.position, t), Mathf::LerpAngle(from.rotation, to.rotation, t),
          Vector2::Lerp(from.scale, to.scale, t)};
}

}  // namespace

TrackEntry::TrackEntry(int trackIndex, Shared<const Animation> animation, bool loop)
    : trackIndex(trackIndex), animation(std::move(animation)), loop(loop) {
  // The parameter of the same name has been moved from, hence `this->`.
  if (!this->animation) throw base::ArgumentError("A track cannot play a null animation");
  if (trackIndex < 0) throw base::RangeError(fmt::format("There is no animation track {}", trackIndex));
}

void TrackEntry::SetTrackTime(float seconds) {
  time = seconds;
  completedRuns = Repeats() ? static_cast<int>(time / animation->duration) : 0;
  // Events are in order, so the count is the index of the next one due. Looping over 2 s, a jump
  // to 5 gives two completed runs and a start at 4; an event at 0.5 is behind, one at exactly 1 is
  // still due.
  nextEventIndex = std::ranges::count_if(
      animation->events, [this](const AnimationEvent& event) { return RunStart() + event.time < time; });
}

double TrackEntry::NextNoticeTime() const {
  if (IsOver()) return kNever;
  const auto& events = animation->events;
  return nextEventIndex < events.size() ? RunStart() + events[nextEventIndex].time : RunEnd();
}

float TrackEntry::AnimationTime() const {
  // A single run that is over stays on its last pose, because its time grows on past the duration.
  return std::min(static_cast<float>(Repeats() ? time - RunStart() : time), animation->duration);
}

Shared<TrackEntry> AnimationState::SetAnimation(int trackIndex, std::string_view name, bool loop) {
  return SetAnimation(trackIndex, Require(name), loop);
}

Shared<TrackEntry> AnimationState::SetAnimation(int trackIndex, Shared<const Animation> animation,
                                                bool loop) {
  // The constructor throws on a null animation or a negative track before anything here changes.
  const auto entry = base::MakeShared<TrackEntry>(trackIndex, std::move(animation), loop);
  MakeCurrent(entry);
  return entry;
}

Shared<TrackEntry> AnimationState::AddAnimation(int trackIndex, std::string_view name, bool loop,
                                                float delay) {
  return AddAnimation(trackIndex, Require(name), loop, delay);
}

Shared<TrackEntry> AnimationState::AddAnimation(int trackIndex, Shared<const Animation> animation, bool loop,
                                                float delay) {
  Shared<TrackEntry> last = GetCurrent(trackIndex);
  if (!last) return SetAnimation(trackIndex, std::move(animation), loop);

  while (last->next) last = last->next;
  last->next = base::MakeShared<TrackEntry>(trackIndex, std::move(animation), loop);
  // Counted on the track time of the entry before. A 2 s loop in its second run hands over at 4; a
  // single run that is already over hands over at its present time, in the next `Update`.
  last->handOverTime = delay > 0 ? delay : last->IsOver() ? last->time : last->RunEnd();
  return last->next;
}

Shared<TrackEntry> AnimationState::GetCurrent(int trackIndex) const {
  return trackIndex >= 0 && trackIndex < std::ssize(tracks) ? tracks[trackIndex] : nullptr;
}

void AnimationState::ClearTrack(int trackIndex) {
  // The slot is emptied, not erased, so the other tracks keep their indices.
  if (GetCurrent(trackIndex)) tracks[trackIndex] = nullptr;
}

void AnimationState::Update(float deltaTime) {
  // A negative time scale pauses instead of running backwards, which `AdvanceTrack` could not
  // follow.
  const float step = std::max(deltaTime * timeScale, 0.f);
  mix.elapsed += step;
  // By index, since a handler may make `tracks` grow and move its storage.
  for (int index = 0; index < std::ssize(tracks); ++index) AdvanceTrack(index, step);
}

void AnimationState::Apply(Skeleton& skeleton) {
  if (std::ranges::none_of(tracks, [](const auto& entry) { return static_cast<bool>(entry); })) return;

  const bool mixing = mix.elapsed < mix.duration;
  // `MakeCurrent` has no skeleton at hand, so the old pose is taken here, before the reset below
  // wipes it.
  if (mixing && mix.from.empty()) {
    for (const Bone& bone : skeleton.Bones()) mix.from.push_back(bone.pose);
  }

  skeleton.SetToSetupPose();
  for (const auto& entry : tracks) {
    if (!entry) continue;
    // `AnimationTime` has already wrapped the time. Looping again would turn the full duration
    // into 0 and show the first pose at the end of a run. Events are left to `Update`.
    entry->animation->Apply(skeleton, 0, entry->AnimationTime(), false, nullptr, 1, MixBlend::First,
                            MixDirection::In);
  }

  if (!mixing) return;
  for (int index = 0; index < std::ssize(mix.from); ++index) {
    BonePose& pose = skeleton.GetBone(index).pose;
    // Only bones fade; slot colours and attachments switch at once. While mixing, `elapsed` is
    // below `duration`, so the divisor is above zero.
    pose = Between(mix.from[index], pose, mix.elapsed / mix.duration);
  }
}

Shared<const Animation> AnimationState::Require(std::string_view name) const {
  if (auto animation = data->FindAnimation(name)) return animation;
  throw base::ArgumentError(fmt::format("The skeleton {} has no animation \"{}\"", data->name, name));
}

void AnimationState::MakeCurrent(Shared<TrackEntry> entry) {
  const int index = entry->trackIndex;
  if (index >= std::ssize(tracks)) tracks.resize(index + 1);
  // All tracks share one fade, so a change on any of them restarts it. An empty `from` asks the
  // next `Apply` to capture a pose; a track that was empty starts without a fade.
  mix = {.duration = tracks[index] ? entry->animation->mixDuration : 0};
  tracks[index] = std::move(entry);
}

// Goes from one notable moment to the next, because each handler may change what follows.
void AnimationState::AdvanceTrack(int trackIndex, double step) {
  // The local reference keeps the entry alive while a handler or `MakeCurrent` takes it off the
  // track.
  while (const Shared<TrackEntry> entry = tracks[trackIndex]) {
    const double noticeTime = entry->NextNoticeTime();
    // A hand-over whose time has already passed happens now; the clock does not go back.
    const double moment =
        std::max(entry->time, std::min(noticeTime, entry->next ? entry->handOverTime : kNever));
    if (moment > entry->time + step) {
      entry->time += step;
      return;
    }
    // What is left of the step carries on, also into the next entry. A 1 s loop at 0.8 with a step
    // of 0.5 completes at 1, keeps 0.3 and ends at 1.3.
    step = std::max(step - (moment - entry->time), 0.0);
    entry->time = moment;

    // What is due at the very start of another loop no longer belongs to an entry that hands over now.
    const bool handsOver = entry->next && entry->handOverTime <= moment;
    const bool startsAgain = entry->IsComplete() && moment == entry->RunStart();
    // A notice later than `moment` means that the hand-over came first. On a tie the notice goes
    // first, so a loop handing over at its end still raises `complete`.
    if (noticeTime > moment || (handsOver && startsAgain)) {
      MakeCurrent(entry->next);
    } else {
      RaiseNextNotice(*entry);
      // A handler replaced or cleared the entry, and the rest of the step is dropped.
      if (tracks[trackIndex] != entry) return;
    }
  }
}

// A failing handler costs no one else a notification: a battle may be waiting for it.
void AnimationState::RaiseNextNotice(TrackEntry& entry) {
  const auto& events = entry.animation->events;
  if (entry.nextEventIndex < events.size()) {
    RaiseGuarded(event, entry, events[entry.nextEventIndex++]);
  } else {
    // The counters move before the handlers run, so these see `IsComplete` as true and a
    // `SetTrackTime` of theirs is not overwritten.
    entry.nextEventIndex = 0;
    ++entry.completedRuns;
    RaiseGuarded(complete, entry);
  }
}

}  // namespace engine
