#pragma once

#include "engine/Engine.h"

namespace engine {

/// How fog thickens with distance.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };
void Describe(TypeBuilder<FogMode>& type);

/// How the running world is lit and fogged as a whole. It is state for scenes and cutscenes to set and read;
/// the software drawing does not shade by it.
struct RenderSettings {
  /// The running world's.
  static RenderSettings& Current();

  Color ambientLight{0.212f, 0.227f, 0.259f, 1};
  float ambientIntensity = 1;
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  /// World units from the camera, for linear fog.
  float fogStartDistance = 0;
  float fogEndDistance = 300;
};

}  // namespace engine
