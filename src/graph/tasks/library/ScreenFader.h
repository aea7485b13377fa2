#pragma once

#include "engine/render/Texture.h"
#include "graph/Framework.h"

namespace graph {

/// Darkens the whole screen by a black overlay, which fades tasks move between clear and black.
class ScreenFader final : public Behaviour {
 public:
  static void Describe(TypeBuilder<ScreenFader>& type);

  /// The one in the scene, made on first use.
  static ScreenFader& Instance();

  /// From black to clear over `seconds`; none or less jumps to clear.
  void FadeIn(float seconds) { StartCoroutine(FadeInRoutine(seconds)); }
  /// From clear to black.
  void FadeOut(float seconds) { StartCoroutine(FadeOutRoutine(seconds)); }
  Routine FadeInRoutine(float seconds);
  Routine FadeOutRoutine(float seconds);

  /// A 1 x 1 black texture, made on first use.
  Texture2D& OverlayTexture();
  void DrawOverlay();

  /// 0 or less draws nothing; 1 is black. A fade may leave it a little beyond.
  float alpha = 0;

 private:
  void OnGUI() override { DrawOverlay(); }

  Ref<Texture2D> overlay;
};

}  // namespace graph
