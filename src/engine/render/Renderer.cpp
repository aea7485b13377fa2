#include "engine/render/Renderer.h"

#include <utility>

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/render/Camera.h"

namespace engine {
namespace SortingLayer {
namespace {

constexpr std::pair<int, std::string_view> kLayers[] = {
    {-1, "Background"}, {0, "Default"}, {1, "Foreground"}};

}  // namespace

std::vector<int> Ids() {
  std::vector<int> ids;
  for (const auto& [id, name] : kLayers) ids.push_back(id);
  return ids;
}

bool IsValid(int id) { return !IdToName(id).empty(); }

std::string IdToName(int id) {
  for (const auto& [knownId, name] : kLayers) {
    if (knownId == id) return std::string(name);
  }
  return {};
}

int NameToId(std::string_view name) {
  for (const auto& [id, knownName] : kLayers) {
    if (knownName == name) return id;
  }
  return 0;
}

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
  if (!ownMaterial) ownMaterial = copies.emplace_back(Material::Copy(SharedMaterial()));
  return *ownMaterial;
}

void Renderer::SetMaterial(Ref<Material> value) {
  ownMaterial = nullptr;
  (Contains(copies, value) ? ownMaterial : material) = value;
}

std::vector<Ref<Material>> Renderer::GetMaterials() {
  std::vector<Ref<Material>> list{GetMaterial()};
  for (Ref<Material>& more : moreMaterials) {
    if (more && !Contains(copies, more)) more = copies.emplace_back(Material::Copy(*more));
    list.push_back(more);
  }
  return list;
}

std::vector<Ref<Material>> Renderer::SharedMaterials() const {
  const Ref<Material> first = ownMaterial ? ownMaterial : material;
  if (!first && moreMaterials.empty()) return {};
  std::vector<Ref<Material>> list{first};
  list.insert(list.end(), moreMaterials.begin(), moreMaterials.end());
  return list;
}

void Renderer::SetMaterials(std::vector<Ref<Material>> list) {
  SetMaterial(list.empty() ? nullptr : list.front());
  moreMaterials.assign(list.size() > 1 ? list.begin() + 1 : list.end(), list.end());
}

std::optional<DrawOrder> Renderer::OrderIn(const Camera* camera) {
  if (!camera || !Enabled() || !camera->Sees(GetGameObject().Layer())) return std::nullopt;
  return DrawOrder{sortingLayerId, sortingOrder, GetTransform().Position()};
}

void Renderer::OnDestroy() {
  for (const Ref<Material>& copy : copies) Destroy(copy);
}

}  // namespace engine
