/*
 * Writes the dilation, outline and underlay settings of a text label into its font material.
 * `Describe` lists the settings by name, and `Apply` copies their current values over, switching
 * outline and underlay each by a shader keyword of its own.
 */
#include "ui/framework/TmpOutlineEffect.h"

#include "base/Describe.h"
#include "engine/ui/Text.h"

namespace game {

// A setting is named here and written in `Apply`, so a new one belongs in both places.
void TmpOutlineEffect::Describe(TypeBuilder<TmpOutlineEffect>& type) {
  type.Base<Behaviour>()
      .Field("faceDilate", &TmpOutlineEffect::faceDilate)
      .Field("outlineEnabled", &TmpOutlineEffect::outlineEnabled)
      .Field("outlineColor", &TmpOutlineEffect::outlineColor)
      .Field("outlineWidth", &TmpOutlineEffect::outlineWidth)
      .Field("underlayEnabled", &TmpOutlineEffect::underlayEnabled)
      .Field("underlayColor", &TmpOutlineEffect::underlayColor)
      .Field("underlayOffsetX", &TmpOutlineEffect::underlayOffsetX)
      .Field("underlayOffsetY", &TmpOutlineEffect::underlayOffsetY)
      .Field("underlayDilate", &TmpOutlineEffect::underlayDilate)
      .Field("underlaySoftness", &TmpOutlineEffect::underlaySoftness);
}

// Only a label that was found is kept. After a null result the next call looks again, so a label
// added later is picked up.
Ref<TextLabel> TmpOutlineEffect::GetText() {
  if (!text) text = GetComponent<TextLabel>();
  return text;
}

void TmpOutlineEffect::Apply() {
  using namespace FontMaterialName;
  // `GetText` also fills `text`, which is used directly below, so this test has to come first.
  if (!GetGameObject().ActiveInHierarchy() || !GetText()) return;
  // Asking for the material is what makes the label draw itself anew.
  Material& material = text->FontMaterial();
  material.SetFloat(kFaceDilate, faceDilate);

  if (outlineEnabled) {
    material.EnableKeyword(kOutlineKeyword);
    material.SetColor(kOutlineColor, outlineColor);
    material.SetFloat(kOutlineWidth, outlineWidth);
  } else {
    // Colour and width stay in the material as they were; turning the outline on again writes them
    // anew.
    material.DisableKeyword(kOutlineKeyword);
  }

  if (underlayEnabled) {
    material.EnableKeyword(kUnderlayKeyword);
    material.SetColor(kUnderlayColor, underlayColor);
    material.SetFloat(kUnderlayOffsetX, underlayOffsetX);
    material.SetFloat(kUnderlayOffsetY, underlayOffsetY);
    material.SetFloat(kUnderlayDilate, underlayDilate);
    material.SetFloat(kUnderlaySoftness, underlaySoftness);
  } else {
    material.DisableKeyword(kUnderlayKeyword);
  }
}

}  // namespace game
