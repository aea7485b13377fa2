#include "graph/GraphTypes.h"

namespace graph {

void RegisterGraphTypes() {}

}  // namespace graph
