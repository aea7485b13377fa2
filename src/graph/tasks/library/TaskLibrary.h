#pragma once

namespace graph {

/// Makes the ready-made tasks known by name to graphs.
void RegisterTaskLibrary();

// Its parts, one for each family of tasks.
namespace detail {
void RegisterRunnerTypes();
void RegisterAnimatorTasks();
void RegisterAnimationClipTasks();
void RegisterVariableConditions();
void RegisterSightConditions();
void RegisterInputConditions();
void RegisterReflectedConditions();
void RegisterContactConditions();
void RegisterEventConditions();
void RegisterValueTasks();
void RegisterListTasks();
void RegisterFadeTasks();
void RegisterDialogueTasks();
void RegisterObjectTasks();
void RegisterInputTasks();
void RegisterMotionTasks();
void RegisterNavigationTasks();
void RegisterCastTasks();
void RegisterMemberAccessTasks();
void RegisterGraphControlTasks();
void RegisterMethodCallTasks();
void RegisterGenericTasks();
void RegisterUtilityTasks();
void RegisterMemberTasks();
}  // namespace detail

}  // namespace graph
