#include "graph/GraphTypes.h"

#include <string>
#include <vector>

#include "graph/Framework.h"

namespace graph::detail {

/// A variable can be a list of anything that some code describes a list of. These are always there.
void RegisterListTypes() {
  RegisterTypes<std::vector<int>, std::vector<float>, std::vector<std::string>, std::vector<Vector2>,
                std::vector<Vector3>, std::vector<Ref<GameObject>>, std::vector<Ref<Transform>>,
                std::vector<Value>>();
}

}  // namespace graph::detail
