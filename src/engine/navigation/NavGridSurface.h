#pragma once

#include <span>

#include "engine/navigation/NavGrid.h"

namespace engine {

/// Puts a walkable grid into the navigation mesh while it is enabled; several surfaces join.
class NavGridSurface : public Behaviour {
 public:
  static void Describe(TypeBuilder<NavGridSurface>& type);

  Ref<NavGrid> grid;

  /// The grids of the enabled surfaces, in the order they came.
  static std::span<const Ref<NavGridSurface>> Active();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
