#include "core/scenes/SortingOffsetGroup.h"

#include "engine/render/Renderer.h"

namespace game {

void SortingOffsetGroup::Collect() {
  // A panel applies its offset before `Start`, and that must not count as authored.
  for (const auto& renderer : GetComponentsInChildren<Renderer>(true)) {
    authoredOrders.TryAdd(renderer, renderer->SortingOrder());
  }
}

void SortingOffsetGroup::ApplyOffset(int offset) {
  if (authoredOrders.empty()) Collect();
  for (const auto& [renderer, order] : authoredOrders) {
    if (renderer) renderer->SetSortingOrder(order + offset);
  }
}

}  // namespace game
