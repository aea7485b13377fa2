#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/ui/Graphic.h"

namespace game {

/// A thick outline: eight tinted copies of the graphic beneath it, one for each point of the compass. On a
/// text that shrinks to fit, the outline shrinks with it.
class UiMeshEffect : public Shadow {
 public:
  /// Tells whether there is a graphic to show the colour.
  bool SetEffectColor(Color value);

  void ModifyMesh(VertexHelper& mesh) override;
  /// Appends the vertices from `start` to before `end` unchanged, and makes the originals the tinted copy.
  void AppendOffsetPass(std::vector<UIVertex>& stream, Color32 color, int start, int end, float x,
                        float y) const {
    ApplyShadowZeroAlloc(stream, color, start, end, x, y);
  }
  static void ClearMesh(VertexHelper& mesh) { mesh.Clear(); }

 private:
  float BestFitScale() const;
};

}  // namespace game
