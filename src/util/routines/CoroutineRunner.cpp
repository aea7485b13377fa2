/*
 * Starts routines on the shared runner or on a given behaviour, with an optional wait before or
 * callback after them. Run wraps its routine in RunThenCall, which starts it as a coroutine of its
 * own and awaits that; the returned handle is the wrapper's.
 */
#include "util/routines/CoroutineRunner.h"

#include <utility>

#include "base/Errors.h"

namespace util {

Coroutine CoroutineRunner::Run(Routine routine, Callback<> onDone) {
  CoroutineRunner& runner = *Instance();
  return runner.StartCoroutine(runner.RunThenCall(std::move(routine), std::move(onDone)));
}

Routine CoroutineRunner::RunAndWait(Routine routine, Callback<> onDone) {
  co_await Run(std::move(routine), std::move(onDone));
}

Routine CoroutineRunner::RunThenCall(Routine routine, Callback<> onDone) {
  if (!routine) throw ArgumentError("There is no routine to run");
  co_await StartCoroutine(std::move(routine));
  // An empty callback needs no check, as calling one does nothing; Run's default relies on that.
  onDone();
}

namespace CoroutineShortcuts {
namespace {

Routine AfterWait(Routine routine, float seconds) {
  co_await WaitForSeconds(seconds);
  // Awaited in place rather than started apart, so one handle covers both the wait and the
  // routine.
  co_await std::move(routine);
}

}  // namespace

Routine WaitRoutine(float seconds) { co_await WaitForSeconds(seconds); }

Routine DelayedCallRoutine(Callback<> action, float seconds) {
  co_await WaitForSeconds(seconds);
  action();
}

Coroutine StartRoutine(Behaviour& host, Routine routine) { return host.StartCoroutine(std::move(routine)); }

Coroutine StartAfterWait(Behaviour& host, Routine routine, float seconds) {
  return host.StartCoroutine(AfterWait(std::move(routine), seconds));
}

Coroutine StartDelayedCall(Behaviour& host, Callback<> action, float seconds) {
  return host.StartCoroutine(DelayedCallRoutine(std::move(action), seconds));
}

}  // namespace CoroutineShortcuts
}  // namespace util
