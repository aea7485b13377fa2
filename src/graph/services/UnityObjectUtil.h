#pragma once

#include "base/Text.h"
#include "engine/assets/Instantiate.h"
#include "graph/Framework.h"

namespace graph::UnityObjectUtil {

/// A copy that is named like its original.
template <std::derived_from<Object> T>
T& InstantiateRenamed(const T& original) {
  T& copy = Instantiate(original);
  copy.SetName(Replace(copy.Name(), kCloneSuffix, ""));
  return copy;
}

}  // namespace graph::UnityObjectUtil
