#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "engine/scene/Routine.h"

namespace engine {

class Behaviour;

/// Resumes routines and makes delayed calls, each in the order they were started. Game code reaches it
/// through `Behaviour`.
class Scheduler {
 public:
  Coroutine Add(Behaviour& host, Routine routine);
  /// Runs an added routine to its first wait.
  void Begin(const Coroutine& coroutine);

  void ResumeDue();
  void ResumeEndOfFrame();

  void Invoke(Behaviour& host, Callback<> callback, float seconds, float interval = 0);
  void CancelInvoke(const Behaviour& host, const Callback<>& callback);
  bool IsInvoking(const Behaviour& host, const Callback<>& callback) const;
  void RunDueCalls();

 private:
  struct DelayedCall {
    Ref<Behaviour> host;
    Callback<> callback;
    double time;
    int earliestFrame;
    /// Above 0 for a call that repeats.
    float interval;

    bool Matches(const Behaviour& asker, const Callback<>& wanted) const;
  };

  void Resume(bool atEndOfFrame);

  std::vector<std::shared_ptr<detail::RoutineRun>> runs;
  /// One that was made or cancelled has no host.
  std::vector<DelayedCall> calls;
};

}  // namespace engine
