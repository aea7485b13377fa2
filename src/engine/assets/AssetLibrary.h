#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "engine/assets/Archive.h"

namespace engine {

/// What the content folder holds.
namespace ContentLayout {
inline constexpr char ResourcesFile[] = "Resources.pack";
/// The player keeps a copy of this folder in the data folder.
inline constexpr char StreamingAssetsFolder[] = "StreamingAssets";
/// The resource that says where everything else is: `{ "bundles": { FILE: [NAME...] }, "scenes": { NAME:
/// INDEX } }`.
inline constexpr char CatalogEntry[] = ".catalog";
}  // namespace ContentLayout

/// Makes assets out of archives, each once for as long as it lives, and finds the assets that they name. Game
/// code goes through `Resources`, bundles and the content layer; this is what those stand on.
class AssetLibrary {
 public:
  static AssetLibrary& Current() { return WorldState<AssetLibrary>(); }

  /// Looks in the open bundles, the latest first, then in the resources, then in the shipped bundles. Null
  /// when there is no such asset of that type. Throws when its file is malformed.
  Ref<Object> Find(std::string_view name, const Type& type);
  /// The asset that a text names, with or without its "@"; fails at the text when there is none.
  Object& Require(const Json& name, const Type& type);

  /// Like `Find`, in one archive. A malformed file is logged and gives null.
  Ref<Object> LoadOrLog(const Archive& archive, std::string_view name, const Type& type);
  /// Destroys the assets that were made from an archive.
  void DestroyAssetsOf(const Archive& archive);

  void Open(std::shared_ptr<const Archive> archive) { open.push_back(std::move(archive)); }
  void Close(const std::shared_ptr<const Archive>& archive) { std::erase(open, archive); }

  /// Empty in a world without content.
  const Archive& Resources();
  /// The build index of each shipped scene; -1 for one without.
  const std::map<std::string, int, std::less<>>& Scenes();

  /// For each asset made so far, the others that it names.
  const std::map<std::string, std::set<std::string>>& References() const { return references; }

 private:
  const Archive* Locate(std::string_view name);
  Object& Load(const Archive& archive, const std::string& name);
  Object& Import(const std::string& name, const Archive::Entry& entry);
  void ReadCatalog(const Json& catalog);

  std::vector<std::shared_ptr<const Archive>> open;
  std::unique_ptr<Archive> resources;
  std::map<std::string, std::string, std::less<>> shippedFileOf;
  std::map<std::string, Archive> shipped;
  std::map<std::string, int, std::less<>> scenes;

  /// By the archive's identity, then by content name.
  std::map<std::string, std::map<std::string, Ref<Object>>> assets;
  std::vector<std::string> importing;
  std::map<std::string, std::set<std::string>> references;
};

/// Any shipped asset, at once, for tests and tools. Throws when there is none.
template <std::derived_from<Object> T>
T& LoadAsset(std::string_view name) {
  return static_cast<T&>(AssetLibrary::Current().Require(name, TypeOf<T>()));
}

}  // namespace engine
