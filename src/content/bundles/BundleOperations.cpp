/*
 * Carries out the steps of opening bundles and of loading assets and scenes from them. A download
 * operation polls its request, then turns it into a `LoadedBundle` or an error. The load
 * operations ask the manager for the open bundle on each `Update` and start an engine request once
 * they get it; from then on that request decides when they are done.
 */
#include "content/bundles/BundleOperations.h"

#include "core/LogChannels.h"
#include "engine/assets/SceneManager.h"
#include "engine/web/DownloadHandlerAssetBundle.h"

namespace game {
namespace {

// Once a request exists, the bundle's error no longer matters. With neither request nor error the
// bundle is still being opened, so the answer is false.
bool HasEnded(const Shared<AsyncOperation>& request, const std::string& bundleError) {
  if (request) return request->IsDone();
  if (!bundleError.empty()) Debug::LogError(bundleError);
  return !bundleError.empty();
}

}  // namespace

bool BundleDownloadOperation::Update() {
  // `finished` must be tested first: `Finish` empties the request that `IsDownloadDone` reads.
  if (!finished && IsDownloadDone()) {
    Finish();
    finished = true;
  }
  return !finished;
}

void BundleDownloadOperation::Take(const Ref<AssetBundle>& bundle) {
  if (!bundle) return Fail("Missing or damaged: " + bundleName);
  result = MakeShared<LoadedBundle>(bundle);
}

FileBundleOperation::FileBundleOperation(std::string bundleName, const std::string& path)
    : BundleDownloadOperation(std::move(bundleName), path), request(AssetBundle::LoadFromFileAsync(path)) {}

void FileBundleOperation::Finish() { Take(std::exchange(request, nullptr)->assetBundle); }

WebBundleOperation::WebBundleOperation(std::string bundleName, const Shared<WebRequest>& request)
    : BundleDownloadOperation(std::move(bundleName), request->Url()), request(request) {
  // Checked before sending, because `Finish` uses the result of the same cast without a test.
  if (!request->downloadHandler.As<DownloadHandlerAssetBundle>()) {
    throw ArgumentError("The request does not expect a bundle: " + request->Url());
  }
  request->Send();
}

void WebBundleOperation::Finish() {
  const Shared<WebRequest> ended = std::exchange(request, nullptr);
  if (!ended->GetError().empty()) return Fail(ended->GetError());
  Take(ended->downloadHandler.As<DownloadHandlerAssetBundle>()->GetAssetBundle());
}

void LegacyWebBundleOperation::Finish() {
  const Shared<WWW> ended = std::exchange(fetch, nullptr);
  if (!ended->GetError().empty()) return Fail(ended->GetError());
  Take(ended->GetAssetBundle());
}

bool AssetLoadOperation::Update() {
  if (request) return false;
  const Shared<LoadedBundle> loaded = AssetBundleManager::Current().GetLoadedBundle(bundleName, error);
  // Null means either still opening or failed. After a failure this keeps asking, while `IsDone`
  // already answers true because of `error`.
  if (!loaded) return true;
  LogChannels::Content().LogFormat(LogType::Log, "Taking {} out of {}", assetName, bundleName);
  request = loaded->bundle->LoadAssetAsync(assetName, type);
  return false;
}

bool AssetLoadOperation::IsDone() const { return HasEnded(request, error); }

bool ManifestLoadOperation::Update() {
  // The base step returns false only when `request` is set, so it can be read here. Unlike the
  // base, this goes on until the asset has arrived, since it must still be installed.
  if (AssetLoadOperation::Update() || !request->IsDone()) return true;
  AssetBundleManager::Current().SetManifest(GetAsset<AssetBundleManifest>());
  return false;
}

bool SceneLoadOperation::Update() {
  if (request) return false;
  // Only the bundle's being open matters; the scene is then loaded by its name.
  if (!AssetBundleManager::Current().GetLoadedBundle(bundleName, error)) return true;
  request =
      SceneManager::LoadSceneAsync(sceneName, additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
  return false;
}

bool SceneLoadOperation::IsDone() const { return HasEnded(request, error); }

}  // namespace game
