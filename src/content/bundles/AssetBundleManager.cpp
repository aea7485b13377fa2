/*
 * Opens asset bundles on request, shares them between requests and closes them when the last
 * reference is given back. The manifest has to come first, through `Initialize` and `SetManifest`,
 * because variants and dependencies are looked up in it. A load then picks the variant, queues the
 * bundle with its dependencies and adds an operation for the asset or scene. The host's `Update`
 * drives that queue and moves each finished bundle from `inProgress` to `loadedBundles` or
 * `downloadErrors`. Every load needs its own `UnloadAssetBundle`.
 */
#include "content/bundles/AssetBundleManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Collections.h"
#include "base/Files.h"
#include "content/bundles/BundleOperations.h"
#include "core/AssetPath.h"
#include "core/LogChannels.h"
#include "engine/assets/Caching.h"
#include "engine/web/DownloadHandlerAssetBundle.h"

namespace game {
namespace {

constexpr char kHostName[] = "AssetBundleManager";
// Also the beginning of longer messages, so it has no full stop.
constexpr char kNoManifest[] = "There is no bundle manifest";

struct RefusedScheme {
  std::string_view prefix;
  std::string_view reason;
};
// The prefixes must be in lower case, because `Open` compares them with the lowered address.
constexpr std::array<RefusedScheme, 2> kRefusedSchemes = {{
    {"odr://", "this platform delivers nothing on demand"},
    {"res://", "this platform has no asset catalogue"},
}};

// The manager is no component, so this one passes the engine's frame update on to it.
class AssetBundleHost : public Behaviour {
  void Update() override { AssetBundleManager::Current().Update(); }
};

// Asks the channel first, so that no text is formatted when it would be dropped.
template <class... Args>
void Trace(fmt::format_string<Args...> pattern, Args&&... args) {
  if (!LogChannels::Content().IsLogTypeAllowed(LogType::Log)) return;
  AssetBundleManager::Log(LogType::Log, fmt::format(pattern, std::forward<Args>(args)...));
}

/// The game writes file addresses by putting the scheme before a path, so they may or may not be escaped.
std::string ToFilePath(const std::string& url) {
  const std::string_view scheme = ContentText::FileScheme;
  if (!url.starts_with(scheme)) return url;
  const std::string path = url.substr(scheme.size());
  // The path as written wins: a file whose name really contains `%20` is found before the name is
  // unescaped.
  return FileExists(path) ? path : UnescapeUrl(path);
}

}  // namespace

void LoadedBundle::Unload() {
  // With false, the assets already loaded from the bundle stay alive; only the bundle itself is
  // closed.
  if (bundle) bundle->Unload(/*unloadAllLoadedObjects=*/false);
  unloaded();
}

void AssetBundleManager::Log(LogType type, std::string_view text) {
  LogChannels::Content().Write(type, "Bundles", text);
}

void AssetBundleManager::LogState() const {
  for (const auto& [name, loaded] : loadedBundles) {
    base::Log::Info("Open: {} ({} references)", loaded->bundle->Name(), loaded->referenceCount);
  }
  for (const std::string& name : inProgress) base::Log::Info("Being opened: {}", name);
}

Behaviour& AssetBundleManager::GetHost() {
  if (!host) {
    host = GameObject::Create(kHostName).AddComponent<AssetBundleHost>();
    DontDestroyOnLoad(*host);
  }
  return *host;
}

// An operation stays queued as long as its `Update` returns true. The loop goes by index because
// an update may append operations. A download is queued before the asset operation that needs it,
// so a bundle that finishes here can be used later in the same pass.
void AssetBundleManager::Update() {
  for (size_t i = 0; i < operations.size();) {
    // This copy keeps the operation alive after it is erased from the queue.
    const Shared<BundleOperation> operation = operations[i];
    if (operation->Update()) {
      ++i;
      continue;
    }
    // The index stays: when the second of three is removed, the third takes its place and is next.
    operations.erase(operations.begin() + static_cast<std::ptrdiff_t>(i));
    if (const auto download = operation.As<BundleDownloadOperation>()) ProcessFinishedOperation(*download);
  }
}

void AssetBundleManager::ProcessFinishedOperation(const BundleDownloadOperation& operation) {
  const std::string& name = operation.bundleName;
  inProgress.Remove(name);
  if (operation.GetError().empty()) {
    loadedBundles.Set(name, operation.Result());
    // For the request that began it; those that came meanwhile are counted already.
    IncrementRef(name);
  } else {
    // The error stays until the bundle is asked for again or the manager is reset, and until then
    // `GetLoadedBundle` refuses the bundle.
    Log(LogType::Error,
        downloadErrors.Set(name, fmt::format("The bundle {} could not be opened from {}: {}", name,
                                             operation.GetSourceUrl(), operation.GetError())));
  }
}

Shared<ManifestLoadOperation> AssetBundleManager::Initialize() {
  return LoadManifestAsync(AssetBundlePaths::ManifestBundleName());
}

Shared<ManifestLoadOperation> AssetBundleManager::LoadManifestAsync(const std::string& name) {
  // The host must exist before anything is queued, since its frame update is what moves the
  // operations on.
  GetHost();
  return LoadManifestOperation(name);
}

Shared<ManifestLoadOperation> AssetBundleManager::LoadManifestOperation(const std::string& name) {
  LoadBundle(name, /*isManifest=*/true);
  const auto operation =
      MakeShared<ManifestLoadOperation>(name, AssetPath::BundleManifestAsset, TypeOf<AssetBundleManifest>());
  operations.push_back(operation);
  return operation;
}

void AssetBundleManager::SetManifest(const Ref<AssetBundleManifest>& newManifest) {
  // A null manifest is ignored, so the one before it stays in use.
  if (!newManifest) return;
  manifest = newManifest;
  allBundles.Clear();
  allBundles.AddRange(manifest->GetAllAssetBundles());
  BuildDependencyTable();
}

// Variants are resolved when the table is built, so it reflects the active variants of that
// moment. With `hd` active, even the entry of `ui.sd` lists what `ui.hd` needs.
void AssetBundleManager::BuildDependencyTable() {
  const auto remap = [this](const std::string& name) { return RemapVariantName(name); };
  dependencies.Clear();
  for (const std::string& name : allBundles) {
    dependencies.Set(name, Select(manifest->GetAllDependencies(remap(name)), remap));
  }
}

bool AssetBundleManager::IsManifestLoading() const {
  return inProgress.Contains(AssetBundlePaths::ManifestBundleName());
}

// A recorded download error goes before the mere absence of a manifest. No value means that the
// manifest is there.
std::optional<std::string> AssetBundleManager::TryGetManifestError() const {
  if (const std::string* error = downloadErrors.Find(AssetBundlePaths::ManifestBundleName())) return *error;
  return manifest ? std::nullopt : std::optional<std::string>(kNoManifest);
}

// Starts no load itself, so one must have been started. It also ends on a download error;
// `TryGetManifestError` tells the two outcomes apart.
Routine AssetBundleManager::WaitForManifest() {
  while (!Caching::IsReady()) co_await NextFrame();
  const std::string name = AssetBundlePaths::ManifestBundleName();
  while (!IsManifestReady() && !downloadErrors.ContainsKey(name)) co_await NextFrame();
}

bool AssetBundleManager::IsBundleListed(std::string_view, const std::string& bundleName) const {
  return !bundleName.empty() && IsManifestUsable() && allBundles.Contains(bundleName);
}

// Swaps a name for the variant that comes earliest in `activeVariants`. For `ui.sd` the base name
// is `ui`; if the manifest has `ui.sd` and `ui.hd` and the active variants are `hd`, `sd`, the
// result is `ui.hd`. A name without variants comes back unchanged.
std::string AssetBundleManager::RemapVariantName(const std::string& name) const {
  if (!manifest) return name;
  const std::string baseName = name.substr(0, name.find('.'));
  const auto variants = Where(manifest->GetAllAssetBundlesWithVariant(),
                              [&](const std::string& bundle) { return bundle.starts_with(baseName + '.'); });
  if (variants.empty()) return name;

  // The part after the first dot always exists here, because the filter above let through only
  // names that start with the base name and a dot. An inactive variant gets the end position,
  // which ranks last.
  const auto rankOf = [&](const std::string& bundle) {
    return std::ranges::find(activeVariants, Split(bundle, '.')[1]);
  };
  const std::string& best = *std::ranges::min_element(variants, {}, rankOf);
  // If even the best one is inactive, all of them tie, and the first that the manifest lists is
  // taken.
  if (rankOf(best) == activeVariants.end())
    Log(LogType::Warning, "No active variant fits, so taking " + best);
  return best;
}

Shared<AssetLoadOperation> AssetBundleManager::LoadAssetAsync(const std::string& bundleName,
                                                              const std::string& assetName,
                                                              const Type& type) {
  Trace("Loading {} from {}", assetName, bundleName);
  const std::string variant = RemapVariantName(bundleName);
  LoadBundle(variant);
  // The operation gets the variant's name, as that is the one the bundle is stored under.
  const auto operation = MakeShared<AssetLoadOperation>(variant, assetName, type);
  operations.push_back(operation);
  return operation;
}

Shared<SceneLoadOperation> AssetBundleManager::LoadSceneAsync(const std::string& bundleName,
                                                              const std::string& sceneName, bool additive) {
  Trace("Loading the scene {} from {}", sceneName, bundleName);
  const std::string variant = RemapVariantName(bundleName);
  LoadBundle(variant);
  const auto operation = MakeShared<SceneLoadOperation>(variant, sceneName, additive);
  operations.push_back(operation);
  return operation;
}

void AssetBundleManager::LoadBundle(const std::string& name, bool isManifest) {
  Trace("Loading the {} {}", isManifest ? "manifest" : "bundle", name);
  if (!isManifest && !manifest)
    return Log(LogType::Error, fmt::format("{} to load {} by", kNoManifest, name));

  const bool already = LoadBundleInternal(name, isManifest);
  Trace("{} was asked for before: {}", name, already);
  if (!isManifest) LoadDependencies(name);
}

bool AssetBundleManager::LoadBundleInternal(const std::string& name, bool isManifest) {
  const Shared<LoadedBundle> loaded = loadedBundles.GetOr(name);
  // An open bundle is counted in two places, here and in `refCounts`. One still being opened has
  // no `LoadedBundle` yet, so its further requests are counted only in `refCounts`.
  if (loaded) ++loaded->referenceCount;
  if (loaded || inProgress.Contains(name)) {
    IncrementRef(name);
    return true;
  }

  // `Open` may throw for a refused scheme, so it comes before the old error is removed and the
  // name is entered as in progress.
  operations.push_back(Open(name, isManifest));
  // Without this, the error of an earlier attempt would hide the success of this one.
  downloadErrors.Remove(name);
  inProgress.Add(name);
  return false;
}

Shared<BundleDownloadOperation> AssetBundleManager::Open(const std::string& name, bool isManifest) const {
  const std::string url = AssetBundlePaths::Normalize(GetBundleUrl(name));
  for (const auto& [prefix, reason] : kRefusedSchemes) {
    if (ToLower(url).starts_with(prefix)) {
      throw ArgumentError(fmt::format("The bundle {} cannot be opened: {}", name, reason));
    }
  }

  Trace("Opening {} from {}", name, url);
  if (IsLocalUrl(url)) return MakeShared<FileBundleOperation>(name, ToFilePath(url));
  // The manifest is never cached: it says what is current.
  const auto version = isManifest ? std::nullopt : std::optional(GetVersion(name));
  return MakeShared<WebBundleOperation>(name, WebRequestAssetBundle::GetAssetBundle(url, version));
}

void AssetBundleManager::LoadDependencies(const std::string& name) {
  if (!manifest) return Log(LogType::Error, fmt::format("{} to tell what {} needs", kNoManifest, name));
  // One level is enough, since `GetAllDependencies` already includes the indirect ones. Each load
  // of the bundle adds one reference to every dependency.
  for (const std::string& dependency : dependencies.GetOr(name)) LoadBundleInternal(dependency, false);
}

// `error` is overwritten for each bundle examined and the search stops at the first that is not
// open, so it describes that one. Null with an empty error means that a bundle failed no download
// but is not open.
Shared<LoadedBundle> AssetBundleManager::GetLoadedBundle(const std::string& name, std::string& error,
                                                         bool withDependencies) const {
  const auto isOpen = [&](const std::string& bundle) {
    error = GetDownloadError(bundle);
    return error.empty() && IsLoaded(bundle);
  };
  if (!isOpen(name)) return nullptr;
  const std::vector<std::string>* needed = withDependencies ? dependencies.Find(name) : nullptr;
  return !needed || std::ranges::all_of(*needed, isOpen) ? loadedBundles.Get(name) : nullptr;
}

void AssetBundleManager::IncrementRef(const std::string& name) {
  const int count = ++refCounts.GetOrAdd(name);
  Trace("{} has {} references", name, count);
}

void AssetBundleManager::DecrementRef(const std::string& name) {
  int* count = refCounts.Find(name);
  if (!count) return Log(LogType::Error, "No references are counted for " + name);
  --*count;
  Trace("{} has {} references", name, *count);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& name) {
  Trace("Releasing {}", name);
  // The name has to resolve to the same variant as when it was loaded, or another bundle's
  // references are lowered.
  const std::string variant = RemapVariantName(name);
  // The bundle goes before its dependencies: its lookup demands that they are all open, and would
  // fail if one had just been closed.
  UnloadBundleInternal(variant, /*asDependency=*/false);
  UnloadDependencies(variant);
}

void AssetBundleManager::UnloadDependencies(const std::string& name) {
  for (const std::string& dependency : dependencies.GetOr(name)) {
    UnloadBundleInternal(dependency, /*asDependency=*/true);
  }
}

void AssetBundleManager::UnloadBundleInternal(const std::string& name, bool asDependency) {
  std::string error;
  // A dependency is looked up by itself, so its own dependencies need not be open any more.
  const Shared<LoadedBundle> loaded = GetLoadedBundle(name, error, !asDependency);
  if (!loaded) return Log(LogType::Error, "Cannot release a bundle that is not open: " + name);

  --loaded->referenceCount;
  DecrementRef(name);
  if (loaded->referenceCount != 0) return;

  const int count = refCounts.GetOr(name);
  if (count > 0) {
    Log(LogType::Warning, fmt::format("{} stays open for {} more references", name, count));
    // Takes over the requests that came while the bundle was being opened. With 1 here and 3 in
    // `refCounts`, the first release leaves 0 and 2, so this count becomes 2 and two more releases
    // close the bundle.
    loaded->referenceCount = count;
  } else if (count < 0) {
    Log(LogType::Error, fmt::format("{} has {} references", name, count));
  } else {
    loadedBundles.Remove(name);
    loaded->Unload();
    Trace("{} is closed", name);
  }
}

void AssetBundleManager::UnloadAll() {
  refCounts.Clear();
  // Closes every bundle whatever its count. The table is emptied first, so that a handler of
  // `unloaded` no longer finds the bundles in it.
  for (const auto& [name, loaded] : std::exchange(loadedBundles, {})) loaded->Unload();
}

// Afterwards the manager has no manifest, so bundles can be loaded again only after a new
// `Initialize` and `SetManifest`.
void AssetBundleManager::Reset() {
  manifest = nullptr;
  allBundles.Clear();
  dependencies.Clear();
  downloadErrors.Clear();
  inProgress.Clear();
  UnloadAll();
  Trace("Reset");
}

void AssetBundleManager::ClearCache() {
  // The bundles are closed first, because the engine does not clear a cache whose bundles are in
  // use.
  UnloadAll();
  const bool cleared = Caching::ClearCache();
  Trace("The cache was cleared: {}", cleared);
}

}  // namespace game
