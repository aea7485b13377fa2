/*
 * Provides a signal for threads and an event that can pass on what another raises. The signal
 * keeps its two flags under one mutex, and setting or closing it wakes the waiters to look at them
 * again. The event guards its handler list with a mutex but calls the handlers outside it; Follow
 * adds this event's Raise to the source and stores the callback with which Unfollow takes it off.
 */
#include "util/routines/WaitSignal.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "base/Errors.h"
#include "base/ScopeGuard.h"

namespace util {

void ThreadUtil::MemoryBarrier() { std::atomic_thread_fence(std::memory_order_seq_cst); }

bool ThreadUtil::Yield() {
  std::this_thread::yield();
  return true;
}

bool WaitSignal::Wait() { return Wait(kNoLimit); }

bool WaitSignal::Wait(int milliseconds) {
  if (milliseconds < kNoLimit) throw base::ArgumentError("A wait takes -1 or more milliseconds");
  std::unique_lock lock(mutex);
  RequireOpen();
  if (milliseconds == kNoLimit) {
    changed.wait(lock, [this] { return set || closed; });
  } else {
    changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return set || closed; });
  }
  // A close during the wait ends it too, so the check is repeated to throw instead of reporting a
  // result.
  RequireOpen();
  return set;
}

void WaitSignal::Set() {
  {
    const std::lock_guard lock(mutex);
    RequireOpen();
    set = true;
  }
  changed.notify_all();
}

void WaitSignal::Reset() {
  const std::lock_guard lock(mutex);
  RequireOpen();
  set = false;
}

void WaitSignal::Close() {
  {
    const std::lock_guard lock(mutex);
    closed = true;
  }
  // Without this, a thread waiting with no limit would sleep on after the close.
  changed.notify_all();
}

void WaitSignal::RequireOpen() const {
  if (closed) throw base::StateError("The signal is closed");
}

void RelayEvent::AddHandler(const Handler& handler) {
  const std::lock_guard lock(mutex);
  handlers.Add(handler);
}

void RelayEvent::RemoveHandler(const Handler& handler) {
  const std::lock_guard lock(mutex);
  handlers.Remove(handler);
}

void RelayEvent::Raise(Value sender, Value arguments) {
  Event<Value, Value> present;
  {
    const std::lock_guard lock(mutex);
    // Copied so that handlers run without the lock and may themselves add, remove or raise.
    present = handlers;
  }
  // The round's share of the list is let go under the lock too. A handler added or removed later edits the
  // list in place once it finds no other holder, and only the lock orders that edit after this round's reads.
  const base::ScopeGuard letGo([&] {
    const std::lock_guard lock(mutex);
    present.Clear();
  });
  present.Invoke(sender, arguments);
}

void RelayEvent::Follow(RelayEvent& source) {
  const Handler forward{this, &RelayEvent::Raise};
  source.AddHandler(forward);
  RelayEvent* const followed = &source;
  // Keeps its own copy of forward, so that it removes a handler equal to the one added.
  detach = Handler{&source, [followed, forward](Value, Value) { followed->RemoveHandler(forward); }};
}

void RelayEvent::Unfollow(Value sender, Value arguments) {
  if (!detach) throw base::StateError("The relay follows nothing");
  detach(std::move(sender), std::move(arguments));
}

}  // namespace util
