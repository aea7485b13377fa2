/*
 * Keeps the settings in the world's state instead of in a global, and gives the fog modes their
 * names for type descriptions.
 */
#include "engine/render/RenderSettings.h"

#include "base/Describe.h"
#include "engine/scene/WorldState.h"

namespace engine {

void Describe(TypeBuilder<FogMode>& type) {
  type.Enumerator("Linear", FogMode::Linear)
      .Enumerator("Exponential", FogMode::Exponential)
      .Enumerator("ExponentialSquared", FogMode::ExponentialSquared);
}

RenderSettings& RenderSettings::Current() { return WorldState<RenderSettings>(); }

}  // namespace engine
