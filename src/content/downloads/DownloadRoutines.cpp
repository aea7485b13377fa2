/*
 * Carries out one queued download as coroutines that advance frame by frame. The queue's routine
 * makes a RunningDownload, hands it to the bundle or the file routine by the kind of content, and
 * awaits that. Progress and error go into the shared entry, the outcome into the RunningDownload's
 * flag. Its destructor takes the entry out of the queue, frees the place and completes the entry,
 * so success, failure and being stopped share one way out.
 */
#include <algorithm>
#include <utility>

#include "base/WorkItem.h"
#include "content/VersionManager.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/downloads/DownloadQueue.h"
#include "engine/application/Debug.h"
#include "engine/web/DownloadHandlerAssetBundle.h"
#include "util/routines/RetryCounter.h"
#include "util/text/TimeUtil.h"

namespace game {
namespace {

constexpr int kFirstPauseSeconds = 3;
constexpr int kBundleTimeoutSeconds = 60;
constexpr int kBundleRedirectLimit = 1;

/// The old version is closed as soon as nothing else holds it.
void ReleaseOldVersion(AssetBundleManager& bundles, const std::string& name) {
  // The lookup needs a place for an error, but a bundle that is not open is no failure here, so
  // the text is dropped.
  std::string error;
  if (const Shared<LoadedBundle> open = bundles.GetLoadedBundle(name, error)) {
    open->referenceCount = 1;
    bundles.UnloadAssetBundle(name);
  }
}

/// One try. Leaves the entry's error empty when the cache has the bundle afterwards.
Routine FetchBundle(Shared<DownloadEntry> entry) {
  const std::string url = entry->request.GetSource();
  const uint32_t version = AssetBundleManager::Current().GetVersion(entry->request.file);
  const Shared<WebRequest> request = WebRequestAssetBundle::GetAssetBundle(url, version);
  request->SetTimeout(kBundleTimeoutSeconds);
  request->SetRedirectLimit(kBundleRedirectLimit);
  // The loop keeps its own deadline beside the request's timeout, so it ends even if the request
  // never reports that it is done.
  const DateTime deadline = TimeZoneUtil::LocalNow().AddSeconds(kBundleTimeoutSeconds);
  request->Send();

  while (!request->IsDone() && TimeZoneUtil::LocalNow() <= deadline) {
    entry->progress = std::max(request->DownloadProgress(), 0.0f);
    co_await NextFrame();
  }
  // Read before the abort, so that aborting cannot change the answer.
  const bool stalled = !request->IsDone();
  if (stalled) request->Abort();

  // Wipes the error of the try before, since DownloadBundle takes an empty error for success.
  entry->error.clear();
  // A request that ended without an error still fails when the bundle cannot be found afterwards.
  if (stalled || !request->GetError().empty() || !DownloadQueue::IsPresent(entry->request)) {
    entry->error = fmt::format("{} did not arrive: \"{}\" (status {}, no connection: {}, stalled: {})", url,
                               request->GetError(), request->ResponseCode(),
                               request->GetResult() == WebRequest::Result::ConnectionError, stalled);
    DownloadQueue::GetLogger().LogError({}, entry->error);
  }
}

void WarnOfFailure(const DownloadEntry& entry) {
  DownloadQueue::GetLogger().LogFormat(LogType::Warning, "{} ({})", entry.error, entry.request.GetSource());
}

}  // namespace

/// Holds one of the queue's places while it lives, except in its pauses, and completes its entry when it
/// ends.
class DownloadQueue::RunningDownload : public Tracked {
 public:
  RunningDownload(DownloadQueue& queue, Shared<DownloadEntry> entry) : entry(std::move(entry)), queue(queue) {
    SetActive(true);
  }
  // A copy would give back the place and complete the entry a second time.
  RunningDownload(const RunningDownload&) = delete;
  RunningDownload& operator=(const RunningDownload&) = delete;

