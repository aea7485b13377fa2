#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/OrderedMap.h"
#include "content/ContentListStore.h"
#include "core/Game.h"

namespace engine {
class AssetBundle;
class AssetBundleManifest;
enum class RuntimePlatform;
enum class LogType;
}  // namespace engine

namespace game {

class AssetLoadOperation;
class BundleDownloadOperation;
class BundleOperation;
class ManifestLoadOperation;
class SceneLoadOperation;

namespace AssetBundlePaths {

/// The folder of a platform's bundles. Nothing for a platform that has none.
std::optional<std::string> GetPlatformNameFor(RuntimePlatform platform);
std::optional<std::string> GetPlatformName();
/// The manifest's bundle is named as the folder is.
std::string ManifestBundleName();
/// Below the streaming assets.
std::string GetPlatformFolder();

/// Ends with a separator.
std::string WithSeparator(std::string_view url);
/// With one kind of separator throughout.
std::string Normalize(std::string_view url);

}  // namespace AssetBundlePaths

/// An open bundle.
class LoadedBundle {
 public:
  explicit LoadedBundle(Ref<AssetBundle> bundle) : bundle(bundle) {}

  /// Closes it. The assets that were taken from it stay.
  void Unload();

  const Ref<AssetBundle> bundle;
  /// Lacks the requests that came while it was being opened, until it first falls to 0.
  int referenceCount = 1;
  Event<> unloaded;
};

/// Owns every open bundle: knows from the manifest which there are and what they depend on, decides where
/// each is read from, and counts references. Each load takes one on its bundle and on all its dependencies.
class AssetBundleManager : public Tracked {
 public:
  /// Answers with a base address for the bundle, or with nothing to leave it to the next.
  using UrlResolver = Delegate<std::optional<std::string>(const std::string&)>;

  static AssetBundleManager& Current() { return WorldState<AssetBundleManager>(); }
  /// The component that calls `Update`. It is made on first use, and outlives the scenes.
  Behaviour& GetHost();
  /// Takes every operation a step further.
  void Update();

  // The manifest

  /// Loads this platform's manifest.
  Shared<ManifestLoadOperation> Initialize();
  Shared<ManifestLoadOperation> LoadManifestAsync(const std::string& name);
  /// The same for a caller that has seen to the host.
  Shared<ManifestLoadOperation> LoadManifestOperation(const std::string& name);
  const Ref<AssetBundleManifest>& Manifest() const { return manifest; }
  /// Ignores null.
  void SetManifest(const Ref<AssetBundleManifest>& newManifest);
  bool IsManifestLoading() const;
  bool IsManifestReady() const { return manifest && !IsManifestLoading(); }
  bool IsManifestUsable() const { return IsManifestReady() && !TryGetManifestError(); }
  /// Nothing when all is well.
  std::optional<std::string> TryGetManifestError() const;
  /// Waits for the cache, and for the manifest to be ready or to have failed.
  Routine WaitForManifest();
  bool IsBundleListed(std::string_view contentName, const std::string& bundleName) const;
  /// The variant of "name.variant" that comes first in `activeVariants`. A name without variants stays.
  std::string RemapVariantName(const std::string& name) const;

  // Loading

  Shared<AssetLoadOperation> LoadAssetAsync(const std::string& bundleName, const std::string& assetName,
                                            const Type& type);
  Shared<SceneLoadOperation> LoadSceneAsync(const std::string& bundleName, const std::string& sceneName,
                                            bool additive);
  /// A bundle that has failed is tried anew. Throws `ArgumentError` for an address of a refused scheme.
  void LoadBundle(const std::string& name, bool isManifest = false);
  /// Without its dependencies. True when it was open, or being opened, already.
  bool LoadBundleInternal(const std::string& name, bool isManifest);
  void LoadDependencies(const std::string& name);

