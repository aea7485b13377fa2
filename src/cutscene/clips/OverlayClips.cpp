/*
 * Registers the overlay clips' fields by name, each list on top of its base's, and computes the
 * screen fade, which OnUpdate pushes to CutsceneOverlay.
 */
#include "cutscene/clips/OverlayClips.h"

#include "base/Describe.h"
#include "engine/render/Texture.h"

namespace cutscene {

void TintedOverlayClip::Describe(TypeBuilder<TintedOverlayClip>& type) {
  type.Base<BlendedClip>()
      .Field("color", &TintedOverlayClip::color)
      .Field("easeType", &TintedOverlayClip::easeType);
}

void OverlayTextClip::Describe(TypeBuilder<OverlayTextClip>& type) {
  type.Base<TintedOverlayClip>().Field("text", &OverlayTextClip::text);
}

void SubtitleClip::Describe(TypeBuilder<SubtitleClip>& type) {
  type.Base<TintedOverlayClip>()
      .Field("text", &SubtitleClip::text)
      .Field("anchor", &SubtitleClip::anchor)
      .Field("size", &SubtitleClip::size)
      .Field("offset", &SubtitleClip::offset);
}

void OverlayImageClip::Describe(TypeBuilder<OverlayImageClip>& type) {
  type.Base<TintedOverlayClip>()
      .Field("image", &OverlayImageClip::image)
      .Field("scale", &OverlayImageClip::scale)
      .Field("position", &OverlayImageClip::position);
}

std::string OverlayImageClip::Info() const { return "Image: " + (image ? image->Name() : "none"); }

void ScreenFadeClip::Describe(TypeBuilder<ScreenFadeClip>& type) {
  type.Base<TintedOverlayClip>().Field("intensity", &ScreenFadeClip::intensity);
}

void ScreenFadeClip::OnUpdate(float time) {
  // The eased value becomes the alpha, so color.a plays no part. Easing acts on intensity times
  // weight: at full weight an intensity of 0.25 under the default QuadInOut gives an alpha of
  // 0.125, not 0.25, while 1 gives full cover.
  CutsceneOverlay::SetFadeColor(
      color.WithAlpha(Easing::Ease(easeType, 0.f, 1.f, intensity * GetClipWeight(time))));
}

}  // namespace cutscene
