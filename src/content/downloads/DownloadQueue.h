#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "content/ContentDescriptor.h"
#include "util/Singletons.h"
#include "util/collections/FifoList.h"

namespace engine {
class Logger;
}

namespace game {

/// One download, which everyone who asks for the same content meanwhile shares.
struct DownloadEntry {
  DownloadEntry(ContentDescriptor request, int priority);

  /// Always done: what a caller gets for content that is on the device.
  static const Shared<DownloadEntry>& Finished();
  void Complete(bool succeeded);

  ContentDescriptor request;
  /// Smaller is served first.
  int priority;
  /// Told once, whether it has succeeded.
  Event<bool> callback;
  bool done = false;
  /// From 0 to 1, in each try.
  float progress = 0;
  /// Why the last try has failed; else empty.
  std::string error;
};

/// Fetches content that is not on the device: bundles into the engine's cache, and files to their local
/// paths.
class DownloadQueue : public MonoSingleton<DownloadQueue> {
 public:
  static constexpr int kMaxActive = 10;
  /// How often a download is tried, with a pause in between.
  static constexpr int kRetryBudget = 2;

  static void Describe(TypeBuilder<DownloadQueue>& type);

  /// Calls back inside this call for content that is present. A more urgent request moves a waiting one up.
  Shared<DownloadEntry> Enqueue(const ContentDescriptor& request, Callback<bool> onDone);
  /// `onDone` hears once, after the last of them, whether all have succeeded.
  std::vector<Shared<DownloadEntry>> EnqueueAll(const std::vector<ContentDescriptor>& requests,
                                                Callback<bool> onDone);
  /// Starts the most urgent waiting download; false when there is none, or no room for one.
  bool StartNext();

  static bool IsPresent(const ContentDescriptor& request);
  static std::string GetSourceUrl(const ContentDescriptor& request);
  /// What follows a file's address when it is fetched.
  static std::string GetUrlSuffix(const ContentDescriptor&) { return {}; }
  static engine::Logger& GetLogger();

  /// A download that pauses before its next try does not count.
  int ActiveCount() const { return activeCount; }
  /// Where the local copies of files lie.
  const std::filesystem::path& PersistentFolder() const { return persistentFolder; }

 protected:
  void Awake() override;

 private:
  class RunningDownload;

  void Update() override;

  /// Ends with the entry complete and out of the queue, even if it is stopped.
  Routine DownloadRoutine(Shared<DownloadEntry> entry);
  Routine DownloadBundle(Shared<RunningDownload> download);
  Routine DownloadFile(Shared<RunningDownload> download);

  /// Waiting or running, by the descriptor's combined path.
  OrderedMap<std::string, Shared<DownloadEntry>> entries;
  /// Waiting, by priority.
  std::map<int, FifoList<Shared<DownloadEntry>>> pending;
  int activeCount = 0;
  std::filesystem::path persistentFolder;
};

}  // namespace game
