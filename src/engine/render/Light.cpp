/*
 * Gives the light component's settings, and the values of its two enumerations, the names by which
 * their type descriptions know them. A setting or enumerator added in the header needs an entry
 * here too, or the description will lack it.
 */
#include "engine/render/Light.h"

#include "base/Describe.h"

namespace engine {

void Describe(TypeBuilder<LightType>& type) {
  type.Enumerator("Spot", LightType::Spot)
      .Enumerator("Directional", LightType::Directional)
      .Enumerator("Point", LightType::Point);
}

void Describe(TypeBuilder<LightShadows>& type) {
  type.Enumerator("None", LightShadows::None)
      .Enumerator("Hard", LightShadows::Hard)
      .Enumerator("Soft", LightShadows::Soft);
}

void Light::Describe(TypeBuilder<Light>& type) {
  type.Base<Behaviour>()
      .Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Field("shadows", &Light::shadows)
      .Field("cullingMask", &Light::cullingMask);
}

}  // namespace engine
