/*
 * Gathers everyone who waits for one load and answers them together. `AddCallback` counts a
 * requester in, `ExpireCallbacks` counts out those who waited too long, and `Complete` turns the
 * remaining count into loads of the task before it calls them.
 */
#include "content/LoadRequest.h"

#include <utility>

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/scene/Guard.h"

namespace game {
namespace {

void CallBack(const LoadCallback& waiting, const Shared<ContentTask>& task) {
  try {
    waiting.callback(task);
  } catch (...) {
    ReportFailure(waiting.callback.GetOwner().Target());
  }
}

}  // namespace

bool LoadCallback::HasExpired() const { return timeout > 0 && Time::Now() - addedAt > timeout; }

LoadRequest::LoadRequest(ContentDescriptor descriptor, std::string tag)
    : descriptor(std::move(descriptor)), tag(std::move(tag)) {}

const Shared<LoadRequest>& LoadRequest::None() {
  struct Slot {
    // The member initializer has already made the request when this body runs.
    Slot() { request->progress = 1; }
    Shared<LoadRequest> request =
        MakeShared<LoadRequest>(ContentDescriptor::ForUnresolved({}, TypeOf<Object>(), 0), std::string());
  };
  return WorldState<Slot>().request;
}

void LoadRequest::AddCallback(TaskCallback callback, int timeout, std::string requesterTag) {
  tags.push_back(requesterTag);
  ++requesterCount;
  callbacks.push_back({std::move(callback), std::move(requesterTag), Time::Now(), timeout});
}

void LoadRequest::ExpireCallbacks() {
  // Out of the list first, since a callback may join this request again.
  const std::vector<LoadCallback> expired = Where(callbacks, std::mem_fn(&LoadCallback::HasExpired));
  std::erase_if(callbacks, std::mem_fn(&LoadCallback::HasExpired));
  for (const LoadCallback& waiting : expired) {
    Remove(tags, waiting.tag);
    // Keeps `Complete` from adding a load for a requester who was given the empty task.
    --requesterCount;
    CallBack(waiting, ContentTask::Empty());
  }
}

void LoadRequest::Complete(Shared<ContentTask> task) {
  progress = 1;
  if (ContentTask::IsNullOrEmpty(task)) return InvokeCallbacks(ContentTask::Empty());

  // With three requesters the count goes from 1 to 4 and, after the release, to 3. Releasing first
  // would pass through 0 and could unload the task.
  task->AddLoad(requesterCount);
  // The load that the task was created with.
  task->ReleaseLoad(tag);
  InvokeCallbacks(task);
}

void LoadRequest::InvokeCallbacks(const Shared<ContentTask>& task) {
  // The list is emptied first, so a callback may add another without disturbing the loop.
  for (const LoadCallback& waiting : std::exchange(callbacks, {})) CallBack(waiting, task);
}

}  // namespace game
