/*
 * Carries out the work at the ends of a behaviour tree: running an action, checking a condition,
 * driving a nested graph, or changing the tree itself. A tick enters through RunHook, and the
 * answer goes back up to the parent. Leaves with a nested graph start it when NeedsStart says so
 * and then update it by hand on each tick, while the hooks in NestingLeaf stop or pause it. The
 * two tag leaves look up their nodes when the graph starts and use that stored result on later
 * ticks.
 */
#include "graph/tree/Leaves.h"

namespace graph {

void ActionLeaf::Describe(TypeBuilder<ActionLeaf>& type) {
  type.Base<TreeNode>().Field("action", &ActionLeaf::task);
}

Status ActionLeaf::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  if (!task) return Status::Optional;
  // Once the action has finished, the stored status is returned without running it again, until a
  // reset brings the leaf back to Resting.
  return status == Status::Resting || status == Status::Running ? task->Execute(agent, blackboard) : status;
}

void ActionLeaf::ResetHook() {
  if (task) task->EndActionOptional();
}

void ActionLeaf::GraphPausedHook() {
  if (task) task->Pause();
}

void ConditionLeaf::Describe(TypeBuilder<ConditionLeaf>& type) {
  type.Base<TreeNode>().Field("condition", &ConditionLeaf::task);
}

Status ConditionLeaf::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  // Unlike ActionLeaf, this keeps no result: the condition is checked again on each tick.
  return task ? StatusOf(task->Check(agent, blackboard)) : Status::Optional;
}

void SubTreeLeaf::Describe(TypeBuilder<SubTreeLeaf>& type) {
  type.Base<TreeNode>().Field("tree", &SubTreeLeaf::nested);
}

Status SubTreeLeaf::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  if (!HasGraphToRun()) return Status::Optional;
  if (NeedsStart()) GetInstance().StartGraph(agent, blackboard, false);
  // Relies on GetInstance having filled currentInstance. NeedsStart is true whenever that is null,
  // so GetInstance has run by then.
  BehaviourTree& tree = *currentInstance;
  tree.UpdateGraph();
  return tree.LastRootStatus();
}

void SubStateMachineLeaf::Describe(TypeBuilder<SubStateMachineLeaf>& type) {
  type.Base<TreeNode>()
      .Field("machine", &SubStateMachineLeaf::nested)
      .Field("successState", &SubStateMachineLeaf::successState)
      .Field("failureState", &SubStateMachineLeaf::failureState);
}

Status SubStateMachineLeaf::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  if (!HasGraphToRun()) return Status::Optional;
  // Must be read before the lines below, because both GetInstance and the change of status can
  // alter its outcome.
  const bool needsStart = NeedsStart();
  StateMachine& machine = status == Status::Resting || !currentInstance ? GetInstance() : *currentInstance;
  if (needsStart) {
    // Set before StartGraph, because OnMachineFinished ignores calls while the status is not
    // Running. A machine that finishes during its start is thus still recorded, and the update
    // below is skipped.
    status = Status::Running;
    machine.StartGraph(agent, blackboard, false, {this, &SubStateMachineLeaf::OnMachineFinished});
  }
  if (status == Status::Running) machine.UpdateGraph();

  const auto isIn = [&](const std::string& name) {
    // An unset state name matches nothing, so either name can be left empty.
    return !name.empty() && machine.CurrentStateName() == name;
  };
  if (!isIn(successState) && !isIn(failureState)) return status;
  // If both names are the same, success wins.
  const bool success = isIn(successState);
  machine.Stop(success);
  return StatusOf(success);
}

void SubStateMachineLeaf::OnMachineFinished(bool success) {
  // The check keeps a late call from overwriting a result or waking a resting leaf.
  if (status == Status::Running) status = StatusOf(success);
}

void Describe(TypeBuilder<ToggleMode>& type) {
  type.Enumerator("Enable", ToggleMode::Enable)
      .Enumerator("Disable", ToggleMode::Disable)
      .Enumerator("Toggle", ToggleMode::Toggle);
}

void TaggedConnectionToggle::Describe(TypeBuilder<TaggedConnectionToggle>& type) {
  type.Base<TreeNode>()
      .Field("mode", &TaggedConnectionToggle::mode)
      .Field("targetTag", &TaggedConnectionToggle::targetTag);
}

Status TaggedConnectionToggle::RunHook(Ref<Component>, Ref<IBlackboardStore>) {
  if (targetTag.empty() || taggedNodes.empty()) return Status::Failure;
  for (const Weak<Node>& node : taggedNodes) {
    // Skips nodes that have gone since the start and nodes nothing leads to, such as a root. The
    // answer is Success even if all were skipped.
    if (!node || node->InConnections().empty()) continue;
    const Weak<Connection> branch = node->InConnections().front();
    // Only the first incoming connection is switched. Toggle flips each branch on its own, so
    // branches in different states stay different.
    branch->SetActive(mode == ToggleMode::Toggle ? !branch->IsActive() : mode == ToggleMode::Enable);
  }
  return Status::Success;
}

void TaggedConnectionToggle::GraphStartedHook() {
  // The list is filled once per start, so a node tagged later is not switched until the graph
  // starts again.
  const Nodes tagged = GetGraph()->GetNodesWithTag(targetTag);
  taggedNodes.assign(tagged.begin(), tagged.end());
}

void StartNodeByTag::Describe(TypeBuilder<StartNodeByTag>& type) {
  type.Base<TreeNode>().Field("targetTag", &StartNodeByTag::targetTag);
}

Status StartNodeByTag::RunHook(Ref<Component>, Ref<IBlackboardStore>) {
  if (targetTag.empty() || !targetNode) return Status::Failure;
  // targetNode was looked up by GraphStartedHook and is held weakly, so the check above also
  // covers a node that has gone since.
  GetGraph()->SetPrimeNode(targetNode.Lock());
  return Status::Success;
}

}  // namespace graph
