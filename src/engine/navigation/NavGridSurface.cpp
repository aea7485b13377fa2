/*
 * Keeps a list of the enabled surfaces in the world's state, which enabling appends to and
 * disabling removes from.
 */
#include "engine/navigation/NavGridSurface.h"

#include <vector>

#include "base/Describe.h"

namespace engine {
namespace {

std::vector<Ref<NavGridSurface>>& Surfaces() {
  struct List {
    std::vector<Ref<NavGridSurface>> surfaces;
  };
  return WorldState<List>().surfaces;
}

}  // namespace

void NavGridSurface::Describe(TypeBuilder<NavGridSurface>& type) {
  type.Base<Behaviour>().Field("grid", &NavGridSurface::grid);
}

// The span looks into the live list, so it must not be kept while surfaces are enabled or
// disabled.
std::span<const Ref<NavGridSurface>> NavGridSurface::Active() { return Surfaces(); }

void NavGridSurface::OnEnable() { Surfaces().emplace_back(this); }

void NavGridSurface::OnDisable() { std::erase(Surfaces(), this); }

}  // namespace engine
