#include "ui/widgets/ScreenShaderEffect.h"

#include "base/Describe.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"

namespace game {

void ScreenShaderEffect::Describe(TypeBuilder<ScreenShaderEffect>& type) {
  type.Base<Behaviour>()
      .Field("value1", &ScreenShaderEffect::value1)
      .Field("value2", &ScreenShaderEffect::value2)
      .Field("value3", &ScreenShaderEffect::value3)
      .Field("value4", &ScreenShaderEffect::value4)
      .Field("value5", &ScreenShaderEffect::value5);
}

void ScreenShaderEffect::Start() { effectShader = Shader::Find(kShaderName); }

Material& ScreenShaderEffect::GetMaterial() {
  if (!effectMaterial) {
    effectMaterial = Material::Create(effectShader);
    effectMaterial->hideFlags = HideFlags::HideAndDontSave;
  }
  return *effectMaterial;
}

void ScreenShaderEffect::CleanUp() {
  if (effectMaterial) DestroyImmediate(effectMaterial);
}

void ScreenShaderEffect::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  if (!effectShader) return Graphics::Blit(source, destination);
  clock += Time::DeltaTime();
  if (clock > kClockPeriod) clock = 0;
  Material& material = GetMaterial();
  material.SetFloat(kClockProperty, clock);
  const float values[] = {value1, value2, value3, value4, value5};
  for (size_t i = 0; i < kValueProperties.size(); ++i) material.SetFloat(kValueProperties[i], values[i]);
  material.SetColor(kSizeProperty,
                    Color(static_cast<float>(source.Width()), static_cast<float>(source.Height()), 0, 0));
  Graphics::Blit(source, destination, effectMaterial);
}

}  // namespace game