  // The order matters: the callbacks run last, when the entry is out of the queue and its place is
  // free, so one that asks for the same content again does not join this finished download.
  ~RunningDownload() override {
    if (queue) queue->entries.Remove(entry->request.GetCombinedPath());
    SetActive(false);
    entry->Complete(succeeded);
  }

  bool HasTriesLeft() const { return !tries.Exhausted(); }

  Routine PauseAfterFailure() {
    SetActive(false);
    co_await tries.Wait();
    Log::Info("{} has used {} tries", entry->request.GetSource(), tries.Used());
    SetActive(true);
  }

  const Shared<DownloadEntry> entry;
  // Stays false until a routine proves otherwise, so a stopped download completes as failed.
  bool succeeded = false;

 private:
  void SetActive(bool value) {
    // Counts changes, not calls. A download stopped in its pause has already given up its place,
    // and the destructor's call then leaves the count alone.
    if (std::exchange(active, value) != value && queue) queue->activeCount += value ? 1 : -1;
  }

  Ref<DownloadQueue> queue;
  RetryCounter tries{kFirstPauseSeconds, kRetryBudget};
  bool active = false;
};

Routine DownloadQueue::DownloadRoutine(Shared<DownloadEntry> entry) {
  const auto download = MakeShared<RunningDownload>(*this, entry);
  const ContentDescriptor& request = entry->request;
  GetLogger().LogFormat(LogType::Log, "Downloading {}", request.GetSource());
  Routine work = request.kind == ContentKind::BundleAsset ? DownloadBundle(download) : DownloadFile(download);
  co_await std::move(work);
  GetLogger().LogFormat(LogType::Log, "{} has arrived: {}", request.GetSource(), download->succeeded);
}

Routine DownloadQueue::DownloadBundle(Shared<RunningDownload> download) {
  DownloadEntry& entry = *download->entry;
  AssetBundleManager& bundles = AssetBundleManager::Current();
  co_await bundles.WaitForManifest();
  // Without a manifest no try is made; the entry takes over the manifest's error.
  if (!bundles.IsManifestReady()) {
    entry.error = *bundles.TryGetManifestError();
    co_return;
  }

  // A shipped bundle comes here only when it was asked for before the manifest was ready.
  if (AssetBundleManager::IsLocalUrl(entry.request.GetSource())) {
    download->succeeded = IsPresent(entry.request);
    co_return;
  }

  while (download->HasTriesLeft() && !download->succeeded) {
    ReleaseOldVersion(bundles, entry.request.file);
    co_await FetchBundle(download->entry);
    download->succeeded = entry.error.empty();
    if (!download->succeeded) co_await download->PauseAfterFailure();
  }
}

Routine DownloadQueue::DownloadFile(Shared<RunningDownload> download) {
  DownloadEntry& entry = *download->entry;
  Shared<WWW> fetch;
  while (true) {
    fetch = WWW::Fetch(GetSourceUrl(entry.request) + GetUrlSuffix(entry.request));
    while (!fetch->IsDone()) {
      entry.progress = fetch->Progress();
      co_await NextFrame();
    }
    entry.error = fetch->GetError();
    if (entry.error.empty()) break;

    WarnOfFailure(entry);
    co_await download->PauseAfterFailure();
    // Looked at after the pause, so the last failed try is followed by a pause too, as in
    // DownloadBundle.
    if (!download->HasTriesLeft()) co_return;
  }

  // The path and version are captured now, so the work does not reach into the entry. A failed
  // write is not tried again.
  const WorkItem<> write([bytes = fetch->Data(), file = entry.request.GetLocalPath(),
                          version = VersionManager::GetCurrentVersion()] {
    VersionManager::WriteLocalCopy(bytes, file, version);
  });
  while (!write.IsDone()) co_await NextFrame();
  try {
    // Asked for its exception: an IoError from the write comes out here and ends up in the entry.
    write.Result();
    download->succeeded = true;
  } catch (const IoError& failure) {
    entry.error = failure.what();
    WarnOfFailure(entry);
  }
}

}  // namespace game
