/*
 * Queues content for download and limits how many downloads run at once. `Enqueue` answers at once
 * for content that is present; otherwise it joins or creates the entry for that path and files it
 * under its priority. `Update` starts waiting entries until the limit is reached or none wait.
 * `DownloadEntry::Complete` then tells those who asked for the entry.
 */
#include "content/downloads/DownloadQueue.h"

#include <utility>

#include "base/Describe.h"
#include "base/Files.h"
#include "content/ServiceUtil.h"
#include "content/VersionManager.h"
#include "content/bundles/AssetBundleManager.h"
#include "core/LogChannels.h"
#include "engine/scene/Guard.h"

namespace game {
namespace {

struct BatchCounter {
  void OnItemDone(bool succeeded) {
    allSucceeded = allSucceeded && succeeded;
    // For two requests, the first of them present, the count goes 1, 2, 1, 2, then 1 when the
    // batch gives up its own share, and 0 when the second download ends.
    if (--pendingCount <= 0) onDone(allSucceeded);
  }

  Callback<bool> onDone;
  bool allSucceeded = true;
  /// One is for the batch itself, so that content that is present cannot end it while it is being filled.
  int pendingCount = 1;
};

}  // namespace

DownloadEntry::DownloadEntry(ContentDescriptor request, int priority)
    : request(std::move(request)), priority(priority) {}

// Shared by all requests that need no download, so nothing belonging to a single request may be
// kept on it.
const Shared<DownloadEntry>& DownloadEntry::Finished() {
  struct Slot {
    Slot() { entry->done = true; }
    Shared<DownloadEntry> entry =
        MakeShared<DownloadEntry>(ContentDescriptor::ForUnresolved({}, TypeOf<Object>(), 0), 0);
  };
  return WorldState<Slot>().entry;
}

void DownloadEntry::Complete(bool succeeded) {
  // The callbacks are taken out before they run, so a second call does not repeat them. While they
  // run, `done` is not yet set by this call.
  RaiseGuarded(std::exchange(callback, {}), succeeded);
  done = true;
}

void DownloadQueue::Describe(TypeBuilder<DownloadQueue>& type) { type.Base<SingletonBehaviour>(); }

engine::Logger& DownloadQueue::GetLogger() { return LogChannels::Downloads(); }

void DownloadQueue::Awake() {
  MonoSingleton::Awake();
  persistentFolder = ServiceUtil::GetPersistentDataPath().value_or("");
}

void DownloadQueue::Update() {
  while (StartNext()) continue;
}

std::string DownloadQueue::GetSourceUrl(const ContentDescriptor& request) {
  switch (request.kind) {
    case ContentKind::BundleAsset:
      return AssetBundlePaths::Normalize(AssetBundleManager::Current().GetBundleUrl(request.file));
    case ContentKind::LocalFile: return AssetBundlePaths::Normalize(VersionManager::GetUrl(request));
    default: return request.GetRelativePath();
  }
}

bool DownloadQueue::IsPresent(const ContentDescriptor& request) {
  switch (request.kind) {
    case ContentKind::Unresolved:
    case ContentKind::RemoteFile:
    // These kinds need no download here, so `Enqueue` reports success for them.
    case ContentKind::Resource: return true;
    case ContentKind::BundleAsset: return AssetBundleManager::Current().IsCached(request.file);
    // An empty file counts as absent. Existence is tested first because `is_empty` throws for a
    // missing path.
    default: return FileExists(request.GetLocalPath()) && !std::filesystem::is_empty(request.GetLocalPath());
  }
}

Shared<DownloadEntry> DownloadQueue::Enqueue(const ContentDescriptor& request, Callback<bool> onDone) {
  GetLogger().LogFormat(LogType::Log, "Asked for {}", request.GetSource());
  Shared<DownloadEntry> entry = entries.GetOr(request.GetCombinedPath());
  // A smaller number is the more urgent. An entry waiting at 5 stays there when asked for at 7,
  // but moves to 2 when asked for at 2.
  const bool joins = entry && request.priority >= entry->priority;
  if (!joins && IsPresent(request)) {
    // Runs before `Enqueue` returns, so the caller does not have the entry yet.
    onDone(true);
    GetLogger().LogFormat(LogType::Log, "{} is here already", request.GetSource());
    return DownloadEntry::Finished();
  }

  // An entry that is in no list is under way, and is left alone.
  if (!entry || (!joins && std::erase(pending[entry->priority], entry) > 0)) {
    // The 0 is replaced on the next line, which lets new and moved entries share the same steps.
    if (!entry) entry = entries.Add(request.GetCombinedPath(), MakeShared<DownloadEntry>(request, 0));
    entry->priority = request.priority;
    pending[entry->priority].Add(entry);
  }
  entry->callback += std::move(onDone);
  return entry;
}

std::vector<Shared<DownloadEntry>> DownloadQueue::EnqueueAll(const std::vector<ContentDescriptor>& requests,
                                                             Callback<bool> onDone) {
  const auto batch = MakeShared<BatchCounter>(BatchCounter{.onDone = std::move(onDone)});
  const Callback<bool> onItemDone = ValuesOnly([batch](bool succeeded) { batch->OnItemDone(succeeded); });
  std::vector<Shared<DownloadEntry>> queued;
  for (const ContentDescriptor& request : requests) {
    // Counted before `Enqueue`, which may call back at once.
    ++batch->pendingCount;
    queued.push_back(Enqueue(request, onItemDone));
  }
  // Gives up the batch's own share. With no requests, this is what reports success.
  batch->OnItemDone(true);
  return queued;
}

bool DownloadQueue::StartNext() {
  if (activeCount >= kMaxActive) return false;
  for (auto& [priority, waiting] : pending) {
    if (waiting.empty()) continue;
    // Leaving the list marks the entry as under way, which is how `Enqueue` knows not to move it.
    StartCoroutine(DownloadRoutine(waiting.TakeFirst()));
    return true;
  }
  return false;
}

}  // namespace game
