#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {

/// The colliders of one kind that rays can hit now, in the order they were enabled.
template <class Kind>
std::vector<Ref<Kind>>& EnabledColliders() {
  struct List {
    std::vector<Ref<Kind>> colliders;
  };
  return WorldState<List>().colliders;
}

}  // namespace engine
