#pragma once

#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// One playing of an animation on a track.
class TrackEntry {
 public:
  TrackEntry(int trackIndex, base::Shared<const Animation> animation, bool loop);

  const Animation& GetAnimation() const { return *animation; }
  bool Loop() const { return loop; }
  int TrackIndex() const { return trackIndex; }
  /// Seconds since it began. It keeps growing through loops, and after a single run has ended.
  float TrackTime() const { return static_cast<float>(time); }
  /// Jumps there, without the notifications in between.
  void SetTrackTime(float seconds);
  /// Whether it has reached its end at least once.
  bool IsComplete() const { return completedRuns > 0; }

 private:
  friend class AnimationState;

  bool Repeats() const { return loop && animation->duration > 0; }
  bool IsOver() const { return IsComplete() && !Repeats(); }
  double RunStart() const { return static_cast<double>(animation->duration) * completedRuns; }
  double RunEnd() const { return static_cast<double>(animation->duration) * (completedRuns + 1); }
  /// When the next event or the end of the run is due; never, once a single run is over.
  double NextNoticeTime() const;
  float AnimationTime() const;

  int trackIndex;
  base::Shared<const Animation> animation;
  bool loop;
  double time = 0;
  int completedRuns = 0;
  size_t nextEventIndex = 0;
  base::Shared<TrackEntry> next;
  /// The track time at which `next` takes over.
  double handOverTime = 0;
};

/// Plays animations on numbered tracks; higher tracks pose over lower ones.
///
/// Notifications come from `Update`, in order of time on each track, and a long step skips none. A handler
/// may set animations and remove itself; an animation that it sets begins with the next step.
class AnimationState {
 public:
  explicit AnimationState(base::Shared<const SkeletonData> data) : data(std::move(data)) {}

  /// At the end of every loop, once for a single run, and never for an entry that was replaced before.
  base::Event<TrackEntry&> complete;
  base::Event<TrackEntry&, const AnimationEvent&> event;

  const SkeletonData& Data() const { return *data; }
  float TimeScale() const { return timeScale; }
  void SetTimeScale(float value) { timeScale = value; }

  /// Replaces what the track plays and has queued. A single run stays current on its last pose.
  /// Throws `ArgumentError` for an unknown name.
  base::Shared<TrackEntry> SetAnimation(int trackIndex, std::string_view name, bool loop);
  base::Shared<TrackEntry> SetAnimation(int trackIndex, base::Shared<const Animation> animation, bool loop);

  /// Queues an animation. It begins `delay` seconds after the one before it began or, without a delay, when
  /// that one next completes. On an empty track it begins at once.
  base::Shared<TrackEntry> AddAnimation(int trackIndex, std::string_view name, bool loop, float delay = 0);
  base::Shared<TrackEntry> AddAnimation(int trackIndex, base::Shared<const Animation> animation, bool loop,
                                        float delay = 0);

  /// Null for an empty track.
  base::Shared<TrackEntry> GetCurrent(int trackIndex) const;
  void ClearTrack(int trackIndex);

  void Update(float deltaTime);
  /// Poses the skeleton. With all tracks empty it keeps the pose it has.
  void Apply(Skeleton& skeleton);

 private:
  /// The pose that was showing when an animation was replaced, which fades away.
  struct Mix {
    float duration = 0;
    float elapsed = 0;
    std::vector<BonePose> from;
  };

  base::Shared<const Animation> Require(std::string_view name) const;
  void MakeCurrent(base::Shared<TrackEntry> entry);
  void AdvanceTrack(int trackIndex, double step);
  void RaiseNextNotice(TrackEntry& entry);

  base::Shared<const SkeletonData> data;
  std::vector<base::Shared<TrackEntry>> tracks;
  float timeScale = 1;
  Mix mix;
};

}  // namespace engine
