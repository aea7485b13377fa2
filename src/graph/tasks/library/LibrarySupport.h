#pragma once

// What the ready-made tasks share.

#include <optional>
#include <string>
#include <string_view>

#include "base/Describe.h"
#include "graph/services/Operations.h"
#include "graph/tasks/Task.h"

namespace graph::TaskSupport {

/// A live object's world position. A `NullError` for none or a destroyed one, which fails the task's step.
Vector3 PositionOf(const Ref<GameObject>& object);

/// What the pointer is over, as the mouse-pick tasks store it.
struct PointerHit {
  Ref<GameObject> object;
  float distance = 0;
  /// A 2D hit has z = 0.
  Vector3 point;
};

/// A ray from the main camera through the pointer, cast in 3D against the layers of `layerMask`. None without
/// a main camera or a hit.
std::optional<PointerHit> PickUnderPointer(int layerMask);
/// The same ray cast in the 2D plane.
std::optional<PointerHit> PickUnderPointer2D(int layerMask);

/// The name of an enumeration's value, or its number when it has none.
template <class Enum>
std::string EnumText(Enum value) {
  return Value(value).ToString();
}

}  // namespace graph::TaskSupport
