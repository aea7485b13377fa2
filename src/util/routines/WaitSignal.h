#pragma once

#include <condition_variable>
#include <mutex>

#include "base/Callback.h"
#include "base/Value.h"
#include "util/Util.h"

namespace util {

namespace ThreadUtil {

/// A full memory fence.
void MemoryBarrier();
/// Gives the rest of the time slice to another ready thread. The system does not say whether one ran, so
/// this answers true.
bool Yield();

}  // namespace ThreadUtil

/// A manual-reset signal: threads wait until another sets it, and it stays set until reset. Any member of a
/// closed signal throws `StateError`.
class WaitSignal {
 public:
  static constexpr int kNoLimit = -1;

  /// Answers true.
  bool Wait();
  /// True when set, false when the time ran out first. Throws `ArgumentError` below -1.
  bool Wait(int milliseconds);
  void Set();
  void Reset();
  void Close();

 private:
  void RequireOpen() const;

  std::mutex mutex;
  std::condition_variable changed;
  bool set = false;
  bool closed = false;
};

/// An event of (sender, arguments) that can follow another: what the other raises, it raises again, until
/// it is told to stop. Handlers may be added and removed from any thread.
class RelayEvent : public Tracked {
 public:
  using Handler = Callback<Value, Value>;

  void AddHandler(const Handler& handler);
  /// Takes out the last equal one.
  void RemoveHandler(const Handler& handler);
  void Subscribe(const Handler& handler) { AddHandler(handler); }
  void Unsubscribe(const Handler& handler) { RemoveHandler(handler); }
  /// Calls the handlers present when it begins, in order; an exception ends the round and reaches the caller.
  void Raise(Value sender, Value arguments);
  /// Stops following what it followed before, as far as `Unfollow` is concerned: only the last is undone.
  void Follow(RelayEvent& source);
  /// Throws `StateError` when it follows nothing.
  void Unfollow(Value sender, Value arguments);

 private:
  std::mutex mutex;
  Event<Value, Value> handlers;
  Handler detach;
};

}  // namespace util
