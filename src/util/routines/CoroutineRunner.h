#pragma once

#include "util/Singletons.h"

namespace util {

/// Hosts the routines of code that is no behaviour, or that must outlive its scene.
class CoroutineRunner : public MonoSingleton<CoroutineRunner> {
 public:
  /// Starts the routine and calls `onDone` after it. The handle stands for the wait, not for the work:
  /// stopping it drops `onDone`, and the routine runs on.
  static Coroutine Run(Routine routine, Callback<> onDone = {});
  static void Stop(const Coroutine& handle) { handle.Stop(); }
  /// For a caller that awaits both the routine and `onDone`.
  static Routine RunAndWait(Routine routine, Callback<> onDone = {});

 private:
  Routine RunThenCall(Routine routine, Callback<> onDone);
};

namespace CoroutineShortcuts {

Routine WaitRoutine(float seconds);
Routine DelayedCallRoutine(Callback<> action, float seconds);

Coroutine StartRoutine(Behaviour& host, Routine routine);
Coroutine StartAfterWait(Behaviour& host, Routine routine, float seconds);
Coroutine StartDelayedCall(Behaviour& host, Callback<> action, float seconds);

}  // namespace CoroutineShortcuts
}  // namespace util
