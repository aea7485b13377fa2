/*
 * Builds full object trees from prefab files, which may start from other prefabs and change them.
 * Expand, ExpandNode and Nested call each other: a nested prefab is expanded first, and the rest
 * of the node that names it is then applied to a copy as changes. Finished trees are kept by file
 * name and returned again on the next request.
 */
#include "source/PrefabExpander.h"

#include <fmt/format.h>

#include <optional>
#include <vector>

namespace tools {
namespace {

constexpr std::string_view kPrefabKey = "prefab";

struct Descendant {
  // Kept because a child is removed by its key in the parent.
  Json* parent;
  Json::Member* member;
};

/// The shallowest one that answers to the name, as it was first written or as it has been renamed.
std::optional<Descendant> FindDescendant(Json& root, std::string_view name) {
  // Searches breadth first. The loop goes by index because push_back may move the queue's storage.
  std::vector<Json*> queue = {&root};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (Json::Member& member : queue[i]->Members()) {
      if (!NodeKey::IsChild(member.key)) continue;
      if (member.key.substr(1) == name || NodeKey::ChildName(member) == name)
        return Descendant{queue[i], &member};
      queue.push_back(&member.value);
    }
  }
  return std::nullopt;
}

// Null removes the component, fields for a present one are merged, and a new one is taken whole:
// `{"b": 3}` on `{"a": 1, "b": 2}` gives `{"a": 1, "b": 3}`.
void ChangeComponent(Json& node, const std::string& key, Json fields) {
  if (fields.IsNull()) {
    if (!node.Remove(key)) fields.Fail(fmt::format("there is no {} to remove", key));
  } else if (Json* present = node.Find(key)) {
    for (auto& [field, value] : fields.Members()) present->Set(field, std::move(value));
  } else {
    node.Set(key, std::move(fields));
  }
}

}  // namespace

const Json& PrefabExpander::Expand(const SourceFile& file) {
  if (const auto done = expanded.find(file.name); done != expanded.end()) return done->second;
  Json root = file.Parse();
  theme.Apply(root);
  // Nested refuses a name while it is in this set: if a nests b and b nests a, the second a fails
  // instead of recursing without end.
  expanding.insert(file.name);
  root = ExpandNode(std::move(root));
  expanding.erase(file.name);
  return expanded[file.name] = std::move(root);
}

Json PrefabExpander::ExpandNode(Json node) {
  const Json* nested = node.Find(kPrefabKey);
  // For a nested prefab this is a copy, so the changes do not reach the stored tree.
  Json result = nested ? Nested(*nested) : Json::Object();
  result.PlaceAt(node);
  // Only changes may remain, as ApplyChanges refuses the prefab key.
  node.Remove(kPrefabKey);
  ApplyChanges(result, std::move(node));
  return result;
}

const Json& PrefabExpander::Nested(const Json& nameJson) {
  const std::string name = nameJson.AsText().substr(nameJson.AsText().starts_with(kAssetMark) ? 1 : 0);
  const SourceFile* file = sources.FindAsset(name);
  if (!file || (file->kind != FileKind::Prefab && file->kind != FileKind::Cutscene))
    nameJson.Fail(fmt::format("there is no prefab \"{}\"", name));
  if (expanding.contains(name)) nameJson.Fail(fmt::format("the prefab \"{}\" contains itself", name));
  return Expand(*file);
}

void PrefabExpander::ApplyChanges(Json& node, Json changes) {
  // Changes take effect in the order of the members, so an override can reach a child added before
  // it.
  for (auto& [key, value] : changes.Members()) {
    if (NodeKey::IsChild(key)) {
      if (node.Has(key))
        value.Fail(fmt::format("\"{0}\" is there already; \"/{0}\" changes it", key.substr(1)));
      node.Set(key, ExpandNode(std::move(value)));
    } else if (NodeKey::IsOverride(key)) {
      OverrideChild(node, std::string_view(key).substr(1), std::move(value));
    } else if (NodeKey::IsComponent(key)) {
      ChangeComponent(node, key, std::move(value));
    } else if (key == kPrefabKey) {
      value.Fail("an object that exists cannot start from another prefab; remove it and add a new one");
    } else {
      node.Set(key, std::move(value));
    }
  }
}

// Each part of the path is looked for at any depth below the one before: `window/title` finds
// `window`, then a `title` somewhere inside it. Null at the end of the path removes the child.
void PrefabExpander::OverrideChild(Json& node, std::string_view path, Json changes) {
  const size_t slash = path.find('/');
  const auto found = FindDescendant(node, path.substr(0, slash));
  if (!found) changes.Fail(fmt::format("there is no child \"{}\" to change", path.substr(0, slash)));

  if (slash != std::string_view::npos) {
    OverrideChild(found->member->value, path.substr(slash + 1), std::move(changes));
  } else if (changes.IsNull()) {
    found->parent->Remove(found->member->key);
  } else {
    ApplyChanges(found->member->value, std::move(changes));
  }
}

}  // namespace tools
