#include "views/ViewGenerator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "source/OutputFolder.h"
#include "source/PrefabExpander.h"

namespace tools {
namespace {

constexpr char kHeaderEnding[] = "PrefabView.h";

/// What a view inherits or uses; a child of such a name gets the accessor `NameNode`.
constexpr std::string_view kTakenNames[] = {"Awake",    "Describe", "Destroy", "Enabled", "Invoke",
                                            "Kept",     "Layer",    "Name",    "Object",  "Ref",
                                            "RootNode", "Start",    "Tag",     "Update"};

bool IsCapitalisedIdentifier(std::string_view name) {
  const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  return !name.empty() && name[0] >= 'A' && name[0] <= 'Z' && std::ranges::all_of(name, isWordCharacter);
}

void CountNames(const Json& node, std::map<std::string, int>& counts) {
  for (const Json::Member& member : node.Members()) {
    if (!NodeKey::IsChild(member.key)) continue;
    ++counts[NodeKey::ChildName(member)];
    CountNames(member.value, counts);
  }
}

}  // namespace

std::string ViewHeader(const std::string& prefabName, const Json& expandedPrefab) {
  // In the order of the alphabet, so that moving a child about recompiles nothing.
  std::map<std::string, int> counts;
  CountNames(expandedPrefab, counts);

  std::string accessors;
  int kept = 0;
  for (const auto& [name, count] : counts) {
    if (!IsCapitalisedIdentifier(name)) continue;
    if (count > 1) {
      accessors += fmt::format("  // Several objects are named {}; rename the one that code needs.\n", name);
      continue;
    }
    const bool taken = std::ranges::find(kTakenNames, name) != std::end(kTakenNames);
    accessors += fmt::format("  Ref<ViewNode> {0}{1}() {{ return Kept({2}, \"{0}\"); }}\n", name,
                             taken ? "Node" : "", kept++);
  }
  // Screens ask for their nodes whenever they fill a cell, and the index does not change: each accessor
  // looks its name up until it is found, and then keeps the node.
  if (kept > 0) {
    accessors += fmt::format(R"(
 private:
  Ref<ViewNode> Kept(int slot, std::string_view name) {{
    if (!kept[slot]) kept[slot] = GetNode(name);
    return kept[slot];
  }}

  Ref<ViewNode> kept[{}];
)",
                             kept);
  }
  return fmt::format(R"(// Generated from {0}.prefab.json by tools/views. Do not edit.
#pragma once

#include "base/Describe.h"
#include "ui/framework/ViewRegistry.h"

namespace game {{

class {0}PrefabView final : public ViewRegistry {{
 public:
  const base::Type& GetType() const override {{ return base::TypeOf<{0}PrefabView>(); }}

{1}}};

}}  // namespace game
)",
                     prefabName, accessors);
}

void GenerateViews(const SourceTree& sources, const std::filesystem::path& folder) {
  Theme theme(sources);
  PrefabExpander prefabs(sources, theme);
  OutputFolder output(folder);
  for (const SourceFile* file : sources.OfKind(FileKind::Prefab)) {
    if (!IsCapitalisedIdentifier(file->name)) {
      file->Fail("a prefab's name begins with a capital, and has only letters, digits and underscores");
    }
    output.Write(file->name + kHeaderEnding, ViewHeader(file->name, prefabs.Expand(*file)));
  }
  output.RemoveLeftovers(kHeaderEnding);
}

}  // namespace tools
