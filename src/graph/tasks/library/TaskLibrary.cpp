/*
 * Makes the whole task library known by running one registration function after another, each
 * adding the types of its own family. Nothing is returned or kept here. A new family needs both a
 * declaration in the header's detail namespace and a call in this list.
 */
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {

void RegisterTaskLibrary() {
  detail::RegisterRunnerTypes();
  detail::RegisterValueTasks();
  detail::RegisterEventConditions();
  detail::RegisterListTasks();
  detail::RegisterFadeTasks();
  detail::RegisterDialogueTasks();
  detail::RegisterObjectTasks();
  detail::RegisterMotionTasks();
  detail::RegisterGraphControlTasks();
  detail::RegisterMemberAccessTasks();
  detail::RegisterMethodCallTasks();
  detail::RegisterMemberTasks();
  detail::RegisterReflectedConditions();
  detail::RegisterGenericTasks();
  detail::RegisterUtilityTasks();
  detail::RegisterSightConditions();
  detail::RegisterInputConditions();
  detail::RegisterCastTasks();
  detail::RegisterAnimatorTasks();
  detail::RegisterAnimationClipTasks();
  detail::RegisterNavigationTasks();
  detail::RegisterContactConditions();
  detail::RegisterInputTasks();
  detail::RegisterVariableConditions();
}

}  // namespace graph
