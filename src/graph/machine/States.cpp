/*
 * Implements the kinds of state on top of StateNode's hooks. The ordinary states run action lists
 * or a nested graph step by step and report the result through Finish, while the background ones
 * are updated in every frame beside the current state. States with action lists take their first
 * step on entry, and leaving a state ends or pauses its work.
 */
#include "graph/machine/States.h"

#include "base/Text.h"

namespace graph {
namespace {

// A list that exists is kept with its own mode; a new one runs in parallel.
void EnsureList(Shared<ActionList>& list, Graph& owner) {
  if (list) return;
  list = Task::CreateOf<ActionList>(owner);
  list->executionMode = ExecutionMode::InParallel;
}

}  // namespace

void ActionListState::Describe(TypeBuilder<ActionListState>& type) {
  type.Base<StateNode>()
      .Field("actions", &ActionListState::task)
      .Field("repeatActions", &ActionListState::repeatActions);
}

void ActionListState::ValidateHook(Graph& owner) { EnsureList(task, owner); }

void ActionListState::StateUpdateHook() {
  const Status result = Run(*task);
  if (!repeatActions && result != Status::Running) Finish(result == Status::Success);
}

void EnterUpdateExitState::Describe(TypeBuilder<EnterUpdateExitState>& type) {
  type.Base<StateNode>()
      .Field("enterActions", &EnterUpdateExitState::enterActions)
      .Field("updateActions", &EnterUpdateExitState::updateActions)
      .Field("exitActions", &EnterUpdateExitState::exitActions);
}

void EnterUpdateExitState::ValidateHook(Graph& owner) {
  EnsureList(enterActions, owner);
  EnsureList(updateActions, owner);
  EnsureList(exitActions, owner);
}

void EnterUpdateExitState::EnterHook() {
  // A later visit starts with the enter list again, and so does a resume.
  enterDone = false;
  StateUpdateHook();
}

void EnterUpdateExitState::StateUpdateHook() {
  if (!enterDone) {
    const Status result = Run(*enterActions);
    enterDone = result != Status::Running;
    // With update actions nothing here finishes the state, so a transition without a condition is
    // not taken.
    if (enterDone && updateActions->IsEmpty()) Finish(result == Status::Success);
  }
  // An enter action may have made the machine move on.
  if (status != Status::Resting) Run(*updateActions);
}

void EnterUpdateExitState::ExitHook() {
  // The enter and update lists end before the exit list runs, and that is ended right after its
  // tick, even if still running.
  enterActions->EndActionOptional();
  updateActions->EndActionOptional();
  Run(*exitActions);
  exitActions->EndActionOptional();
}

void EnterUpdateExitState::StatePauseHook() {
  enterActions->Pause();
  updateActions->Pause();
}

void Describe(TypeBuilder<TreeRepetition>& type) {
  type.Enumerator("Once", TreeRepetition::Once).Enumerator("Repeat", TreeRepetition::Repeat);
}

void Describe(TypeBuilder<TreeExitMode>& type) {
  type.Enumerator("Stop", TreeExitMode::Stop).Enumerator("Pause", TreeExitMode::Pause);
}

void SubTreeState::Describe(TypeBuilder<SubTreeState>& type) {
  type.Base<StateNode>()
      .Field("tree", &SubTreeState::nested)
      .Field("treeRepeats", &SubTreeState::treeRepeats)
      .Field("exitMode", &SubTreeState::exitMode)
      .Field("successEvent", &SubTreeState::successEvent)
      .Field("failureEvent", &SubTreeState::failureEvent);
}

void SubTreeState::EnterHook() {
  // Finish works here because RunHook has already set Running. A failed state gets no updates, so
  // StateUpdateHook can count on an instance.
  if (!NestedGraph()) return Finish(false);
  BehaviourTree& tree = GetInstance();
  tree.repeat = treeRepeats == TreeRepetition::Repeat;
  tree.tickInterval = 0;
  tree.StartGraph(GraphAgent(), GraphBlackboard(), false, {this, &SubTreeState::OnTreeFinished});
}

void SubTreeState::StateUpdateHook() {
  BehaviourTree& tree = *currentInstance;
  tree.UpdateGraph();
  // With successEvent set, a repeating tree whose root succeeds is stopped here; OnTreeFinished
  // then sends the event and finishes the state with success.
  if (!successEvent.empty() && tree.LastRootStatus() == Status::Success) tree.Stop(true);
  if (!failureEvent.empty() && tree.LastRootStatus() == Status::Failure) tree.Stop(false);
}

void SubTreeState::ExitHook() { exitMode == TreeExitMode::Stop ? StopInstance() : PauseInstance(); }

void SubTreeState::OnTreeFinished(bool success) {
  // ExitHook may stop the tree when the status is already Resting; such an end sends no event.
  if (status != Status::Running) return;
  if (const std::string& event = success ? successEvent : failureEvent; !event.empty()) SendEvent({event});
  Finish(success);
}

void SubStateMachineState::Describe(TypeBuilder<SubStateMachineState>& type) {
  type.Base<StateNode>().Field("machine", &SubStateMachineState::nested);
}

void SubStateMachineState::EnterHook() {
  if (!NestedGraph()) return Finish(false);
  GetInstance().StartGraph(GraphAgent(), GraphBlackboard(), false, {this, &StateNode::Finish});
}

void AnyStateNode::Describe(TypeBuilder<AnyStateNode>& type) {
  type.Base<StateNode>().Field("skipRunningTarget", &AnyStateNode::skipRunningTarget);
}

void AnyStateNode::UpdateFrame() {
  if (outConnections.empty()) return;
  status = Status::Running;
  for (const Shared<StateTransition>& transition : GetTransitions()) {
    if (!transition->IsActive() || !transition->task) continue;
    const Shared<Node> target = transition->TargetNode();
    // Without this, a target that is current and running would be left and entered again in every
    // frame in which the condition holds.
    if (skipRunningTarget && target == GetStateMachine().CurrentState() &&
        target->GetStatus() == Status::Running)
      continue;
    if (Take(*transition, Holds(*transition->task))) return;
  }
}

void ConditionalActionState::Describe(TypeBuilder<ConditionalActionState>& type) {
  type.Base<StateNode>()
      .Field("conditions", &ConditionalActionState::conditions)
      .Field("actions", &ConditionalActionState::actions)
      .Field("repeat", &ConditionalActionState::repeat);
}

std::string ConditionalActionState::Name() const { return ToUpper(Node::Name()); }

void ConditionalActionState::UpdateFrame() {
  if (status != Status::Resting && status != Status::Running) return;
  // Remembered, because the actions may take longer than the conditions hold. If these hold only
  // in frame 1 and the actions end in frame 3, passed stays true until then.
  if (Holds(*conditions)) passed = true;
  if (!passed || Run(*actions) == Status::Running) return;
  passed = false;
  // Once finished, the check at the top returns early until the state is reset.
  if (!repeat) Finish();
}

void ConditionalActionState::ValidateHook(Graph& owner) {
  if (!conditions) conditions = Task::CreateOf<ConditionList>(owner);
  EnsureList(actions, owner);
}

void ConditionalActionState::EnterHook() {
  // Enabled before UpdateFrame checks them for the first time, which happens before the prime
  // state is entered.
  conditions->Enable(GraphAgent(), GraphBlackboard());
  passed = false;
  UpdateFrame();
}

void ConditionalActionState::ExitHook() {
  conditions->Disable();
  actions->EndActionOptional();
}

}  // namespace graph
