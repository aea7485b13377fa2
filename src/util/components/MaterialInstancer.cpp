#include "util/components/MaterialInstancer.h"

#include "base/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace util {
namespace {

constexpr float kTintAmountPreset = 1;
constexpr float kTintModePreset = 3;

}  // namespace

void MaterialInstancer::Describe(TypeBuilder<MaterialInstancer>& type) {
  type.Base<Behaviour>()
      .Field("targetRenderer", &MaterialInstancer::targetRenderer)
      .Method("Refresh", &MaterialInstancer::Refresh)
      .Method("Cleanup", &MaterialInstancer::Cleanup);
}

void MaterialInstancer::Awake() {
  targetRenderer = GetComponent<Renderer>();
  skeletonRenderer = GetComponent<SkeletonRenderer>();
  instanced = 0;
}

void MaterialInstancer::CheckMaterials() {
  if (!targetRenderer) return;
  const int count = static_cast<int>(targetRenderer->SharedMaterials().size());
  if (count == 0) return;
  if (clones.Count() == 0 || count != lastMaterialCount) Refresh();
}

void MaterialInstancer::Refresh() {
  if (!targetRenderer) targetRenderer = GetComponent<Renderer>();
  if (!targetRenderer) return;
  const std::vector<Ref<Material>> shared = targetRenderer->SharedMaterials();
  const int count = static_cast<int>(shared.size());
  if (clones.Count() != 0 && lastMaterialCount == count) return;
  for (const Ref<Material>& source : shared) {
    if (!source || source->Name().ends_with(kCloneSuffix) || clones.ContainsKey(source)) continue;
    const Ref<Material> clone = CreateClone(*source);
    clones.Add(source, clone);
    if (skeletonRenderer) skeletonRenderer->CustomMaterialOverride().Set(source, clone);
  }
  instanced = 1;
  lastMaterialCount = count;
}

void MaterialInstancer::Cleanup() {
  if (skeletonRenderer && skeletonRenderer->CustomMaterialOverride().Count() != 0) {
    skeletonRenderer->CustomMaterialOverride().Clear();
  }
  for (const auto& [source, clone] : clones) {
    if (clone) DestroyImmediate(clone);
  }
  clones.Clear();
}

Material& MaterialInstancer::CreateClone(const Material& source) {
  Material& clone = Material::Copy(source);
  clone.SetName(source.Name() + kCloneSuffix);
  return clone;
}

void TintedMaterialInstancer::Describe(TypeBuilder<TintedMaterialInstancer>& type) {
  type.Base<MaterialInstancer>();
}

void TintedMaterialInstancer::Awake() {
  MaterialInstancer::Awake();
  instancingEnabled = false;
}

Material& TintedMaterialInstancer::CreateClone(const Material& source) {
  Material& clone = MaterialInstancer::CreateClone(source);
  clone.SetShader(source.GetShader());
  if (clone.HasProperty(kTintAmount)) clone.SetFloat(kTintAmount, kTintAmountPreset);
  if (clone.HasProperty(kTintMode)) clone.SetFloat(kTintMode, kTintModePreset);
  return clone;
}

}  // namespace util
