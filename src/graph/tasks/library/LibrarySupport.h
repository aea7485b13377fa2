#pragma once

// What the ready-made tasks share.

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "graph/services/Operations.h"
#include "graph/tasks/Task.h"

namespace graph::TaskSupport {

/// A live object's world position. A `NullError` for none or a destroyed one, which fails the task's step.
Vector3 PositionOf(const Ref<GameObject>& object);
/// Null for none or a destroyed one.
Ref<Transform> TransformOf(const Ref<GameObject>& object);

/// The name of an enumeration's value, or its number when it has none.
template <class Enum>
std::string EnumText(Enum value) {
  return Value(value).ToString();
}

}  // namespace graph::TaskSupport
