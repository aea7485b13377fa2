#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/ContentDescriptor.h"
#include "content/ContentText.h"
#include "core/Game.h"

namespace game {

/// Which class to ask the engine for.
enum class ContentAssetType { Prefab = 0, Other = 1, AudioClip = 3, Texture = 4, Sprite = 5 };

/// Where one piece of content lies. Entries are told apart and ordered by their paths.
struct ContentEntry {
  static void Describe(TypeBuilder<ContentEntry>& type);

  /// For authoring: fills the names from a path in the project, such as "assets/look/Star.svg".
  void SetPath(std::string_view projectPath);

  bool HasResourcePath() const { return !resourcePath.empty(); }
  bool IsSprite() const { return assetType == ContentAssetType::Sprite; }
  const Type& GetAssetType() const;
  static ContentAssetType AssetTypeOf(const Object& asset);
  /// How to load it from the source that `kind` names, at the default priority.
  ContentDescriptor ToDescriptor(ContentKind kind) const;

  bool operator==(const ContentEntry& other) const { return path == other.path; }
  std::weak_ordering operator<=>(const ContentEntry& other) const;

  std::string fileName;
  /// The content name that callers ask for.
  std::string name;
  std::string extension;
  ContentAssetType assetType = ContentAssetType::Prefab;
  std::string path;
  /// Empty when it is in no bundle.
  std::string bundleName;
  /// Empty when it is no resource.
  std::string resourcePath;
};

/// Knows every content name of a build. tools/pack writes it.
class ContentRegistry : public ScriptableObject {
 public:
  using EntryMap = std::unordered_map<std::string, ContentEntry>;

  static void Describe(TypeBuilder<ContentRegistry>& type);

  /// Fills the three maps from `entries`. Of two entries with one name the first stays, and the second is
  /// logged.
  void Rebuild();
  /// Bundles come first, then resources, then the rest. Null for an unknown name.
  const ContentEntry* TryGet(const std::string& name) const;
  std::vector<std::string> GetPaths() const;

  std::vector<ContentEntry> entries;
  /// By content name. An entry can be both a resource and in a bundle.
  EntryMap resourceEntries;
  EntryMap bundleEntries;
  EntryMap otherEntries;
};

/// For authoring: an asset, and what it is listed as.
struct ContentSettingsItem {
  static void Describe(TypeBuilder<ContentSettingsItem>& type);

  Ref<Object> object;
  std::string label = ContentText::DefaultItemLabel;
};

struct ContentSettingsList {
  static void Describe(TypeBuilder<ContentSettingsList>& type);

  std::vector<ContentSettingsItem> items;
};

}  // namespace game

template <>
struct std::hash<game::ContentEntry> {
  size_t operator()(const game::ContentEntry& entry) const noexcept {
    return std::hash<std::string>()(entry.path);
  }
};
