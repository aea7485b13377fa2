/*
 * Lets several tasks stand in for one: an action list steps its children one after another or side
 * by side, and a condition list folds their checks into one answer. InitHook records which
 * children are active at that moment; enabling and disabling follow that record, while running,
 * checking, stopping and pausing ask each child anew, and the summary text uses both. ExecuteHook
 * has to come before the updates of a run, since it resets the progress that they carry from tick
 * to tick.
 */
#include "graph/tasks/TaskLists.h"

#include "base/Collections.h"
#include "base/Text.h"

namespace graph {
namespace {

constexpr std::string_view kIdleMarker = "- ";

}  // namespace

template <class Kind>
Shared<Task> TaskList<Kind>::Duplicate(ITaskOwner& newOwner) const {
  const auto copy = Task::Duplicate(newOwner).template As<TaskList>();
  // Emptied first, so that children left by the base copy would not stand beside the duplicates
  // added next.
  copy->children.clear();
  for (const Shared<Kind>& child : children) copy->Add(child->Duplicate(newOwner).template As<Kind>());
  return copy;
}

template <class Kind>
void TaskList<Kind>::GraphStartedHook() {
  for (const Shared<Kind>& child : ActiveChildren()) child->GraphStartedHook();
}

template <class Kind>
void TaskList<Kind>::GraphStoppedHook() {
  for (const Shared<Kind>& child : ActiveChildren()) child->GraphStoppedHook();
}

template <class Kind>
void TaskList<Kind>::Add(Shared<Kind> child) {
  // The cast finds only lists of this same Kind. A refused child keeps the owner it had.
  if (child.template As<TaskList>()) return Log::Warning("A list of tasks cannot hold another list");
  child->SetOwner(this->Owner());
  children.push_back(std::move(child));
}

template <class Kind>
std::optional<std::string> TaskList<Kind>::InitHook() {
  // Only the first init records. The optional tells "not yet recorded" from "recorded, and none
  // was active".
  if (!activeAtInit) activeAtInit = ActiveChildren();
  return std::nullopt;
}

template <class Kind>
std::vector<Shared<Kind>> TaskList<Kind>::ActiveChildren() const {
  // The result holds its own shared pointers, so a hook that changes `children` does not disturb a
  // loop over it.
  return Where(children, [](const Shared<Kind>& child) { return child->IsActive(); });
}

template <class Kind>
std::string TaskList<Kind>::Lines(std::string_view header, std::string_view (*marker)(const Kind&)) const {
  std::vector<std::string> lines;
  // Inactive children count here too: with two children, one of them inactive, the header stands
  // above a single line.
  if (children.size() > 1) lines.emplace_back(header);
  for (const Shared<Kind>& child : children) {
    if (child->IsActive() || (activeAtInit && Contains(*activeAtInit, child))) {
      lines.push_back(std::string(marker(*child)) + child->SummaryText());
    }
  }
  return base::Join("\n", lines);
}

// The members are defined only in this file, so a further Kind needs its line here and an extern
// one in the header.
template class TaskList<ActionTask>;
template class TaskList<ConditionTask>;

void Describe(TypeBuilder<ExecutionMode>& type) {
  type.Enumerator("InSequence", ExecutionMode::InSequence)
      .Enumerator("InParallel", ExecutionMode::InParallel);
}

void ActionList::Describe(TypeBuilder<ActionList>& type) {
  type.Base<ActionTask>()
      .Field("executionMode", &ActionList::executionMode)
      .Field("actions", &ActionList::children);
}

std::string ActionList::InfoText() const {
  if (IsEmpty()) return "No actions";
  return Lines(executionMode == ExecutionMode::InSequence ? "In sequence:" : "In parallel:",
               [](const ActionTask& child) {
                 // Paused is asked first, so a child that is both paused and running shows as
                 // paused.
                 return child.IsPaused() ? "|| " : child.IsRunning() ? "> " : kIdleMarker;
               });
}

void ActionList::ExecuteHook() {
  finishedIndexes.clear();
  currentIndex = 0;
}

void ActionList::UpdateHook() {
  if (IsEmpty()) return EndAction(true);
  if (executionMode == ExecutionMode::InSequence) UpdateInSequence();
  if (executionMode == ExecutionMode::InParallel) UpdateInParallel();
}

// In both modes a child may end the list itself, by making its state machine move on.
void ActionList::UpdateInSequence() {
  // The index outlives the tick: if child 0 succeeds and child 1 is running, the next tick resumes
  // at child 1.
  for (; currentIndex < Count(children); ++currentIndex) {
    // The copied pointer keeps the child alive through Execute, even if that changes `children`.
    const Shared<ActionTask> child = children[currentIndex];
    if (!child->IsActive()) continue;
    const Status result = child->Execute(GetAgent(), Blackboard());
    // Once the list has ended, the child's result is dropped; going on would start another child
    // or end the list twice.
    if (result == Status::Running || !IsRunning()) return;
    if (result == Status::Failure) return EndAction(false);
  }
  EndAction(true);
}

void ActionList::UpdateInParallel() {
  for (int i = 0; i < Count(children); ++i) {
    if (Contains(finishedIndexes, i)) continue;
    const Shared<ActionTask> child = children[i];
    // An inactive child counts as finished, or the sizes compared below could never match.
    const Status result = child->IsActive() ? child->Execute(GetAgent(), Blackboard()) : Status::Success;
    if (!IsRunning()) return;
    if (result == Status::Failure) return EndAction(false);
    if (result == Status::Success) AddUnique(finishedIndexes, i);
  }
  // The indexes are unique, so equal sizes mean that each child has finished.
  if (finishedIndexes.size() == children.size()) EndAction(true);
}

void ActionList::StopHook() {
  for (const Shared<ActionTask>& child : ActiveChildren()) child->EndActionOptional();
}

void ActionList::PauseHook() {
  for (const Shared<ActionTask>& child : ActiveChildren()) child->Pause();
}

void Describe(TypeBuilder<CheckMode>& type) {
  type.Enumerator("All", CheckMode::All).Enumerator("Any", CheckMode::Any);
}

void ConditionList::Describe(TypeBuilder<ConditionList>& type) {
  type.Base<ConditionTask>()
      .Field("checkMode", &ConditionList::checkMode)
      .Field("conditions", &ConditionList::children);
}

std::string ConditionList::InfoText() const {
  if (IsEmpty()) return "No conditions";
  return Lines(RequiresAll() ? "all of:" : "any of:", [](const ConditionTask&) { return kIdleMarker; });
}

void ConditionList::EnableHook() {
  if (!activeAtInit) return;
  // Reading the same record as DisableHook pairs the two calls, even for a child whose active flag
  // changes in between.
  for (const Shared<ConditionTask>& child : *activeAtInit) child->Enable(GetAgent(), Blackboard());
}

void ConditionList::DisableHook() {
  if (!activeAtInit) return;
  for (const Shared<ConditionTask>& child : *activeAtInit) child->Disable();
}

bool ConditionList::CheckHook() {
  const std::vector<Shared<ConditionTask>> active = ActiveChildren();
  const auto holds = [this](const Shared<ConditionTask>& child) {
    return child->Check(GetAgent(), Blackboard());
  };
  // The condition groups as (RequiresAll or empty). Over no children all_of is true but any_of is
  // false, hence the empty test. Both stop at the first child that settles the answer, so later
  // ones may go unchecked.
  return RequiresAll() || active.empty() ? std::ranges::all_of(active, holds)
                                         : std::ranges::any_of(active, holds);
}

}  // namespace graph
