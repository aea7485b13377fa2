#include "graph/tasks/library/TaskLibrary.h"

namespace graph {

void RegisterTaskLibrary() {
  detail::RegisterValueTasks();
  detail::RegisterEventConditions();
  detail::RegisterListTasks();
  detail::RegisterVariableConditions();
}

}  // namespace graph
