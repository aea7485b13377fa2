#pragma once

#include <array>
#include <string_view>

#include "core/Game.h"
#include "engine/render/Camera.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace game {

/// Runs a camera's finished picture through the screen shader, fed a clock that repeats about every 100
/// seconds, five tuning values and the picture's size. Without that shader the picture passes unchanged.
class ScreenShaderEffect : public Behaviour, public ImageEffect {
 public:
  static void Describe(TypeBuilder<ScreenShaderEffect>& type);

  static constexpr std::string_view kShaderName = "Hidden/ScreenShader";
  static constexpr std::string_view kClockProperty = "_Clock";
  static constexpr std::array<std::string_view, 5> kValueProperties = {"_Value1", "_Value2", "_Value3",
                                                                       "_Value4", "_Value5"};
  /// Red is the width and green the height, in pixels.
  static constexpr std::string_view kSizeProperty = "_ScreenSize";
  /// The clock starts over once it has passed this.
  static constexpr float kClockPeriod = 100;

  void Start() override;
  void OnDisable() override { CleanUp(); }
  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

  /// Made once from the shader, and again after a clean-up.
  Material& GetMaterial();
  void CleanUp();

  Ref<Shader> effectShader;
  float clock = 1;
  Ref<Material> effectMaterial;
  float value1 = 15;
  float value2 = 1;
  float value3 = 0;
  float value4 = 1;
  float value5 = 1;
};

}  // namespace game
