#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"

// The words of the content's source format (docs/content.md) that the game and its tools share.
namespace base {

/// What follows the first dot of a file's name.
namespace FileKind {
inline constexpr std::string_view Prefab = "prefab.json";
inline constexpr std::string_view Scene = "scene.json";
/// A prefab whose root is a cutscene; scenes and prefabs take it in as they take a prefab.
inline constexpr std::string_view Cutscene = "cutscene.json";
inline constexpr std::string_view DataAsset = "asset.json";
inline constexpr std::string_view Text = "txt";
inline constexpr std::string_view Rows = "rows.json";
inline constexpr std::string_view Texts = "texts.json";
inline constexpr std::string_view Theme = "theme.json";
}  // namespace FileKind

/// The keys of an object in a prefab or scene.
namespace NodeKey {

inline bool IsChild(std::string_view key) { return key.starts_with('+'); }
inline bool IsOverride(std::string_view key) { return key.starts_with('/'); }
inline bool IsComponent(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

/// "Shadow#2" is a second `Shadow`.
inline std::string_view WithoutSuffix(std::string_view key) { return key.substr(0, key.find('#')); }

/// The name of the object that a child's member makes.
inline std::string ChildName(const Json::Member& child) {
  const Json* name = child.value.Find("name");
  return name ? name->AsText() : std::string(WithoutSuffix(child.key).substr(1));
}

}  // namespace NodeKey

/// Marks a text as the content name of an asset.
inline constexpr char kAssetMark = '@';

}  // namespace base
