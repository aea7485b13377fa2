/*
 * Takes one asset out of a bundle and leaves either the asset or an error on the task. The load
 * waits for the manifest first, then asks the bundle manager for the asset, at most twice.
 * `holdsBundle` records that a bundle reference is still to be given back, and `ReleaseBundle`
 * does so, either right after the load or when the task is unloaded.
 */
#include "content/bundles/BundleContentTask.h"

#include "content/LoadRequest.h"
#include "content/bundles/AssetBundleManager.h"
#include "content/bundles/BundleOperations.h"
#include "core/LogChannels.h"

namespace game {

Routine BundleContentTask::LoadRoutine(Shared<LoadRequest> request) {
  engine::Logger& log = LogChannels::ContentConfig();
  AssetBundleManager& bundles = AssetBundleManager::Current();
  log.LogFormat(LogType::Log, "Loading {} from the bundle {}", assetName, bundleName);

  co_await bundles.WaitForManifest();
  if (!bundles.IsManifestReady()) {
    SetError(fmt::format("{} cannot be loaded: {}", assetName, *bundles.TryGetManifestError()));
    co_return;
  }

  request->loadProgress = 0;
  const Type& type = *request->descriptor.type;
  Shared<AssetLoadOperation> load = bundles.LoadAssetAsync(bundleName, assetName, type);
  co_await load;
  if (!load->GetError().empty()) {
    log.LogFormat(LogType::Error, "Trying once more: {}", load->GetError());
    load = bundles.LoadAssetAsync(bundleName, assetName, type);
    co_await load;
  }
  request->loadProgress = 1;

  asset = load->GetAsset();
  // Depends on the bundle alone, not on the asset: if the bundle opened but holds no such asset,
  // the reference stays with the task until `Unload`.
  holdsBundle = load->GetError().empty();
  if (!holdsBundle) {
    SetError(fmt::format("{} cannot be loaded: {}", assetName, load->GetError()));
  } else if (!asset) {
    SetError(fmt::format("The bundle {} holds no {} named {}", bundleName, type.name, assetName));
  } else if (unloadBundleAfterLoad) {
    ReleaseBundle();
  }
}

void BundleContentTask::LoadNow(const ContentDescriptor&) {
  SetError("Nothing can be loaded at once from the bundle " + bundleName);
}

void BundleContentTask::Unload() {
  ReleaseBundle();
  ContentTask::Unload();
}

void BundleContentTask::ReleaseBundle() {
  // The flag is cleared as it is read, so `Unload` gives back nothing more after
  // `unloadBundleAfterLoad` has already released the bundle.
  if (!std::exchange(holdsBundle, false)) return;
  LogChannels::ContentConfig().LogFormat(LogType::Log, "{} lets go of the bundle {}", assetName, bundleName);
  AssetBundleManager::Current().UnloadAssetBundle(bundleName);
}

}  // namespace game
