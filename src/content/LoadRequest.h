#pragma once

#include <string>
#include <vector>

#include "content/ContentDescriptor.h"
#include "content/ContentTask.h"

namespace game {

/// One requester's place in a `LoadRequest`.
struct LoadCallback {
  bool HasExpired() const;

  TaskCallback callback;
  std::string tag;
  /// In game time.
  double addedAt = 0;
  /// The seconds that it waits for a download; 0 or less for no limit.
  int timeout = 0;
};

/// One load, which everyone who asks for the same content meanwhile shares. A routine can wait for it.
class LoadRequest : public CustomYieldInstruction {
 public:
  LoadRequest(ContentDescriptor descriptor, std::string tag);

  /// Always done: what a caller gets when no load was needed.
  static const Shared<LoadRequest>& None();

  /// True once it is complete, whether or not it has succeeded.
  bool IsDone() const { return progress == 1; }
  bool IsPending() const { return !IsDone(); }
  bool KeepWaiting() override { return IsPending(); }

  void AddCallback(TaskCallback callback, int timeout, std::string requesterTag);
  /// Sends away, with `ContentTask::Empty`, the requesters whose time is up.
  void ExpireCallbacks();
  /// Lends each requester one load of the task, which may be null, and calls them.
  void Complete(Shared<ContentTask> task);
  /// In the order of arrival. One that fails is logged, and the rest still run.
  void InvokeCallbacks(const Shared<ContentTask>& task);

  int RequesterCount() const { return requesterCount; }
  /// One for each requester, in the order of arrival.
  const std::vector<std::string>& Tags() const { return tags; }

  /// Its priority names the queue that the request waits in.
  ContentDescriptor descriptor;
  /// The first requester's.
  const std::string tag;
  /// These run from 0 to 1.
  float downloadProgress = 0;
  float loadProgress = 0;

 private:
  std::vector<std::string> tags;
  std::vector<LoadCallback> callbacks;
  float progress = 0;
  int requesterCount = 0;
};

}  // namespace game
