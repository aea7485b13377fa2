#pragma once

#include "engine/Engine.h"
#include "engine/scene/LayerMask.h"

namespace engine {

enum class LightType { Spot, Directional, Point };
enum class LightShadows { None, Hard, Soft };

void Describe(TypeBuilder<LightType>& type);
void Describe(TypeBuilder<LightShadows>& type);

/// Keeps a light's settings. Everything is drawn unlit, so they do not change the picture.
class Light : public Behaviour {
 public:
  static void Describe(TypeBuilder<Light>& type);

  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;
  /// In degrees.
  float spotAngle = 30;
  LightShadows shadows = LightShadows::None;
  int cullingMask = LayerMask::kEverything;
};

}  // namespace engine
