#pragma once

#include "core/Game.h"
#include "engine/render/Renderer.h"

namespace game {

/// Sorts its object's renderer by where it stands: the lower draws over the higher, and the left over the
/// right.
class PositionSortingOrder : public Behaviour {
 public:
  /// Catches up with a move now, rather than in the next frame.
  void Refresh();
  int SortingOrder() const { return sortingOrder; }

 private:
  void Awake() override;
  void Update() override { Refresh(); }
  void Compute();

  Ref<Renderer> renderer;
  Vector3 lastPosition;
  int sortingOrder = 0;
};

}  // namespace game
