#pragma once

#include <deque>
#include <mutex>

#include "util/Singletons.h"

namespace util {

/// Lets any thread hand work to the main thread, which starts it in its next update. Only `Enqueue` is for
/// other threads: fetch the instance, and make callbacks that have an owner, on the main thread.
class MainThreadQueue : public MonoSingleton<MainThreadQueue> {
 public:
  void Enqueue(Routine routine);
  void Enqueue(Callback<> action) { Enqueue(WrapAction(std::move(action))); }

  /// Calls the action at once, and ends a frame later.
  static Routine WrapAction(Callback<> action);

 private:
  void Update() override;
  /// Empty when nothing waits.
  Routine TakeNext();

  std::mutex mutex;
  std::deque<Routine> waiting;
};

}  // namespace util
