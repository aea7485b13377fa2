/*
 * Turns authored entries into look-ups by content name and into descriptors to load from.
 * `SetPath` derives an entry's names from its project path; `Rebuild` copies the registry's
 * entries into three maps, which `TryGet` searches. Only `entries` is described as a field, so
 * `Rebuild` has to run after loading and after a change to the entries. `ToDescriptor` turns an
 * entry into a load from the source that the caller picks.
 */
#include "content/ContentRegistry.h"

#include "base/Describe.h"
#include "base/Text.h"
#include "content/ContentDescriptor.h"
#include "content/ContentText.h"
#include "content/bundles/AssetBundleManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace game {

void ContentEntry::Describe(TypeBuilder<ContentEntry>& type) {
  type.Field("fileName", &ContentEntry::fileName)
      .Field("name", &ContentEntry::name)
      .Field("extension", &ContentEntry::extension)
      .Field("assetType", &ContentEntry::assetType)
      .Field("path", &ContentEntry::path)
      .Field("bundleName", &ContentEntry::bundleName)
      .Field("resourcePath", &ContentEntry::resourcePath);
}

void ContentEntry::SetPath(std::string_view projectPath) {
  const std::string normalised = Replace(projectPath, "\\", "/");
  // A refused path leaves all the fields as they were.
  if (ContainsText(normalised, ContentText::RefusedPathText)) {
    Log::Error("Not a path of the content: {}", projectPath);
    return;
  }
  path = normalised;
  fileName = path.substr(path.rfind('/') + 1);
  // Cuts at the first dot, while `ContentDescriptor::GetName` cuts at the last: "Star.big.svg"
  // gives the name "Star" and the extension ".big.svg". Without a dot the extension is empty.
  name = fileName.substr(0, fileName.find('.'));
  extension = fileName.substr(name.size());

  // Cleared first, so that an entry whose new path has no marker does not still count as a
  // resource in `HasResourcePath`.
  resourcePath.clear();
  const std::string_view marker = ContentText::ResourcesMarker;
  if (!path.starts_with(ContentText::ProjectDataFolder)) {
    Log::Warning("{} lies outside the project's content", path);
  } else if (const size_t at = path.rfind(marker); at != std::string::npos) {
    resourcePath = path.substr(0, path.size() - extension.size()).substr(at + marker.size());
  }
}

const Type& ContentEntry::GetAssetType() const {
  switch (assetType) {
    case ContentAssetType::Prefab: return TypeOf<GameObject>();
    case ContentAssetType::AudioClip: return TypeOf<AudioClip>();
    case ContentAssetType::Texture: return TypeOf<Texture2D>();
    case ContentAssetType::Sprite: return TypeOf<Sprite>();
    default: return TypeOf<Object>();
  }
}

ContentAssetType ContentEntry::AssetTypeOf(const Object& asset) {
  using enum ContentAssetType;
  // Asks `GetAssetType` for the class of each code, so that the two agree. A class added to the
  // switch there must be added to this list too, or its assets come out as `Other`.
  for (const ContentAssetType code : {Prefab, AudioClip, Texture, Sprite}) {
    if (ContentEntry{.assetType = code}.GetAssetType().IsInstance(asset)) return code;
  }
  return Other;
}

std::weak_ordering ContentEntry::operator<=>(const ContentEntry& other) const {
  return CompareAsInDictionary(path, other.path);
}

ContentDescriptor ContentEntry::ToDescriptor(ContentKind kind) const {
  constexpr int kPriority = ContentDescriptor::kDefaultPriority;
  // The entry is not checked against `kind`: the caller must know that it has a bundle name or a
  // resource path before asking for that source.
  switch (kind) {
    case ContentKind::BundleAsset:
      return ContentDescriptor::ForBundle(bundleName, name, GetAssetType(), kPriority);
    case ContentKind::Resource:
      return ContentDescriptor::ForResource(resourcePath, GetAssetType(), kPriority);
    case ContentKind::LocalFile:
      return ContentDescriptor::ForLocalFile(AssetBundlePaths::GetPlatformName().value_or(""), fileName,
                                             GetAssetType(), kPriority);
    default: return ContentDescriptor::ForUnresolved(path, GetAssetType(), kPriority);
  }
}

void ContentRegistry::Describe(TypeBuilder<ContentRegistry>& type) {
  type.Base<ScriptableObject>().Field("entries", &ContentRegistry::entries);
}

void ContentRegistry::Rebuild() {
  if (entries.empty()) return;
  // Emptied before the loop because `TryGet` looks in these maps: names left from an earlier call
  // would make the same entries count as duplicates.
  resourceEntries.clear();
  bundleEntries.clear();
  otherEntries.clear();
  for (const ContentEntry& entry : entries) {
    if (TryGet(entry.name)) {
      Log::Write(LogLevel::Exception, "Duplicate content name: " + entry.path);
      continue;
    }
    if (entry.HasResourcePath()) resourceEntries.emplace(entry.name, entry);
    if (!entry.bundleName.empty()) bundleEntries.emplace(entry.name, entry);
    if (!entry.HasResourcePath() && entry.bundleName.empty()) otherEntries.emplace(entry.name, entry);
  }
}

const ContentEntry* ContentRegistry::TryGet(const std::string& name) const {
  for (const EntryMap* map : {&bundleEntries, &resourceEntries, &otherEntries}) {
    // The pointer leads to the map's own copy of the entry, and holds until the next `Rebuild`
    // clears the maps.
    if (const auto found = map->find(name); found != map->end()) return &found->second;
  }
  return nullptr;
}

std::vector<std::string> ContentRegistry::GetPaths() const {
  std::vector<std::string> paths;
  for (const ContentEntry& entry : entries) paths.push_back(entry.path);
  return paths;
}

}  // namespace game
