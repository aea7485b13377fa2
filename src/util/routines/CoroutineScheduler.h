#pragma once

#include <functional>
#include <optional>

#include "util/Singletons.h"

namespace util {

/// Delayed, repeated and conditional callbacks, in scaled time. Each pass waits first; without an interval it
/// waits one frame. A handle stands for the first pass only, so stopping it later changes nothing. A chain
/// also ends when the owner of one of its callbacks has gone.
class CoroutineScheduler : public MonoSingleton<CoroutineScheduler> {
 public:
  using Condition = Delegate<bool()>;
  using Interval = std::optional<float>;

  /// A negative count never ends; a count of 0 starts nothing.
  static Coroutine Repeat(Callback<> callback, float interval, int count);
  static Coroutine RepeatForever(Callback<> callback, float interval) {
    return Repeat(callback, interval, -1);
  }
  static Coroutine Delay(Callback<> callback, float seconds) { return Repeat(callback, seconds, 1); }
  static Coroutine EveryFrames(Callback<> callback, int period);

  /// `stop`, which may be empty, is asked at the end of each pass.
  static Coroutine RepeatUntil(Callback<> callback, Condition stop, Interval interval = {});
  static Coroutine RepeatWhen(Condition condition, Callback<> action, Condition stop, Interval interval = {});
  /// Runs the action once, in the first pass in which the condition holds.
  static Coroutine WaitUntil(Condition condition, Callback<> action, Interval interval = {});

  static void Stop(const Coroutine& handle) { handle.Stop(); }

 private:
  /// The work answers whether another pass is due.
  using Work = std::function<bool()>;

  static Coroutine StartChain(Interval interval, Work work);
  Routine Pass(Interval interval, Work work);
};

}  // namespace util
