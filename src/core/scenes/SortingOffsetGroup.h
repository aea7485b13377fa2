#pragma once

#include "base/OrderedMap.h"
#include "core/GameBehaviour.h"

namespace engine {
class Renderer;
}

namespace game {

/// Shifts the sorting orders of all renderers below it together, so that they lie with their panel.
class SortingOffsetGroup : public GameBehaviour {
 public:
  /// Notes the renderers, and for each new one its present order as the authored one.
  void Collect();
  /// From the authored orders, whatever offset was applied before.
  void ApplyOffset(int offset);

 protected:
  void Start() override { Collect(); }

 private:
  OrderedMap<Ref<Renderer>, int> authoredOrders;
};

}  // namespace game
