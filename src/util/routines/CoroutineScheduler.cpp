/*
 * Runs callbacks as a chain of passes, each a coroutine that waits, does its work and may start
 * its successor. The public functions pack their callbacks into a work function that answers
 * whether another pass is due, and StartChain hands it to the first Pass on the shared instance.
 * Counters live inside that function and move with it from pass to pass.
 */
#include "util/routines/CoroutineScheduler.h"

#include <utility>

#include "base/Errors.h"

namespace util {
namespace {

template <class Result>
Result CallRequired(const Delegate<Result()>& callback) {
  if (!callback) throw NullError("A scheduled callback is empty");
  return callback();
}

bool AnyOwnerGone(const auto&... callbacks) { return (callbacks.IsOwnerGone() || ...); }

}  // namespace

Coroutine CoroutineScheduler::Repeat(Callback<> callback, float interval, int count) {
  if (count == 0) return {};
  return StartChain(interval, [callback, count]() mutable {
    CallRequired(callback);
    // A count of 3 falls to 2, 1 and 0, so the third call is the last; a negative count is not
    // decremented.
    return (count < 0 || --count > 0) && !AnyOwnerGone(callback);
  });
}

Coroutine CoroutineScheduler::EveryFrames(Callback<> callback, int period) {
  return StartChain({}, [callback, period, framesLeft = period]() mutable {
    // The countdown starts at the period: with 3, the call comes on the third frame and then on
    // every third one.
    if (period > 0 && --framesLeft == 0) {
      CallRequired(callback);
      framesLeft = period;
    }
    return !AnyOwnerGone(callback);
  });
}

Coroutine CoroutineScheduler::RepeatUntil(Callback<> callback, Condition stop, Interval interval) {
  return RepeatWhen([] { return true; }, callback, stop, interval);
}

Coroutine CoroutineScheduler::RepeatWhen(Condition condition, Callback<> action, Condition stop,
                                         Interval interval) {
  return StartChain(interval, [condition, action, stop] {
    if (CallRequired(condition)) CallRequired(action);
    // An empty stop answers false, so it needs no CallRequired and the chain goes on.
    return !stop() && !AnyOwnerGone(condition, action, stop);
  });
}

Coroutine CoroutineScheduler::WaitUntil(Condition condition, Callback<> action, Interval interval) {
  return StartChain(interval, [condition, action] {
    if (!CallRequired(condition)) return !AnyOwnerGone(condition, action);
    CallRequired(action);
    return false;
  });
}

Coroutine CoroutineScheduler::StartChain(Interval interval, Work work) {
  CoroutineScheduler& scheduler = *Instance();
  return scheduler.StartCoroutine(scheduler.Pass(interval, std::move(work)));
}

Routine CoroutineScheduler::Pass(Interval interval, Work work) {
  if (interval) {
    co_await WaitForSeconds(*interval);
  } else {
    co_await NextFrame();
  }
  if (work()) StartCoroutine(Pass(interval, std::move(work)));
}

}  // namespace util
