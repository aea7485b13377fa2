/*
 * Turns checked content into the files of a game's content folder. The registry is made once and
 * goes both into the resources and into a bundle; assets with a bundle name go into that bundle,
 * the others into the resources. The finished bundles then give the hashes for the manifest and
 * the sizes and checksums for the content list. Everything is written through one OutputFolder,
 * whose record of written files decides what is deleted at the end.
 */
#include "pack/Shipping.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Parse.h"
#include "core/AssetPath.h"
#include "engine/application/GameVersion.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/JsonUtility.h"
#include "rules/RulesServer.h"
#include "source/OutputFolder.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
namespace AssetPath = game::AssetPath;
namespace ContentLayout = engine::ContentLayout;
using engine::Archive;

// Eight hex digits are 32 bits: a hash that begins with `0000001f` gives the checksum 31.
constexpr size_t kChecksumDigits = 8;

// MakeBundles fills it in two steps: archive and dependencies while it goes through the assets,
// bytes and hash once nothing more is added.
struct Bundle {
  Archive archive;
  std::set<std::string> dependencies;
  Bytes bytes;
  std::string hash;
};
using Bundles = std::map<std::string, Bundle>;

fs::path InBundleFolder(const std::string& fileName) {
  return fs::path(ContentLayout::StreamingAssetsFolder) / AssetPath::BundleRootFolder /
         AssetPath::DesktopPlatformName / fileName;
}

/// Under the project's name for its source: where the project lies is no business of the player's.
Archive::Entry ShippedFile(const Content::Asset& asset) {
  return {asset.file.kind, asset.entry.path, asset.file.bytes};
}

template <class T>
Archive::Entry DataAsset(const T& asset) {
  const std::string& className = TypeOf<T>().name;
  Json document;
  document.Set(className, engine::JsonUtility::ToDocument(engine::JsonUtility::PlaceOf(asset)));
  return {std::string(FileKind::DataAsset), className, document.ToString()};
}

// Scenes stay out; the catalog that MakeResources writes lists them with their build indices.
Archive::Entry Registry(const Content& content) {
  game::ContentRegistry registry;
  for (const auto& [name, asset] : content.assets) {
    if (!content.scenes.contains(name)) registry.entries.push_back(asset.entry);
  }
  return DataAsset(registry);
}

Bundles MakeBundles(const Content& content, const Archive::Entry& registry) {
  Bundles bundles;
  // Makes the bundle on first use. The references stay valid while others are added, as a std::map
  // does not move its elements.
  const auto bundleNamed = [&](const std::string& name) -> Bundle& {
    return bundles.try_emplace(name, Bundle{Archive(name)}).first->second;
  };
  for (const auto& [name, asset] : content.assets) {
    if (asset.entry.bundleName.empty()) continue;
    Bundle& bundle = bundleNamed(asset.entry.bundleName);
    bundle.archive.Add(name, ShippedFile(asset));
    // Only references into another bundle count. If an asset in `ui` names one in `icons` and one
    // without a bundle, `ui` depends on `icons` alone. A reference that is not among the assets
    // makes `at` throw.
    for (const std::string& reference : asset.references) {
      const std::string& other = content.assets.at(reference).entry.bundleName;
      if (!other.empty() && other != asset.entry.bundleName) bundle.dependencies.insert(other);
    }
  }
  // A reload of the content takes its registry from a bundle.
  bundleNamed(ToLower(AssetPath::ContentRegistryBundle)).archive.Add(AssetPath::ContentRegistry, registry);

  // Bytes and hashes have to wait until here, because an archive may grow with each asset and,
  // last of all, with the registry.
  for (auto& [name, bundle] : bundles) {
    bundle.bytes = bundle.archive.ToBytes();
    bundle.hash = ToHex(Md5(bundle.bytes));
  }
  return bundles;
}

