#pragma once

namespace graph {

/// Makes the node-graph classes known by name to prefabs, scenes and graphs.
void RegisterGraphTypes();

}  // namespace graph
