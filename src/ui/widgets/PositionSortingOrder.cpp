#include "ui/widgets/PositionSortingOrder.h"

namespace game {
namespace {

constexpr int kOrdersPerUnitUp = -1000;
constexpr int kOrdersPerUnitRight = -20;
/// Less than one unit of height.
constexpr int kSidewaysLimit = 999;

}  // namespace

void PositionSortingOrder::Awake() {
  renderer = GetComponent<Renderer>();
  if (renderer) Compute();
}

void PositionSortingOrder::Refresh() {
  if (renderer && GetTransform().Position() != lastPosition) Compute();
}

void PositionSortingOrder::Compute() {
  lastPosition = GetTransform().Position();
  const int sideways =
      Clamp(RoundToInt(lastPosition.x * kOrdersPerUnitRight), -kSidewaysLimit, kSidewaysLimit);
  sortingOrder = RoundToInt(lastPosition.y * kOrdersPerUnitUp) + sideways;
  renderer->SetSortingOrder(sortingOrder);
}

}  // namespace game
