#pragma once

#include "engine/assets/Importers.h"
#include "graph/core/Graph.h"

namespace graph {

/// Makes the asset of a `Name.graph.json` file. It forgives nothing that loading a stored text would.
Graph& ImportGraph(const AssetSource& source);

}  // namespace graph
