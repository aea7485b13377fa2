#include "util/components/UvScroller.h"

#include "base/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace util {
namespace {

/// The material at the index, or else the first: a copy of this renderer's own either way.
Ref<Material> PickMaterial(Renderer& renderer, int index) {
  const std::vector<Ref<Material>> materials = renderer.GetMaterials();
  if (index >= 0 && index < static_cast<int>(materials.size())) return materials[index];
  return renderer.GetMaterial();
}

float FrameSeconds(bool unscaled) { return unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime(); }

// 1 itself stays 1, so that a scroll that lands on the edge shows the edge.
float WrapAround(float value) {
  while (value > 1) value -= 1;
  while (value < 0) value += 1;
  return value;
}

float JumpAcross(float value) {
  if (value > 1) return 0;
  if (value < 0) return 1;
  return value;
}

}  // namespace

void UvScroller::Describe(TypeBuilder<UvScroller>& type) {
  type.Base<Behaviour>()
      .Field("speedX", &UvScroller::speedX)
      .Field("speedY", &UvScroller::speedY)
      .Field("useUnscaledTime", &UvScroller::useUnscaledTime)
      .Field("wrap", &UvScroller::wrap)
      .Field("materialIndex", &UvScroller::materialIndex)
      .Field("textureProperty", &UvScroller::textureProperty);
}

void UvScroller::Start() {
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  if (renderer) material = PickMaterial(*renderer, materialIndex);
}

void UvScroller::Update() {
  if (!material) return;
  const std::string_view property = textureProperty.empty() ? ShaderProperty::kMainTexture : textureProperty;
  const float seconds = FrameSeconds(useUnscaledTime);
  Vector2 offset = material->GetTextureOffset(property) + Vector2{speedX * seconds, speedY * seconds};
  if (wrap) offset = {WrapAround(offset.x), WrapAround(offset.y)};
  material->SetTextureOffset(property, offset);
}

void UvStepScroller::Describe(TypeBuilder<UvStepScroller>& type) {
  type.Base<Behaviour>()
      .Field("stepX", &UvStepScroller::stepX)
      .Field("stepY", &UvStepScroller::stepY)
      .Field("interval", &UvStepScroller::interval)
      .Field("useUnscaledTime", &UvStepScroller::useUnscaledTime)
      .Field("wrap", &UvStepScroller::wrap)
      .Field("materialIndex", &UvStepScroller::materialIndex)
      .Field("targetRenderer", &UvStepScroller::targetRenderer)
      .Method("ResetTimer", &UvStepScroller::ResetTimer)
      .Method("ResetOffset", &UvStepScroller::ResetOffset);
}

void UvStepScroller::Begin() {
  const Ref<Renderer> renderer = targetRenderer ? targetRenderer : GetComponent<Renderer>();
  if (!renderer) return;
  material = PickMaterial(*renderer, materialIndex);
  const Vector2 offset = material->MainTextureOffset();
  startOffset = {offset.x, offset.y, 0};
}

void UvStepScroller::Update() {
  if (!material) return;
  timer += FrameSeconds(useUnscaledTime);
  if (!(timer > interval)) return;
  timer -= interval;
  Vector2 offset = material->MainTextureOffset() + Vector2{stepX, stepY};
  if (wrap) offset = {JumpAcross(offset.x), JumpAcross(offset.y)};
  material->SetMainTextureOffset(offset);
}

void UvStepScroller::ResetOffset() {
  if (material) material->SetMainTextureOffset({startOffset.x, startOffset.y});
}

}  // namespace util
