/*
 * Switches graphics between the default material and one grey material, which is made on first use
 * and kept in the world's state. Both entry points end in Apply for single graphics, which makes
 * the choice.
 */
#include "util/ui/UiEffectMaterial.h"

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace util::UiEffectMaterial {
namespace {

struct GrayMaterial {
  Ref<Material> material;
};

}  // namespace

Material& Get() {
  Ref<Material>& material = WorldState<GrayMaterial>().material;
  if (!material) material = Material::Create(Shader::Find(ShaderName::kGray));
  return *material;
}

void Apply(Graphic& graphic, bool on, bool includeChildren) {
  if (includeChildren) return ApplyToComponent(graphic, on, true);
  if (dynamic_cast<TextLabel*>(&graphic)) return;
  const Material& present = graphic.GetMaterial();
  if (on && present.Name() == Graphic::kDefaultMaterialName) graphic.SetMaterial(Get());
  // Only the shared grey is taken off. It is read from the state and not through Get, so that
  // switching off never creates it.
  if (!on && WorldState<GrayMaterial>().material == present) graphic.SetMaterial(nullptr);
}

void ApplyToComponent(const Component& component, bool on, bool includeChildren) {
  for (const auto& graphic : includeChildren ? component.GetComponentsInChildren<Graphic>(true)
                                             : component.GetComponents<Graphic>()) {
    Apply(*graphic, on);
  }
}

}  // namespace util::UiEffectMaterial
