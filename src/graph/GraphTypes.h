#pragma once

namespace graph {

/// Makes the node-graph classes known by name to prefabs, scenes and graphs.
void RegisterGraphTypes();

// Its parts, each compiled on its own.
namespace detail {
void RegisterListTypes();
void RegisterTreeTypes();
void RegisterMachineTypes();
void RegisterDialogueTypes();
}  // namespace detail

}  // namespace graph
