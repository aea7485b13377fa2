#include "graph/tasks/library/LibrarySupport.h"

namespace graph::TaskSupport {

Vector3 PositionOf(const Ref<GameObject>& object) {
  if (!object) throw NullError("The object is missing or destroyed");
  return object->GetTransform().Position();
}

Ref<Transform> TransformOf(const Ref<GameObject>& object) {
  return object ? Ref<Transform>(object->GetTransform()) : nullptr;
}

}  // namespace graph::TaskSupport
