/*
 * Takes a request for content through to a loaded task and keeps that task for later requests.
 * `Request` answers from `loadedTasks`, joins a pending request with the same key, or queues a new
 * one by priority. `Update` starts what is queued, each request in a coroutine of its own that
 * downloads if need be, creates the task and loads it. `Finish` then moves the key from
 * `pendingRequests` to `loadedTasks`, if there is an asset, and calls the requesters. Loads that
 * were queued for release are given back in `Update`, after the starts.
 */
#include "content/ContentTaskManager.h"

#include <utility>

#include "base/Collections.h"
#include "base/Describe.h"
#include "content/LowMemoryWatcher.h"
#include "content/downloads/DownloadQueue.h"
#include "core/LogChannels.h"
#include "util/diagnostics/MemoryUtil.h"

namespace game {
namespace {

engine::Logger& Channel() { return LogChannels::ContentConfig(); }

}  // namespace

void ContentTaskManager::Describe(TypeBuilder<ContentTaskManager>& type) { type.Base<SingletonBehaviour>(); }

void ContentTaskManager::Awake() {
  MonoSingleton::Awake();
  MemoryUtil::Releasing() += {this, &ContentTaskManager::UnloadUnused};
}

// Already here, while the bundles are still there to be closed.
void ContentTaskManager::OnApplicationQuit() {
  MonoSingleton::OnApplicationQuit();
  Shutdown();
}

void ContentTaskManager::OnDestroy() {
  // After a quit this is the second `Shutdown`; it finds the map empty, or takes what a load under
  // way has added since.
  Shutdown();
  MonoSingleton::OnDestroy();
}

void ContentTaskManager::Update() {
  StartAll();
  // The queue is tested anew each round, so a release that is queued by another one is still
  // served in this update.
  while (!releaseQueue.empty()) {
    const QueuedRelease release = releaseQueue.TakeFirst();
    release.task->ReleaseLoad(release.tag);
  }
}

Shared<LoadRequest> ContentTaskManager::Request(const ContentDescriptor& descriptor, TaskCallback callback,
                                                std::string tag, int timeout, bool startAtOnce) {
  // The callback is not called in this case.
  if (shuttingDown) return nullptr;
  Channel().LogFormat(LogType::Log, "Requested: {}", descriptor.GetLocalPath());
  const std::string& key = descriptor.GetCombinedPath();

  Shared<LoadRequest> request = pendingRequests.GetOr(key);
  if (!request) {
    if (const Shared<ContentTask> task = TryGetLoadedTask(descriptor)) {
      callback(task);
      return LoadRequest::None();
    }
  }

  // True for a new request and for one that `Promote` has just taken out of its queue. One that
  // keeps its place, or is under way, only gains a callback, even with `startAtOnce`.
  const bool needsPlace = !request || Promote(request, descriptor.priority);
  if (!request) request = MakeShared<LoadRequest>(descriptor, tag);
  // Must come before `Complete`, which lends one load for each requester counted by then.
  request->AddCallback(std::move(callback), timeout, std::move(tag));
  if (!needsPlace) return request;

  if (startAtOnce && IsPresentLocally(*request)) {
    // Removed before the callbacks run, or one that asks for the same content would join a request
    // that is already done.
    pendingRequests.Remove(key);
    // This task does not enter `loadedTasks`, so the next request for the content loads it again.
    request->Complete(TryLoadLocal(*request));
  } else {
    pendingRequests.Set(key, request);
    GetQueue(descriptor.priority).Add(request);
  }
  return request;
}

bool ContentTaskManager::Promote(const Shared<LoadRequest>& request, int priority) {
  int& current = request->descriptor.priority;
  // A smaller number is more urgent: a request waiting at 5 moves for a 2 but not for a 7. One
  // under way is in no queue, so nothing is erased and it stays as it is.
  if (priority >= current || std::erase(GetQueue(current), request) == 0) return false;
  current = priority;
  return true;
}

bool ContentTaskManager::StartNext() {
  // The map runs from the lowest number up. The request leaves its queue here but stays in
  // `pendingRequests`, so that others can still join it.
  for (auto& [priority, queue] : queues) {
    if (queue.empty()) continue;
    StartCoroutine(LoadRoutine(queue.TakeFirst()));
    return true;
  }
  return false;
}

// Nothing limits how many loads run side by side; the priority decides only the order of the
// starts.
void ContentTaskManager::StartAll() {
  while (StartNext()) continue;
}

Routine ContentTaskManager::LoadRoutine(Shared<LoadRequest> request) {
  const ContentDescriptor& descriptor = request->descriptor;
  // Shared with the download's callback, which can then write to it whether or not this routine
  // still exists.
  const Shared<bool> present = MakeShared<bool>(IsPresentLocally(*request));
  Channel().LogFormat(LogType::Log, "Loading {} (on the device: {})", descriptor.GetLocalPath(), *present);

  std::string error;
  if (!*present) {
    const Shared<DownloadEntry> download = DownloadQueue::Instance()->Enqueue(
        descriptor, ValuesOnly([present](bool succeeded) { *present = succeeded; }));
    while (!download->done) {
      request->downloadProgress = download->progress;
      // Time limits are checked only in this loop. The download goes on even when the last
      // requester has been sent away.
      request->ExpireCallbacks();
      co_await NextFrame();
    }
    if (!download->error.empty()) error = "The download failed: " + download->error;
  }
  request->downloadProgress = 1;

  const Shared<ContentTask> task = *present ? ContentTask::Create(descriptor) : nullptr;
  if (task) {
    ++activeLoads;
    // Whatever goes wrong, the requesters must hear of it.
    try {
      co_await task->LoadRoutine(request);
    } catch (const std::exception& failure) {
      // Set directly, because `Finish` passes the text on to `SetError`, which logs it together
      // with the path.
      task->error = failure.what();
    }
    --activeLoads;
    if (!task->error.empty()) error = "The load failed: " + task->error;
  }
  Finish(*request, task ? task : ContentTask::Empty(), error);
}

void ContentTaskManager::Finish(LoadRequest& request, const Shared<ContentTask>& task,
                                const std::string& error) {
  const std::string& localPath = request.descriptor.GetLocalPath();
  if (!error.empty()) {
    task->SetError(fmt::format("{} ({})", error, localPath));
  } else if (task != ContentTask::Empty()) {
    Channel().LogFormat(LogType::Log, "Loaded {}", localPath);
  }

  // A reference into the request, so the caller must hold the request while the map lets go of it.
  const std::string& key = request.descriptor.GetCombinedPath();
  pendingRequests.Remove(key);
  // Must precede `Complete`: if all requesters have expired, that call can bring the loads to 0
  // and auto-unload the task, which would then be stored here after its unloading.
  if (error.empty() && task->Asset()) loadedTasks.Set(key, task);
  request.Complete(task);
}

bool ContentTaskManager::IsPresentLocally(const LoadRequest& request) {
  return request.descriptor.IsPresentLocally() || request.descriptor.IsInStreamingBundles();
}

Shared<ContentTask> ContentTaskManager::TryLoadLocal(const LoadRequest& request) {
  if (!IsPresentLocally(request)) return nullptr;
  const Shared<ContentTask> task = ContentTask::Create(request.descriptor);
  // A load that fails still returns the task, which carries the error.
  if (task) task->LoadNow(request.descriptor);
  return task;
}

Shared<ContentTask> ContentTaskManager::TryGetLoadedTask(const ContentDescriptor& descriptor) {
  const Shared<ContentTask> task = loadedTasks.GetOr(descriptor.GetCombinedPath());
  if (task) task->AddLoad();
  return task;
}

void ContentTaskManager::QueueRelease(const Shared<ContentTask>& task, std::string tag) {
  // `LoadRequest::Complete` adds no loads to the empty task, so there are none to give back.
  if (!ContentTask::IsNullOrEmpty(task)) releaseQueue.Add({std::move(tag), task});
}

// Does not look at the load count; that is up to the caller. Taking the task by value keeps it
// alive once its entry is gone.
void ContentTaskManager::Unload(Shared<ContentTask> task) {
  if (task == ContentTask::Empty()) return;
  task->Unload();
  // A task that was loaded at once, or has failed, may share its key with one that is kept.
  if (loadedTasks.GetOr(task->Key()) == task) loadedTasks.Remove(task->Key());
  Channel().LogFormat(LogType::Log, "Unloaded {}", task->Key());
}

void ContentTaskManager::UnloadUnused() {
  LowMemoryWatcher::ReleaseLoaderCache();
  for (const Shared<ContentTask>& task : loadedTasks.Values()) {
    // Until this sweep, a task without loads can still be taken up again by a new request.
    if (task->LoadCount() == 0) Unload(task);
  }
}

void ContentTaskManager::UnloadAll() {
  // The map is emptied first, so that `Unload` does not remove entries from the one being walked.
  for (const auto& [key, task] : std::exchange(loadedTasks, {})) Unload(task);
}

void ContentTaskManager::Shutdown() {
  // Set first, so that a listener to `unloaded` that asks for content gets null instead of a new
  // load.
  shuttingDown = true;
  UnloadAll();
}

void ContentTaskManager::LogState() const {
  for (const auto& [key, request] : pendingRequests) {
    Log::Info("Pending: {} (done: {})", request->descriptor.path, request->IsDone());
  }
  for (const auto& [key, task] : loadedTasks)
    Log::Info("Loaded: {} ({} loads)", task->Name(), task->LoadCount());
}

}  // namespace game