  bool IsLoaded(const std::string& name) const { return loadedBundles.ContainsKey(name); }
  /// Null until it is open, and so are its dependencies. `error` says why one of them has failed, or is
  /// empty.
  Shared<LoadedBundle> GetLoadedBundle(const std::string& name, std::string& error,
                                       bool withDependencies = true) const;
  /// Empty unless the last try has failed.
  std::string GetDownloadError(const std::string& name) const { return downloadErrors.GetOr(name); }

  // Unloading

  /// Gives back the references of one load.
  void UnloadAssetBundle(const std::string& name);
  void UnloadBundleInternal(const std::string& name, bool asDependency);
  void UnloadDependencies(const std::string& name);
  void UnloadAll();
  /// Also forgets the manifest and the errors. Addresses and versions stay, and operations run on.
  void Reset();
  /// Also empties the download cache.
  void ClearCache();

  // Addresses

  static std::string GetStreamingAssetsUrl();
  /// The shipped bundles of all platforms, and those of this one.
  static std::string GetStreamingBundleRoot();
  static std::string GetStreamingBundleFolderUrl();
  /// The bundle folder under the `VersionManager`'s address, and under the working folder.
  static std::string GetContentPlatformFolder();
  static std::string GetWorkingFolderUrl();
  static bool IsLocalUrl(std::string_view url);

  /// `url` is the folder above the platforms' folders.
  void SetBaseUrl(std::string_view url);
  void SetSourceStreamingAssets(const std::string& relative) { baseUrl = GetStreamingAssetsUrl() + relative; }
  /// From a text among the resources.
  void SetBaseUrlFromResource();
  std::string GetBaseUrl(const std::string& name) const;
  /// The shipped copy's, whenever that is of the current version.
  std::string GetBundleUrl(const std::string& name) const;
  void AddUrlResolver(UrlResolver resolver) { urlResolvers.push_back(std::move(resolver)); }
  void RemoveUrlResolver(const UrlResolver& resolver);

  // Versions

  /// Reads the shipped content list.
  Routine LoadStreamingVersions(Callback<const std::exception&> onError);
  /// These two give 0 for an unknown bundle, and log errors while their table is empty.
  uint32_t GetVersion(const std::string& name) const;
  uint32_t GetRemoteVersion(const std::string& name) const;
  bool IsStreamingVersion(const std::string& name, uint32_t version) const;
  bool IsShippedCurrent(const std::string& name) const;
  /// Whether it can be opened without a download. False until the manifest is ready.
  bool IsCached(const std::string& name) const;
  std::vector<std::string> GetBundlesToDownload() const;
  static std::vector<std::string> GetChangedBundles(const AssetBundleManifest& newManifest,
                                                    const AssetBundleManifest& oldManifest);

  static void Log(LogType type, std::string_view text);
  void LogState() const;

  std::string baseUrl;
  /// The preferred one first.
  std::vector<std::string> activeVariants;
  /// The checksums and the revisions of the current content. Only a reload sets them.
  std::optional<BundleVersions> remoteVersions;
  std::optional<BundleVersions> versionTable;
  /// Both hold the revisions of the shipped bundles.
  std::optional<BundleVersions> shippedVersions;
  std::optional<BundleVersions> streamingVersions;

 private:
  void BuildDependencyTable();
  Shared<BundleDownloadOperation> Open(const std::string& name, bool isManifest) const;
  void ProcessFinishedOperation(const BundleDownloadOperation& operation);
  void IncrementRef(const std::string& name);
  void DecrementRef(const std::string& name);

  Ref<Behaviour> host;
  Ref<AssetBundleManifest> manifest;
  OrderedSet<std::string> allBundles;
  /// Direct and indirect ones, with their variants chosen.
  OrderedMap<std::string, std::vector<std::string>> dependencies;
  OrderedMap<std::string, Shared<LoadedBundle>> loadedBundles;
  /// The counts that decide; a `LoadedBundle`'s is put right from here.
  OrderedMap<std::string, int> refCounts;
  OrderedMap<std::string, std::string> downloadErrors;
  OrderedSet<std::string> inProgress;
  std::vector<Shared<BundleOperation>> operations;
  std::vector<UrlResolver> urlResolvers;
};

}  // namespace game
