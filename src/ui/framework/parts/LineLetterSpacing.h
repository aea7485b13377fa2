#pragma once

#include "core/Game.h"
#include "engine/ui/Graphic.h"

namespace game {

/// Spreads the letters of the `Text` beside it. Each line, up to a line feed, starts anew.
class LineLetterSpacing : public BaseMeshEffect {
 public:
  static void Describe(TypeBuilder<LineLetterSpacing>& type);

  void ModifyMesh(VertexHelper& mesh) override;

  /// What each letter is moved by, over and above the one before it.
  float spacing = 1;
};

}  // namespace game
