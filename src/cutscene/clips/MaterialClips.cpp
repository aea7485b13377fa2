/*
 * Eases material properties between the values found on entry and the clip's targets. The base
 * class checks the property, picks the material and passes on the clip weight, and the derived
 * classes read and write the actual values. A successful capture in OnEnter has to come first,
 * since ApplyWeight does nothing without it.
 */
#include "cutscene/clips/MaterialClips.h"

#include "base/Describe.h"
#include "engine/application/Application.h"

namespace cutscene {

void MaterialTweenClip::Describe(TypeBuilder<MaterialTweenClip>& type) {
  type.Base<BlendedClip>()
      .Field("propertyName", &MaterialTweenClip::propertyName)
      .Field("easeType", &MaterialTweenClip::easeType);
}

bool MaterialTweenClip::IsValid() const {
  // The component check comes first because the material is reached through the component.
  return ActorComponentClip::IsValid() && GetActorComponent()->SharedMaterial().HasProperty(propertyName);
}

Material& MaterialTweenClip::TargetMaterial() const {
  Renderer& renderer = *GetActorComponent();
  // Outside play the shared material itself is written, so the write at weight 0 on leaving
  // matters there too.
  return Application::IsPlaying() ? renderer.GetMaterial() : renderer.SharedMaterial();
}

void MaterialTweenClip::OnEnter() {
  // A failed entry clears the flag, so values captured by an earlier one are not applied.
  hasCaptured = IsValid();
  if (hasCaptured) Capture(TargetMaterial());
}

void MaterialTweenClip::ApplyWeight(float weight) const {
  // Validity is checked again because the renderer, its material or propertyName may have changed
  // since the capture.
  if (hasCaptured && IsValid()) Apply(TargetMaterial(), weight);
}

void MaterialColorTweenClip::Describe(TypeBuilder<MaterialColorTweenClip>& type) {
  type.Base<MaterialTweenClip>().Field("color", &MaterialColorTweenClip::color);
}

void MaterialColorTweenClip::Apply(Material& material, float weight) const {
  material.SetColor(propertyName, Easing::Ease(easeType, originalColor, color, weight));
}

void MaterialFloatTweenClip::Describe(TypeBuilder<MaterialFloatTweenClip>& type) {
  type.Base<MaterialTweenClip>().Field("value", &MaterialFloatTweenClip::value);
}

void MaterialFloatTweenClip::Apply(Material& material, float weight) const {
  // From an original 0.2 to a value of 1, weight 0 writes 0.2 and weight 1 writes 1.
  material.SetFloat(propertyName, Easing::Ease(easeType, originalValue, value, weight));
}

void MaterialTextureTransformClip::Describe(TypeBuilder<MaterialTextureTransformClip>& type) {
  type.Base<MaterialTweenClip>()
      .Field("textureOffset", &MaterialTextureTransformClip::textureOffset)
      .Field("textureScale", &MaterialTextureTransformClip::textureScale);
}

void MaterialTextureTransformClip::Capture(const Material& material) {
  originalOffset = material.GetTextureOffset(propertyName);
  originalScale = material.GetTextureScale(propertyName);
}

void MaterialTextureTransformClip::Apply(Material& material, float weight) const {
  material.SetTextureOffset(propertyName, Easing::Ease(easeType, originalOffset, textureOffset, weight));
  material.SetTextureScale(propertyName, Easing::Ease(easeType, originalScale, textureScale, weight));
}

}  // namespace cutscene
