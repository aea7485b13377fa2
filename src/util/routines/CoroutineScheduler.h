#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Collections.h"
#include "base/Errors.h"
#include "engine/math/AnimationCurve.h"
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

  /// The list that a walk reads as it goes: a change made during a pause shows in the next step, and a list
  /// that shrinks below the count of the start ends the walk with `RangeError` and no completion.
  template <class T>
  using WalkItems = std::shared_ptr<std::vector<T>>;
  using PauseCurve = std::shared_ptr<const AnimationCurve>;

  /// Calls the action for each item, `seconds` apart, and then `onDone`, which may be empty. The walk runs
  /// on the scheduler, so it ends without completion when the scheduler goes.
  template <class T>
  static Coroutine ForEachDelayed(WalkItems<T> items, Callback<T> action, float seconds,
                                  Callback<> onDone = {}) {
    return Instance()->StartDelayedWalk(std::move(items), std::move(action), seconds, std::move(onDone));
  }
  /// The pause after item i of n lasts curve(i / n) x scale seconds.
  template <class T>
  static Coroutine ForEachPaced(WalkItems<T> items, Callback<T> action, PauseCurve curve, float scale,
                                Callback<> onDone = {}) {
    return Instance()->StartPacedWalk(std::move(items), std::move(action), std::move(curve), scale,
                                      std::move(onDone));
  }

  template <class T>
  Coroutine StartDelayedWalk(WalkItems<T> items, Callback<T> action, float seconds, Callback<> onDone = {}) {
    return StartCoroutine(
        MakeDelayedRoutine(std::move(items), std::move(action), seconds, std::move(onDone)));
  }
  template <class T>
  Coroutine StartPacedWalk(WalkItems<T> items, Callback<T> action, PauseCurve curve, float scale,
                           Callback<> onDone = {}) {
    return StartCoroutine(
        MakePacedRoutine(std::move(items), std::move(action), std::move(curve), scale, std::move(onDone)));
  }

  /// The walks, not yet started. An empty action, list or curve ends the walk with `NullError`.
  template <class T>
  Routine MakeDelayedRoutine(WalkItems<T> items, Callback<T> action, float seconds, Callback<> onDone) {
    const int count = base::Count(RequireWalked(items));
    for (int index = 0; index < count; ++index) {
      CallItem(action, base::At(*items, index));
      if (index < count - 1) co_await WaitForSeconds(seconds);
    }
    onDone();
  }
  template <class T>
  Routine MakePacedRoutine(WalkItems<T> items, Callback<T> action, PauseCurve curve, float scale,
                           Callback<> onDone) {
    const int count = base::Count(RequireWalked(items));
    for (int index = 0; index < count; ++index) {
      if (!curve) throw NullError("A paced walk needs a curve");
      const float pause = curve->Evaluate(static_cast<float>(index) / static_cast<float>(count)) * scale;
      CallItem(action, base::At(*items, index));
      if (index < count - 1) co_await WaitForSeconds(pause);
    }
    onDone();
  }

 private:
  /// The work answers whether another pass is due.
  using Work = std::function<bool()>;

  static Coroutine StartChain(Interval interval, Work work);

  template <class T>
  static const std::vector<T>& RequireWalked(const WalkItems<T>& items) {
    if (!items) throw NullError("A walk needs a list");
    return *items;
  }
  template <class T>
  static void CallItem(const Callback<T>& action, T item) {
    if (!action) throw NullError("A walk needs an action");
    action(std::move(item));
  }
  Routine Pass(Interval interval, Work work);
};

}  // namespace util