Archive MakeResources(const Content& content, const Archive::Entry& registry) {
  Archive resources(ContentLayout::ResourcesFile);
  resources.Add(AssetPath::ContentRegistry, registry);

  // Tells under the path of each bundle's file which assets lie in it.
  std::map<std::string, Json> namesByBundle;
  for (const auto& [name, asset] : content.assets) {
    if (asset.entry.bundleName.empty()) {
      resources.Add(name, ShippedFile(asset));
    } else {
      namesByBundle[asset.entry.bundleName].Add(name);
    }
  }

  Json catalog;
  Json& bundles = catalog.Set("bundles", Json::Object());
  for (const auto& [bundle, names] : namesByBundle)
    bundles.Set(InBundleFolder(bundle).generic_string(), names);
  Json& scenes = catalog.Set("scenes", Json::Object());
  for (const auto& [name, buildIndex] : content.scenes) scenes.Set(name, buildIndex);
  resources.Add(ContentLayout::CatalogEntry, {.bytes = catalog.ToString()});
  return resources;
}

Archive MakeManifest(const Bundles& bundles) {
  engine::AssetBundleManifest manifest;
  for (const auto& [name, bundle] : bundles) {
    manifest.bundles.push_back({name, bundle.hash, {bundle.dependencies.begin(), bundle.dependencies.end()}});
  }
  Archive archive(AssetPath::DesktopPlatformName);
  archive.Add(AssetPath::BundleManifestAsset, DataAsset(manifest));
  return archive;
}

/// A bundle's revision goes up by one with each change since the list that was shipped last.
Json MakeContentList(const Bundles& bundles, const fs::path& lastList) {
  std::map<std::string, Json> lastItems;
  if (FileExists(lastList)) {
    const Json last = Json::ParseFile(lastList);
    for (const Json& item : last.At("items").Items()) lastItems[item.At("name").AsText()] = item;
  }

  Json list;
  list.Set("version", engine::kGameVersion);
  Json& items = list.Set("items", Json::Array());
  for (const auto& [name, bundle] : bundles) {
    // A bundle new to the list finds a null item here, so its revision starts from 0 and becomes
    // 1.
    const Json& last = lastItems[name];
    Json& item = items.Add({});
    item.Set("name", name);
    item.Set("size", bundle.bytes.size());
    item.Set("checksum", ParseHex(bundle.hash.substr(0, kChecksumDigits)));
    // The old revision goes in first, so that the comparison sees only other changes: with the
    // same size and checksum, revision 3 stays 3; otherwise it becomes 4.
    item.Set("revision", last.Get("revision", 0));
    if (item != last) item.Set("revision", last.Get("revision", 0) + 1);
  }
  return list;
}

}  // namespace

void ShipContent(const Content& content, const fs::path& folder) {
  // Whatever else lies there is deleted in the end.
  if (FolderExists(folder) && !fs::is_empty(folder) && !FileExists(folder / ContentLayout::ResourcesFile)) {
    throw IoError(fmt::format("{}: neither empty nor a content folder", folder.string()));
  }

  const Archive::Entry registry = Registry(content);
  const Bundles bundles = MakeBundles(content, registry);
  const fs::path listFile = InBundleFolder(AssetPath::ContentListFile);

  OutputFolder output(folder);
  // Written first, so a run that breaks off later leaves a folder that the check above accepts.
  output.Write(ContentLayout::ResourcesFile, MakeResources(content, registry).ToBytes());
  for (const auto& [name, bundle] : bundles) output.Write(InBundleFolder(name), bundle.bytes);
  output.Write(InBundleFolder(AssetPath::DesktopPlatformName), MakeManifest(bundles).ToBytes());
  // The last list is read from the same path before this call overwrites it.
  output.Write(listFile, MakeContentList(bundles, folder / listFile).ToString(Json::Layout::Indented));
  output.Write(fs::path(ContentLayout::StreamingAssetsFolder) / rules::RulesServer::kConfigFile,
               content.configuration);
  // Has to come last: a file not yet written through `output` would be deleted.
  output.RemoveLeftovers();
}

}  // namespace tools
