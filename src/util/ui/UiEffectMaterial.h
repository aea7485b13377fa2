#pragma once

#include "util/Util.h"

namespace engine {
class Graphic;
class Material;
}  // namespace engine

/// Greys UI graphics out, with one shared material. Labels, and graphics that have a material of their own,
/// stay as they are.
namespace util::UiEffectMaterial {

Material& Get();
/// The children include the inactive ones.
void Apply(Graphic& graphic, bool on, bool includeChildren = false);
/// The component's object need not have a graphic.
void ApplyToComponent(const Component& component, bool on, bool includeChildren = false);

}  // namespace util::UiEffectMaterial
