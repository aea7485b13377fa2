/*
 * Makes the navigation classes known to the engine and ties grid files to the function that builds
 * a grid from their JSON.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/assets/Importers.h"
#include "engine/navigation/NavGridSurface.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine {

void RegisterNavigationTypes() {
  RegisterTypes<NavGrid, NavGridSurface, NavMeshAgent>();
  RegisterImporter("navgrid.json", [](const AssetSource& source) -> Object& {
    return ReadNavGrid(source.name, source.ParseJson());
  });
}

}  // namespace engine
