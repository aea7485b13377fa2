/*
 * Holds work back in a queue until the loads step of a later frame, then runs it and completes its
 * operation. What the work throws is logged, and the operation completes all the same.
 */
#include "engine/assets/AsyncOperation.h"

#include <deque>
#include <utility>

#include "engine/scene/Guard.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct PendingLoads {
  struct Load {
    int frame;
    Shared<AsyncOperation> operation;
    std::function<void()> work;
  };

  PendingLoads() {
    World::Current().On(FrameStep::Loads) += [] { WorldState<PendingLoads>().FinishDue(); };
  }

  void FinishDue() {
    // Loads are queued in frame order, so looking at the front is enough. One queued in frame 7
    // runs in frame 8 at the earliest, and work that queues more does not prolong this loop.
    while (!loads.empty() && loads.front().frame < Time::FrameCount()) {
      // Taken off the queue before it runs, as the work may add to the queue.
      const Load load = std::move(loads.front());
      loads.pop_front();
      try {
        load.work();
      } catch (...) {
        Log::CurrentException("a load");
      }
      load.operation->Complete();
    }
  }

  std::deque<Load> loads;
};

}  // namespace

void AsyncOperation::Complete() {
  // `done` is set before the handlers run, so they see a finished operation, and a second call
  // raises nothing.
  if (!std::exchange(done, true)) RaiseGuarded(std::exchange(completed, {}));
}

void RunNextFrame(Shared<AsyncOperation> operation, std::function<void()> work) {
  WorldState<PendingLoads>().loads.push_back({Time::FrameCount(), std::move(operation), std::move(work)});
}

}  // namespace engine
