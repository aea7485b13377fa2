#pragma once

#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "core/Game.h"

namespace game {

/// Goals of stages, grouped by their `displayKind`.
class RowGroupIndex {
 public:
  OrderedMap<int, std::vector<Shared<StageConditionRow>>> groups;

  /// Takes `id,id,...` and counts them. Throws at a bad id; the rows before it stay.
  int AddIds(std::string_view ids);
};

}  // namespace game
