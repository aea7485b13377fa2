/*
 * Settles in which order renderers are drawn and which materials they use. Sorting layers come
 * from a project resource, or from a built-in list when that is missing or breaks the rules, and
 * are kept in the world's state. A renderer uses a shared material until someone asks for its own;
 * then it makes a copy, remembers it, and destroys it along with itself.
 */
#include "engine/render/Renderer.h"

#include <utility>

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/WorldState.h"

namespace engine {
void Describe(TypeBuilder<SortingLayerEntry>& type) {
  type.Field("name", &SortingLayerEntry::name).Field("id", &SortingLayerEntry::id);
}

void SortingLayerList::Describe(TypeBuilder<SortingLayerList>& type) {
  type.Base<ScriptableObject>().Field("layers", &SortingLayerList::layers);
}

namespace SortingLayer {
namespace {

constexpr char kListName[] = "SortingLayers";

std::vector<SortingLayerEntry> BuiltIn() { return {{"Background", -1}, {"Default", 0}, {"Foreground", 1}}; }

/// A list that breaks the rules is logged, and the built-in one serves.
bool IsSound(const std::vector<SortingLayerEntry>& layers) {
  bool hasDefault = false;
  for (size_t i = 0; i < layers.size(); ++i) {
    // Equal ids fail too: -1, 0, 0 is refused at the third entry.
    if (i > 0 && layers[i].id <= layers[i - 1].id) {
      Log::Error("The sorting layer \"{}\" must have a higher id than the one before it", layers[i].name);
      return false;
    }
    hasDefault = hasDefault || (layers[i].name == "Default" && layers[i].id == 0);
  }
  if (!hasDefault) Log::Error("The sorting layers need \"Default\" with the id 0");
  return hasDefault;
}

struct Layers {
  Layers() {
    const Ref<SortingLayerList> project = Resources::Load<SortingLayerList>(kListName);
    list = project && IsSound(project->layers) ? project->layers : BuiltIn();
  }
  std::vector<SortingLayerEntry> list;
};

const std::vector<SortingLayerEntry>& List() { return WorldState<Layers>().list; }

}  // namespace

std::vector<int> Ids() {
  std::vector<int> ids;
  for (const SortingLayerEntry& layer : List()) ids.push_back(layer.id);
  return ids;
}

bool IsValid(int id) { return !IdToName(id).empty(); }

std::string IdToName(int id) {
  for (const SortingLayerEntry& layer : List()) {
    if (layer.id == id) return layer.name;
  }
  return {};
}

int NameToId(std::string_view name) {
  for (const SortingLayerEntry& layer : List()) {
    if (layer.name == name) return layer.id;
  }
  return 0;
}

// The place differs from the id: in the built-in list "Default" has the id 0 but the place 1.
int GetLayerValueFromId(int id) {
  const auto& list = List();
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].id == id) return static_cast<int>(i);
  }
  return 0;
}

// An unknown name becomes id 0 first, so it gets the place of "Default" and not that of the
// hindmost layer.
int GetLayerValueFromName(std::string_view name) { return GetLayerValueFromId(NameToId(name)); }

}  // namespace SortingLayer

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  type.Base<Behaviour>()
      .Field("sortingLayerId", &Renderer::sortingLayerId)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("material", &Renderer::material)
      .Property("sortingLayerName", &Renderer::SortingLayerName, &Renderer::SetSortingLayerName);
}

Material& Renderer::SharedMaterial() const {
  if (ownMaterial) return *ownMaterial;
  return material ? *material : Material::Default();
}

Material& Renderer::GetMaterial() {
  // The copy is also kept in `copies`, by which `SetMaterial` recognizes it later and `OnDestroy`
  // finds it.
  if (!ownMaterial) ownMaterial = copies.emplace_back(Material::Copy(SharedMaterial()));
  return *ownMaterial;
}

// One of this renderer's own copies is put back as the own material, and `material` stays as it
// was. Anything else, null included, becomes the shared one. Clearing `ownMaterial` first matters,
// since it would otherwise go on hiding the new value.
void Renderer::SetMaterial(Ref<Material> value) {
  ownMaterial = nullptr;
  (Contains(copies, value) ? ownMaterial : material) = value;
}

std::vector<Ref<Material>> Renderer::GetMaterials() {
  std::vector<Ref<Material>> list{GetMaterial()};
  for (Ref<Material>& more : moreMaterials) {
    // The copy replaces the entry in `moreMaterials`, so a second call finds it among `copies` and
    // makes no other. Empty entries stay empty and keep their place.
    if (more && !Contains(copies, more)) more = copies.emplace_back(Material::Copy(*more));
    list.push_back(more);
  }
  return list;
}

std::vector<Ref<Material>> Renderer::SharedMaterials() const {
  const Ref<Material> first = ownMaterial ? ownMaterial : material;
  // With further materials present, a missing first one is listed as null, so that the others keep
  // their positions.
  if (!first && moreMaterials.empty()) return {};
  std::vector<Ref<Material>> list{first};
  list.insert(list.end(), moreMaterials.begin(), moreMaterials.end());
  return list;
}

void Renderer::SetMaterials(std::vector<Ref<Material>> list) {
  SetMaterial(list.empty() ? nullptr : list.front());
  // An empty list has no second element to start from, so both ends are then `end()` and the
  // further materials are cleared.
  moreMaterials.assign(list.size() > 1 ? list.begin() + 1 : list.end(), list.end());
}

std::optional<DrawOrder> Renderer::OrderIn(const Camera* camera) {
  // No order means that this camera does not draw the renderer: it is disabled, or the camera does
  // not see its object's layer.
  if (!camera || !Enabled() || !camera->Sees(GetGameObject().Layer())) return std::nullopt;
  return DrawOrder{sortingLayerId, sortingOrder, GetTransform().Position()};
}

void Renderer::OnDestroy() {
  // Copies that were swapped out are destroyed as well, but shared materials are left alone
  // because others may use them.
  for (const Ref<Material>& copy : copies) Destroy(copy);
}

}  // namespace engine
