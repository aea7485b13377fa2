/*
 * Runs routines and delayed calls on behalf of their host behaviours. A started routine is a chain
 * linked through `nested`, and `Step` resumes its innermost live member until one begins a wait.
 * `Resume` makes one pass for ordinary waits and another for the end of the frame, after which
 * ended runs are dropped. Delayed calls have their own list, walked by `RunDueCalls`. Game code
 * may add or cancel entries during a walk, so cancelling just marks them and the lists are trimmed
 * afterwards.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Sixty steps of 1/60 make a second, whichever way the floats round.
bool HasCome(double now, double due) { return now >= due - 1e-6; }

}  // namespace

namespace detail {

/// A started routine, with the chain of routines that it awaits.
struct RoutineRun {
  Ref<Behaviour> host;
  Routine root;
  // Set while the routine or its condition may be on the call stack, when its frames must not be
  // destroyed.
  bool stepping = false;
  bool stopped = false;

  bool IsRunning() const { return root && !stopped; }

  void Stop() {
    stopped = true;
    // A routine that stops itself is still executing in its frame, so the clearing is left to
    // `Step`, once control is back there.
    if (!stepping) root = {};
  }

  void Step() {
    stepping = true;
    while (IsRunning()) {
      RoutinePromise& next = Innermost();
      if (next.IsOver()) {
        stopped = true;
      } else {
        next.frame.resume();
        // Only a real wait leaves the loop. If the resumed routine awaits another, that one starts
        // at once; if it has finished, the next turn resumes its caller, all in the same frame.
        if (!next.nested && !next.frame.done()) break;
      }
    }
    stepping = false;
    if (!stopped || !root) return;
    // Comes before `root` is cleared, because `Report` reads the owner from its promise.
    if (const std::exception_ptr failure = root.promise->failure) Report(failure);
    root = {};
  }

  void StepIfDue(bool atEndOfFrame) {
    if (!IsRunning()) return;
    // The host's end is the routine's end, even if the routine belongs to another object that is
    // still there.
    if (!host) return Stop();
    // A condition is game code too, and may stop the routine that it lives in.
    stepping = true;
    bool due = false;
    try {
      due = IsDue(atEndOfFrame);
    } catch (...) {
      Report(std::current_exception());
      stopped = true;
    }
    stepping = false;
    // A condition that threw or stopped its routine also leads to `Step`, which then skips its
    // loop and does the clearing that was put off.
    if (due || stopped) Step();
  }

 private:
  RoutinePromise& Innermost() const { return detail::Innermost(root); }

  bool IsDue(bool atEndOfFrame) const {
    RoutinePromise& waiter = Innermost();
    if (waiter.IsOver() || waiter.nested) return true;  // An owner has gone.

    const Wait& wait = waiter.wait;
    // This test and the next come before the condition, which is therefore not asked in the frame
    // in which the wait began, nor in the end-of-frame pass.
    if (Time::FrameCount() < wait.earliestFrame) return false;
    if (atEndOfFrame != (wait.kind == Wait::Kind::EndOfFrame)) return false;
    switch (wait.kind) {
      case Wait::Kind::Scaled: return HasCome(Time::Now(), wait.until);
      case Wait::Kind::Unscaled: return HasCome(Time::UnscaledTime(), wait.until);
      case Wait::Kind::Condition: return wait.condition();
      default: return true;
    }
  }

  void Report(const std::exception_ptr& failure) const {
    try {
      std::rethrow_exception(failure);
    } catch (...) {
      const Tracked* owner = root.promise->owner.Target();
      // A living owner is named first; the host stands in for a routine without one.
      ReportFailure(owner ? owner : host.Get());
    }
  }
};

std::suspend_always RoutinePromise::Begin(Wait::Kind kind, float seconds) {
  const bool endsThisFrame =
      kind == Wait::Kind::EndOfFrame && World::Current().Step() < FrameStep::EndOfFrame;
  wait.kind = kind;
  // In frame 10, a wait for the end of the frame may end in frame 10 if that step is still ahead.
  // Other waits, and one begun too late, have to reach frame 11.
  wait.earliestFrame = Time::FrameCount() + (endsThisFrame ? 0 : 1);
  wait.until = (kind == Wait::Kind::Unscaled ? Time::UnscaledTime() : Time::Now()) + seconds;
  wait.condition = nullptr;
  return {};
}

std::suspend_always RoutinePromise::BeginPolling(std::function<bool()> condition) {
  // Has to come first, since it clears the condition that the next line stores.
  Begin(Wait::Kind::Condition);
  wait.condition = std::move(condition);
  return {};
}

RoutinePromise& Innermost(const Routine& root) {
  // A caller whose owner is gone counts as over and stops the descent, so the routines it awaits
  // are not resumed either.
  RoutinePromise* level = root.promise;
  while (!level->IsOver() && level->nested && !level->nested.promise->IsOver()) level = level->nested.promise;
  return *level;
}

RoutinePromise::NestedAwaiter RoutinePromise::await_transform(Routine routine) {
  nested = std::move(routine);
  // Awaiting an empty routine amounts to waiting for the next frame.
  if (!nested) Begin(Wait::Kind::Frame);
  return {{}, *this};
}

void RoutinePromise::EndNested() {
  // Emptying `nested` lets the caller wait anew. The local then destroys the finished routine on
  // the way out, also when its failure is rethrown into the caller, which may catch it.
  const Routine finished = std::move(nested);
  if (finished && finished.promise->failure) std::rethrow_exception(finished.promise->failure);
}

}  // namespace detail

bool RoutineStepper::MoveNext() {
  while (root) {
    detail::RoutinePromise& next = detail::Innermost(root);
    if (next.IsOver()) {
      // Copied out first, as clearing `root` destroys the promise that holds it.
      const std::exception_ptr failure = root.promise->failure;
      root = {};
      if (failure) std::rethrow_exception(failure);
      return false;
    }
    next.frame.resume();
    if (!next.nested && !next.frame.done()) return true;
  }
  return false;
}

Routine::~Routine() {
  if (!promise) return;
  // Inside out, as a call stack unwinds.
  promise->nested = {};
  promise->frame.destroy();
}

bool Coroutine::IsRunning() const { return run && run->IsRunning(); }

void Coroutine::Stop() const {
  // A copy, since this handle may be among the locals that go.
  if (const auto stopping = run) stopping->Stop();
}

Coroutine Scheduler::Add(Behaviour& host, Routine routine) {
  // The list and the handle share the run, so a handle can still answer after the list has dropped
  // it.
  return Coroutine(runs.emplace_back(new detail::RoutineRun{host, std::move(routine)}));
}

void Scheduler::Begin(const Coroutine& coroutine) { coroutine.run->Step(); }

void Scheduler::Resume(bool atEndOfFrame) {
  // With the count taken beforehand, routines added during the pass are left for a later one.
  // Indexing stays valid when the list grows.
  for (size_t i = 0, count = runs.size(); i < count; ++i) runs[i]->StepIfDue(atEndOfFrame);
}

void Scheduler::ResumeDue() { Resume(false); }

void Scheduler::ResumeEndOfFrame() {
  Resume(true);
  std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

void Scheduler::Invoke(Behaviour& host, Callback<> callback, float seconds, float interval) {
  calls.push_back({host, std::move(callback), Time::Now() + seconds, Time::FrameCount() + 1, interval});
}

bool Scheduler::DelayedCall::Matches(const Behaviour& asker, const Callback<>& wanted) const {
  // An empty callback stands for all calls of the host.
  return host == asker && (!wanted || callback == wanted);
}

void Scheduler::CancelInvoke(const Behaviour& host, const Callback<>& callback) {
  for (DelayedCall& call : calls) {
    // Not erased here, since a callback may cancel calls while `RunDueCalls` is walking the list.
    if (call.Matches(host, callback)) call.host = nullptr;
  }
}

bool Scheduler::IsInvoking(const Behaviour& host, const Callback<>& callback) const {
  return std::ranges::any_of(calls, [&](const DelayedCall& call) { return call.Matches(host, callback); });
}

void Scheduler::RunDueCalls() {
  // Calls added by a callback are reached in this same walk, but their `earliestFrame` holds them
  // back until the next frame.
  for (size_t i = 0; i < calls.size(); ++i) {
    DelayedCall& call = calls[i];
    if (!call.host || Time::FrameCount() < call.earliestFrame || !HasCome(Time::Now(), call.time)) continue;
    // Copied because the callback may add calls, which can move the entry behind `call`.
    const Callback<> callback = call.callback;
    const Behaviour& host = *call.host;
    // Counts from the due time and not from now, so delays do not add up: with an interval of 0.5,
    // a call due at 2.0 but run at 2.1 is next due at 2.5.
    call.time += call.interval;
    // Settled before the callback runs, so that inside it `IsInvoking` no longer counts this
    // one-shot call.
    if (call.interval <= 0) call.host = nullptr;
    Guard(host, callback);
  }
  std::erase_if(calls, [](const DelayedCall& call) { return !call.host; });
}

}  // namespace engine
