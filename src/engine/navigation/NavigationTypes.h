#pragma once

namespace engine {

/// Registers the grid, surface and agent classes and the importer of `*.navgrid.json`.
void RegisterNavigationTypes();

}  // namespace engine
