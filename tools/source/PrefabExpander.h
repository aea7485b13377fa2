#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "source/SourceTree.h"
#include "source/Theme.h"

namespace tools {

/// Turns a prefab or scene as written into the form that the game loads: the theme applied, nested prefabs
/// copied in and their overrides carried out. Every value keeps the place where it was written.
class PrefabExpander {
 public:
  PrefabExpander(const SourceTree& sources, Theme& theme) : sources(sources), theme(theme) {}

  /// The result lives as long as the expander.
  const Json& Expand(const SourceFile& file);

 private:
  Json ExpandNode(Json node);
  const Json& Nested(const Json& name);
  void ApplyChanges(Json& node, Json changes);
  void OverrideChild(Json& node, std::string_view path, Json changes);

  const SourceTree& sources;
  Theme& theme;
  std::unordered_map<std::string, Json> expanded;
  std::unordered_set<std::string> expanding;
};

}  // namespace tools
