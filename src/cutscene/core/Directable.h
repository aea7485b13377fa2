#pragma once

#include <string>
#include <vector>

#include "cutscene/Cutscene.h"

namespace cutscene {

/// What groups, tracks and clips see of the cutscene that plays them.
class ICutscene {
 public:
  virtual ~ICutscene() = default;

  /// The cutscene's own object.
  virtual GameObject& Context() const = 0;
  virtual float Length() const = 0;
  virtual float CurrentTime() const = 0;
  /// The time of the last finished sample.
  virtual float PreviousTime() const = 0;
  virtual float PlaybackSpeed() const = 0;
  virtual void SetPlaybackSpeed(float speed) = 0;
  /// While the timeline is being replayed up to where it stands, nothing may be captured, made or sent.
  virtual bool IsReSampling() const = 0;

  virtual void Pause() = 0;
  virtual void Seek(float time) = 0;
  /// A group or a track was switched on or off.
  virtual void DirectablesChanged() = 0;
  virtual void SendGlobalMessage(const std::string& message, const Value& value = {}) = 0;
};

/// Anything on the timeline: a group, a track of a group, or a clip of a track.
///
///   forward:   Enter, Update ... Update, Exit
///   backward:  ReverseEnter, Update ... Update, Reverse
///
/// A jump over the whole of it gives the same calls, with two updates.
class IDirectable {
 public:
  virtual ~IDirectable() = default;

  /// Null until `Validate`.
  virtual Ref<ICutscene> Cutscene() const = 0;
  /// Null for a group.
  virtual Ref<IDirectable> Parent() const = 0;
  virtual std::vector<Ref<IDirectable>> Children() const = 0;
  /// The object that it works on.
  virtual Ref<GameObject> Actor() const = 0;
  /// What it is shown and looked up by, which need not be the name of its object.
  virtual std::string DirectableName() const = 0;
  /// False keeps it and all below it out of playback.
  virtual bool IsActive() const = 0;
  virtual bool IsCollapsed() const = 0;
  virtual bool IsLocked() const = 0;

  /// Seconds on the cutscene's timeline.
  virtual float StartTime() const = 0;
  virtual float EndTime() const = 0;
  virtual float BlendIn() const { return 0; }
  virtual float BlendOut() const { return 0; }
  /// Whether it may overlap a neighbour of its class and blend with it.
  virtual bool CanCrossBlend() const { return false; }

  /// When the cutscene wakes, parents first.
  virtual void Validate(ICutscene& cutscene, Ref<IDirectable> parent) = 0;
  /// Before each play, if it is active. False keeps it and all below it out of that play.
  virtual bool Initialize() = 0;

  virtual void Enter() = 0;
  virtual void Exit() = 0;
  /// Both times count from `StartTime`. They are equal while the cutscene is paused.
  virtual void Update(float time, float previousTime) = 0;
  virtual void ReverseEnter() = 0;
  /// The time went back before the start: undoes what `Enter` began.
  virtual void Reverse() = 0;

  /// The time left an end of the timeline. This, `TimelineExited` and `CutsceneDestroyed` reach the inactive
  /// too.
  virtual void TimelineEntered() {}
  /// Every sample, inside its range or not, with the cutscene's own times.
  virtual void TimelineSampled(float /*time*/, float /*previousTime*/) {}
  virtual void TimelineExited() {}
  virtual void CutsceneDestroyed() {}
};

/// A directable whose label `CutscenePlayer::GetDirectableLabels` reports.
class ILabeledDirectable {
 public:
  virtual ~ILabeledDirectable() = default;
  virtual std::string Label() const = 0;
};

/// A directable that is a component. It lies under an inactive object, so the player alone drives it.
class DirectableBehaviour : public Behaviour, public IDirectable {
 public:
  void Update(float time, float previousTime) override = 0;

 private:
  void Update() final {}
};

/// What tracks and clips share: they take cutscene, actor and flags from their parent, and their kinds
/// override the hooks.
class ChildDirectable : public DirectableBehaviour {
 public:
  Ref<ICutscene> Cutscene() const final { return parent ? parent->Cutscene() : nullptr; }
  Ref<IDirectable> Parent() const final { return parent; }
  Ref<GameObject> Actor() const override { return parent ? parent->Actor() : nullptr; }
  bool IsCollapsed() const final { return parent && parent->IsCollapsed(); }

  // A kind that has no such time of its own ignores the write.
  virtual void SetStartTime(float /*value*/) {}
  virtual void SetEndTime(float /*value*/) {}
  virtual void SetBlendIn(float /*value*/) {}
  virtual void SetBlendOut(float /*value*/) {}

  /// A line that tells an author what it does.
  virtual std::string Info() const { return {}; }

  bool Initialize() final { return OnInitialize(); }
  void Exit() final { OnExit(); }
  void ReverseEnter() final { OnReverseEnter(); }
  void TimelineEntered() final { OnTimelineEntered(); }
  void TimelineSampled(float time, float previousTime) final { OnTimelineSampled(time, previousTime); }
  void TimelineExited() final { OnTimelineExited(); }
  void CutsceneDestroyed() final { OnCutsceneDestroyed(); }

 protected:
  /// It was made in code and attached to its parent.
  virtual void OnCreate() {}
  virtual void OnAfterValidate() {}
  virtual bool OnInitialize() { return true; }
  virtual void OnEnter() {}
  /// Local times. Override this one or the next.
  virtual void OnUpdate(float time, float /*previousTime*/) { OnUpdate(time); }
  virtual void OnUpdate(float /*time*/) {}
  virtual void OnExit() {}
  virtual void OnReverseEnter() {}
  virtual void OnReverse() {}
  virtual void OnTimelineEntered() {}
  virtual void OnTimelineSampled(float /*time*/, float /*previousTime*/) {}
  virtual void OnTimelineExited() {}
  virtual void OnCutsceneDestroyed() {}

  Ref<IDirectable> parent;
};

/// Those of the list that have not been destroyed.
template <class T>
std::vector<Ref<IDirectable>> LivingDirectables(const std::vector<Ref<T>>& list) {
  std::vector<Ref<IDirectable>> living;
  for (const Ref<T>& directable : list) {
    if (directable) living.push_back(directable);
  }
  return living;
}

}  // namespace cutscene
