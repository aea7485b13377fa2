#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "content/LoadRequest.h"
#include "util/Singletons.h"
#include "util/collections/FifoList.h"

namespace game {

/// Runs every load: merges the requests for one piece of content, starts them by priority, has the content
/// downloaded if it is not here, and keeps what has loaded for the next request.
class ContentTaskManager : public MonoSingleton<ContentTaskManager> {
 public:
  using RequestQueue = FifoList<Shared<LoadRequest>>;

  static void Describe(TypeBuilder<ContentTaskManager>& type);

  /// The callback is lent one load of the task, to be given back. It runs inside this call for content that
  /// is loaded, and, with `startAtOnce`, for content that is on the device. `timeout` is in seconds and
  /// bounds the wait for a download; 0 is no limit. Null after `Shutdown`.
  Shared<LoadRequest> Request(const ContentDescriptor& descriptor, TaskCallback callback, std::string tag,
                              int timeout = 0, bool startAtOnce = false);
  /// Starts the most urgent waiting request; false when there is none.
  bool StartNext();
  void StartAll();

  /// Gives one load of the task back in the next update.
  void QueueRelease(const Shared<ContentTask>& task, std::string tag);
  void Unload(Shared<ContentTask> task);
  /// Has the asset loader let go of what nobody owns, and unloads the tasks without a load.
  void UnloadUnused();
  void UnloadAll();
  void Shutdown();

  static bool IsPresentLocally(const LoadRequest& request);
  /// Loads inside the call. Null when the content is not on the device.
  static Shared<ContentTask> TryLoadLocal(const LoadRequest& request);
  /// The loaded task with one more load, or null.
  Shared<ContentTask> TryGetLoadedTask(const ContentDescriptor& descriptor);
  std::vector<Shared<ContentTask>> GetLoadedTasks() const { return loadedTasks.Values(); }
  int GetLoadedCount() const { return loadedTasks.Count(); }
  /// A load that waits for its download is not active.
  bool HasActiveLoads() const { return activeLoads > 0; }
  RequestQueue& GetQueue(int priority) { return queues[priority]; }
  void LogState() const;

 protected:
  void Awake() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  struct QueuedRelease {
    std::string tag;
    Shared<ContentTask> task;
  };

  void Update() override;

  /// Takes a request out of its queue to be served sooner; false when it is as urgent, or under way.
  bool Promote(const Shared<LoadRequest>& request, int priority);
  Routine LoadRoutine(Shared<LoadRequest> request);
  Routine DownloadThenLoadRoutine(Shared<LoadRequest> request);
  void Finish(LoadRequest& request, const Shared<ContentTask>& task, const std::string& error);

  /// These two are by the descriptor's combined path.
  OrderedMap<std::string, Shared<ContentTask>> loadedTasks;
  OrderedMap<std::string, Shared<LoadRequest>> pendingRequests;
  /// The pending requests that have not started, by priority.
  std::map<int, RequestQueue> queues;
  FifoList<QueuedRelease> releaseQueue;
  int activeLoads = 0;
  bool shuttingDown = false;
};

}  // namespace game
