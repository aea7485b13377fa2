#pragma once

#include "core/Game.h"

namespace game {

/// Pins the drawing order of a part of a panel, in the same terms as the layers: layer * 100.
class RenderOrderKeeper : public Behaviour {
 public:
  static void Describe(TypeBuilder<RenderOrderKeeper>& type);

  void Apply();

  int sortingOrder = 0;
  /// True gives the object a canvas of that order; false gives the order to the active renderers from it
  /// down.
  bool useCanvas = true;

 protected:
  void Start() override { Apply(); }
};

}  // namespace game
