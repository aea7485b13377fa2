#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Text.h"
#include "engine/assets/AsyncOperation.h"

namespace engine {

class Archive;
class AssetBundle;

class AssetBundleCreateRequest : public AsyncOperation {
 public:
  /// Null until it is done, and after a failure.
  Ref<AssetBundle> assetBundle;
};

/// An open file of assets. A bundle that cannot be opened is logged, and gives null.
class AssetBundle : public Object {
 public:
  static void Describe(TypeBuilder<AssetBundle>& type);

  static Ref<AssetBundle> LoadFromFile(const std::filesystem::path& file);
  static Shared<AssetBundleCreateRequest> LoadFromFileAsync(std::filesystem::path file);
  /// `origin` says in messages where the bytes came from.
  static Ref<AssetBundle> LoadFromMemory(BytesView bytes, std::string_view origin = "a bundle in memory");

  bool Contains(std::string_view name) const;
  std::vector<std::string> GetAllAssetNames() const;

  /// Null when it has none of that name and type; a malformed one is logged too.
  Ref<Object> LoadAsset(std::string_view name, const Type& type = TypeOf<Object>()) const;
  template <std::derived_from<Object> T>
  Ref<T> LoadAsset(std::string_view name) const {
    return LoadAsset(name, TypeOf<T>()).template As<T>();
  }
  /// Finishes even if the bundle is unloaded meanwhile.
  Shared<AssetBundleRequest> LoadAssetAsync(std::string name, const Type& type = TypeOf<Object>()) const;

  /// Closes and destroys the bundle. Assets that are kept are handed out again when it is opened anew.
  void Unload(bool unloadAllLoadedObjects);

 private:
  std::shared_ptr<const Archive> archive;
};

/// Lists the bundles of a build.
class AssetBundleManifest : public ScriptableObject {
 public:
  struct Bundle {
    static void Describe(TypeBuilder<Bundle>& type);

    std::string name;
    std::string hash;
    /// The bundles with assets that this one's name.
    std::vector<std::string> dependencies;
  };

  static void Describe(TypeBuilder<AssetBundleManifest>& type);

  std::vector<std::string> GetAllAssetBundles() const;
  /// Those whose name has a variant after a dot.
  std::vector<std::string> GetAllAssetBundlesWithVariant() const;
  /// Direct and indirect ones, each once and without the bundle itself.
  std::vector<std::string> GetAllDependencies(std::string_view bundleName) const;
  /// Empty for an unknown bundle.
  std::string GetAssetBundleHash(std::string_view bundleName) const;

  std::vector<Bundle> bundles;

 private:
  const Bundle* Find(std::string_view bundleName) const;
};

}  // namespace engine
