/*
 * Runs the steps of a conversation: lines, choices, branches, actions, jumps, endings and
 * dialogues played inside another. When the tree executes a node, RunHook either moves the tree on
 * before it returns, or answers Running and leaves that to a later callback or routine. Moving on
 * can run further nodes within the same call, so a node that writes its own status does so before
 * it calls Continue or Stop on the tree.
 */
#include "graph/dialogue/DialogueNodes.h"

#include "engine/application/Debug.h"

namespace graph {
namespace {

constexpr std::string_view kNoExits = "it has no exit";

}  // namespace

void SayNode::Describe(TypeBuilder<SayNode>& type) {
  type.Base<DialogueNode>().Field("statement", &SayNode::statement);
}

Status SayNode::RunHook(Ref<Component>, Ref<IBlackboardStore> blackboard) {
  DialogueTree::RequestSubtitles(
      {Speaker(), statement.WithBlackboardValues(blackboard), {this, &SayNode::OnLineShown}});
  return Status::Running;
}

void SayNode::OnLineShown() {
  // Continue works on whatever node is current, so a late answer let through here would take an
  // exit of some other node.
  if (!IsCurrent()) return;
  status = Status::Success;
  Tree().Continue();
}

void Describe(TypeBuilder<ChoiceOption>& type) {
  type.Field("statement", &ChoiceOption::statement)
      .Field("condition", &ChoiceOption::condition)
      .Field("unfolded", &ChoiceOption::unfolded);
}

void ChoiceNode::Describe(TypeBuilder<ChoiceNode>& type) {
  type.Base<DialogueNode>()
      .Field("availableTime", &ChoiceNode::availableTime)
      .Field("saySelection", &ChoiceNode::saySelection)
      .Field("options", &ChoiceNode::options);
}

Tasks ChoiceNode::Children() const {
  return Select(options, [](const ChoiceOption& option) { return Shared<Task>(option.condition); });
}

Status ChoiceNode::RunHook(Ref<Component>, Ref<IBlackboardStore> blackboard) {
  if (outConnections.empty()) return Error(kNoExits);
  ChoiceRequest request{.speaker = Speaker(),
                        .availableTime = availableTime,
                        .onSelected = {this, &ChoiceNode::OnOptionSelected}};
  request.showLastLine = !InConnections().empty() && GetParentNodes().front().As<SayNode>();
  for (int i = 0; i < Count(options); ++i) {
    const ChoiceOption& option = options[i];
    if (option.condition && !option.condition->Check(TaskAgent(), blackboard)) continue;
    // The index is the option's place in the full list, because it doubles as the exit. If the
    // second of three options is ruled out, the others are offered with 0 and 2, and choosing the
    // latter takes exit 2.
    request.options.Add(option.statement.WithBlackboardValues(blackboard), i);
  }
  if (request.options.empty()) {
    Debug::Log("No option is available, so the dialogue ends");
    // EnterNode stops the tree on Error alone, so this branch, which answers Failure, stops it
    // itself.
    Tree().Stop(false);
    return Status::Failure;
  }
  DialogueTree::RequestChoice(request);
  return Status::Running;
}

void ChoiceNode::OnOptionSelected(int index) {
  if (!IsCurrent()) return;
  status = Status::Success;
  // Checks again because, with saySelection, this runs only once the chosen line has been shown,
  // and the dialogue may have ended meanwhile.
  const Callback<> goOn{this, [this, index] {
                          if (IsCurrent()) Tree().Continue(index);
                        }};
  if (!saySelection) return goOn();
  DialogueTree::RequestSubtitles(
      {Speaker(), At(options, index).statement.WithBlackboardValues(GraphBlackboard()), goOn});
}

void BranchOnConditionNode::Describe(TypeBuilder<BranchOnConditionNode>& type) {
  type.Base<DialogueNode>().Field("condition", &BranchOnConditionNode::task);
}

Status BranchOnConditionNode::RunHook(Ref<Component>, Ref<IBlackboardStore> blackboard) {
  if (outConnections.empty()) return Error(kNoExits);
  if (!task) return Error("it has no condition");
  const bool holds = task->Check(TaskAgent(), blackboard);
  status = StatusOf(holds);
  // A condition that fails takes exit 1. If only one exit is connected, that index is out of range
  // and Continue ends the dialogue with success.
  Tree().Continue(holds ? 0 : 1);
  return StatusOf(holds);
}

void FirstTrueConditionNode::Describe(TypeBuilder<FirstTrueConditionNode>& type) {
  type.Base<DialogueNode>().Field("conditions", &FirstTrueConditionNode::conditions);
}

Status FirstTrueConditionNode::RunHook(Ref<Component>, Ref<IBlackboardStore> blackboard) {
  if (outConnections.empty()) return Error(kNoExits);
  for (int i = 0; i < Count(outConnections); ++i) {
    // A missing entry counts as null, and null lets the exit through. If the first condition fails
    // and the second is null, exit 1 is taken and the third is not checked.
    const Shared<ConditionTask> condition = HasIndex(conditions, i) ? conditions[i] : nullptr;
    if (condition && !condition->Check(TaskAgent(), blackboard)) continue;
    Tree().Continue(i);
    return Status::Success;
  }
  Debug::LogWarning("No condition holds, so the dialogue ends", GetGraph());
  Tree().Stop(false);
  return Status::Failure;
}

void FirstTrueConditionNode::ValidateHook(Graph&) {
  // Pads with nulls but does not shrink: three exits and one condition give two nulls, while
  // surplus conditions stay.
  conditions.resize(std::max(conditions.size(), outConnections.size()));
}

// A copied node has its conditions before it has its exits.
void FirstTrueConditionNode::OutConnectionAddedHook(int index) {
  // Keeps later conditions with their exits: when an exit is added at 1, the conditions A, B
  // become A, null, B.
  if (conditions.size() < outConnections.size()) InsertAt(conditions, index, nullptr);
}

void FirstTrueConditionNode::OutConnectionRemovedHook(int index) {
  if (HasIndex(conditions, index)) RemoveAt(conditions, index);
}

void RunActionNode::Describe(TypeBuilder<RunActionNode>& type) {
  type.Base<DialogueNode>().Field("action", &RunActionNode::task);
}

Status RunActionNode::RunHook(Ref<Component>, Ref<IBlackboardStore>) {
  if (!task) return Error("it has no action");
  // Must come before the start, since the routine loops only while the status is Running. Its
  // first step may already finish inside StartRoutine, and the return below then reports that
  // outcome.
  status = Status::Running;
  Task::StartRoutine(ActionRoutine(TaskAgent()));
  return status;
}

Routine RunActionNode::ActionRoutine(Ref<Component> agent) {
  // Stopping and pausing raise the counter too. A routine started as visit 5 ends at its next
  // check once a pause has made it 6.
  const int ownVisit = ++visit;
  while (visit == ownVisit && status == Status::Running && GetGraph()) {
    Tree().RunBusy([&] { Step(agent); });
    co_await NextFrame();
  }
}

void RunActionNode::Step(Ref<Component> agent) {
  const Status result = task->Execute(agent, GraphBlackboard());
  // The action may itself have stopped the dialogue or taken the node out of its graph, which
  // leaves nothing to move on.
  if (result == Status::Running || !GetGraph() || !Tree().IsLive()) return;
  status = StatusOf(result == Status::Success);
  result == Status::Success ? Tree().Continue() : Tree().Stop(false);
}

void RunActionNode::GraphStoppedHook() {
  ++visit;
  if (task) task->EndActionOptional();
}

void RunActionNode::GraphPausedHook() {
  // Resuming enters the node again and so starts a new routine; the old one must be called off or
  // both would step the action.
  ++visit;
  if (task) task->Pause();
}

Status TerminalNode::JumpTo(Shared<DialogueNode> target) {
  if (!target) return Error("it has no node to jump to");
  Tree().EnterNode(target);
  return Status::Success;
}

void EndDialogueNode::Describe(TypeBuilder<EndDialogueNode>& type) {
  type.Base<DialogueNode>().Field("finalStatus", &EndDialogueNode::finalStatus);
}

Status EndDialogueNode::RunHook(Ref<Component>, Ref<IBlackboardStore>) {
  status = finalStatus;
  Tree().Stop(finalStatus == Status::Success);
  return finalStatus;
}

void JumpToNode::Describe(TypeBuilder<JumpToNode>& type) {
  type.Base<DialogueNode>().Field("target", &JumpToNode::target);
}

void JumpToNodeById::Describe(TypeBuilder<JumpToNodeById>& type) {
  type.Base<DialogueNode>().Field("targetId", &JumpToNodeById::targetId);
}

Shared<DialogueNode> JumpToNodeById::Target() {
  // The optional tells "not looked for yet" from "not found". A failed search stores an empty
  // reference, so it is not repeated, and JumpTo answers Error for the null that comes out.
  if (!target) {
    target = FirstOrDefault(Tree().GetAllNodesOfType<DialogueNode>(),
                            [this](const Shared<DialogueNode>& node) { return node->UID() == targetId; });
  }
  return target->Lock();
}

void NestedDialogueNode::Describe(TypeBuilder<NestedDialogueNode>& type) {
  type.Base<DialogueNode>()
      .Field("dialogue", &NestedDialogueNode::nested)
      .Field("speakerMapping", &NestedDialogueNode::speakerMapping)
      .Field("variableMapping", &NestedDialogueNode::variableMapping);
}

BoundParameters NestedDialogueNode::ParameterList() {
  BoundParameters parameters;
  for (auto& [id, parameter] : variableMapping) parameters.emplace_back(parameter);
  return parameters;
}

Status NestedDialogueNode::RunHook(Ref<Component>, Ref<IBlackboardStore> blackboard) {
  if (!NestedGraph()) return Error("it has no dialogue to play");
  DialogueTree& inner = GetInstance();
  // Must precede StartGraph, which may already run nodes that speak or read the mapped variables.
  HandOver(inner);
  inner.StartGraph(Speaker()->AsAgent(), blackboard, true, {this, &NestedDialogueNode::OnNestedFinished});
  return Status::Running;
}

void NestedDialogueNode::HandOver(DialogueTree& inner) const {
  for (const auto& [innerId, ownId] : speakerMapping) {
    const Shared<SpeakerSlot> innerSlot = inner.FindSlotById(innerId);
    const Shared<SpeakerSlot> ownSlot = Tree().FindSlotById(ownId);
    if (innerSlot && ownSlot) inner.BindSpeaker(innerSlot->name, ownSlot->Speaker());
  }
  for (const auto& [id, parameter] : variableMapping) {
    const auto variable = parameter.IsNone() ? nullptr : inner.Blackboard()->FindVariableById(id);
    if (variable) variable->SetBoxed(parameter.GetBoxed());
  }
}

void NestedDialogueNode::OnNestedFinished(bool success) {
  // Stopping this dialogue stops the nested one as well, whose report may then arrive when this
  // tree is no longer live and must not change the status.
  if (!IsCurrent() || !Tree().IsLive()) return;
  status = StatusOf(success);
  Tree().Continue(success ? 0 : 1);
}

}  // namespace graph
