#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graph/dialogue/DialogueTree.h"

namespace graph {

class SayNode final : public DialogueNode {
 public:
  static void Describe(TypeBuilder<SayNode>& type);

  DialogueStatement statement{"..."};

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void OnLineShown();
};

struct ChoiceOption {
  DialogueStatement statement;
  /// Null for an option that is always offered.
  Shared<ConditionTask> condition;
  /// For editors.
  bool unfolded = true;
};
void Describe(TypeBuilder<ChoiceOption>& type);

/// Takes the exit of the option that is chosen. With none to offer, the dialogue fails.
class ChoiceNode final : public DialogueNode, public ITaskContainer {
 public:
  static void Describe(TypeBuilder<ChoiceNode>& type);

  int MaxOutConnections() const override { return Count(options); }
  Tasks Children() const override;

  /// In seconds; 0 for no limit.
  float availableTime = 0;
  /// The chosen option is spoken before the dialogue goes on.
  bool saySelection = false;
  std::vector<ChoiceOption> options;

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void OnOptionSelected(int index);
};

/// Takes its first exit when the condition holds, else its second.
class BranchOnConditionNode final : public DialogueNode, public TaskHolderOf<ConditionTask> {
 public:
  static void Describe(TypeBuilder<BranchOnConditionNode>& type);

  int MaxOutConnections() const override { return 2; }

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
};

/// Takes the first exit whose condition holds or is null. When there is none, the dialogue fails.
class FirstTrueConditionNode final : public DialogueNode, public ITaskContainer {
 public:
  static void Describe(TypeBuilder<FirstTrueConditionNode>& type);

  int MaxOutConnections() const override { return kUnlimited; }
  Tasks Children() const override { return {conditions.begin(), conditions.end()}; }

  /// One for each exit.
  std::vector<Shared<ConditionTask>> conditions;

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void ValidateHook(Graph&) override;
  void OutConnectionAddedHook(int index) override;
  void OutConnectionRemovedHook(int index) override;
};

/// Goes on when its action has succeeded. Otherwise the dialogue fails.
class RunActionNode final : public DialogueNode, public TaskHolderOf<ActionTask> {
 public:
  static void Describe(TypeBuilder<RunActionNode>& type);

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void GraphStoppedHook() override;
  void GraphPausedHook() override;
  Routine ActionRoutine(Ref<Component> agent);
  void Step(Ref<Component> agent);

  /// Counted up to call off the routine, which may be in its very first step and have no handle yet.
  int visit = 0;
};

/// A node without speaker and exits.
class TerminalNode : public DialogueNode {
 public:
  int MaxOutConnections() const final { return 0; }

 protected:
  bool NamesSpeaker() const final { return false; }
  Status JumpTo(Shared<DialogueNode> target);
};

class EndDialogueNode final : public TerminalNode {
 public:
  static void Describe(TypeBuilder<EndDialogueNode>& type);

  Status finalStatus = Status::Success;

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
};

class JumpToNode final : public TerminalNode {
 public:
  static void Describe(TypeBuilder<JumpToNode>& type);

  Weak<DialogueNode> target;

 private:
  Status RunHook(Ref<Component>, Ref<IBlackboardStore>) override { return JumpTo(target.Lock()); }
};

class JumpToNodeById final : public TerminalNode {
 public:
  static void Describe(TypeBuilder<JumpToNodeById>& type);

  /// Looked for once, by `Node::UID`.
  Shared<DialogueNode> Target();
  void SetTarget(Shared<DialogueNode> node) { target = node; }

  std::string targetId;

 private:
  Status RunHook(Ref<Component>, Ref<IBlackboardStore>) override { return JumpTo(Target()); }

  std::optional<Weak<DialogueNode>> target;
};

/// Plays another dialogue, then takes its first exit if that succeeded, else its second.
class NestedDialogueNode final : public DialogueNode,
                                 public NestedGraphHolderOf<DialogueTree>,
                                 public IParameterContainer {
 public:
  static void Describe(TypeBuilder<NestedDialogueNode>& type);

  int MaxOutConnections() const override { return 2; }
  BoundParameters ParameterList() override;

  /// From the id of a slot of the nested dialogue to that of the own slot whose speaker it gets.
  OrderedMap<std::string, std::string> speakerMapping;
  /// From the id of a variable of the nested dialogue to the value that it starts with.
  OrderedMap<std::string, ObjectParameter> variableMapping;

 private:
  Status RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) override;
  void GraphStoppedHook() override { StopInstance(); }
  void GraphPausedHook() override { PauseInstance(); }
  void HandOver(DialogueTree& inner) const;
  void OnNestedFinished(bool success);
};

}  // namespace graph
