/*
 * Decides which children of a branching node run on a tick and how their answers become the node's
 * own. Each RunHook picks a child, runs it and either passes its answer up or moves on to another.
 * Nodes that can be interrupted remember an index, a draw or a list of finished children between
 * ticks, and the reset hooks clear or advance that memory for the next run. Several nodes read a
 * status of Resting as the start of a new run and make their choice only then, unless they are
 * dynamic.
 */
#include "graph/tree/Composites.h"

#include "base/Numbers.h"
#include "engine/math/Random.h"

namespace graph {

void InOrderNode::Describe(TypeBuilder<InOrderNode>& type) {
  type.Base<CompositeNode>().Field("dynamic", &InOrderNode::dynamic).Field("random", &InOrderNode::random);
}

// Walks from the back and swaps each entry with one at or before it. With three children, entry 2
// trades with one of 0 to 2, then entry 1 with 0 or 1. The bound is last + 1 so that an entry may
// also stay in place.
void InOrderNode::ShuffleConnections(std::vector<Shared<Connection>>& connections) {
  for (int last = Count(connections) - 1; last > 0; --last) {
    std::swap(connections[last], connections[Random::Range(0, last + 1)]);
  }
}

// One loop serves both sequence and selector; only the deciding answer differs. Answers that are
// neither deciding nor Running let the loop go on to the next child within the same tick.
Status InOrderNode::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  for (int i = dynamic ? 0 : lastRunningIndex; i < ChildCount(); ++i) {
    const Status answer = RunChild(i, agent, blackboard);
    if (answer == deciding) {
      // Matters when dynamic: if child 0 decides while child 2 was running, children 1 and 2 are
      // reset so that nothing keeps running behind the answer.
      for (int overtaken = i + 1; overtaken <= lastRunningIndex; ++overtaken) ResetChild(overtaken);
      return answer;
    }
    if (answer == Status::Running) {
      // An earlier child has started running and takes over, so the one that was running has to be
      // stopped before its index is overwritten.
      if (i < lastRunningIndex) ResetChild(lastRunningIndex);
      lastRunningIndex = i;
      return answer;
    }
  }
  // No child decided, so the answer is the opposite one: Success for a sequence, Failure for a
  // selector, also when there are no children.
  return StatusOf(deciding == Status::Failure);
}

void InOrderNode::ResetHook() {
  lastRunningIndex = 0;
  // Reorders the node's real connections, so the shuffled order stays until the next reset.
  if (random) ShuffleConnections(outConnections);
}

void InOrderNode::OutConnectionRemovedHook(int index) {
  if (index != 0 && index == lastRunningIndex) --lastRunningIndex;
}

void Describe(TypeBuilder<ParallelPolicy>& type) {
  type.Enumerator("FirstFailure", ParallelPolicy::FirstFailure)
      .Enumerator("FirstSuccess", ParallelPolicy::FirstSuccess)
      .Enumerator("FirstSuccessOrFailure", ParallelPolicy::FirstSuccessOrFailure);
}

void ParallelNode::Describe(TypeBuilder<ParallelNode>& type) {
  type.Base<CompositeNode>().Field("policy", &ParallelNode::policy).Field("dynamic", &ParallelNode::dynamic);
}

void ParallelNode::ResetRunningChildren() {
  for (int i = 0; i < ChildCount(); ++i) {
    if (outConnections[i]->GetStatus() == Status::Running) ResetChild(i);
  }
}

// The first deciding answer is kept, but the loop does not stop there: the later children still
// get their turn in this tick. Only afterwards are those still running reset and the result
// returned.
Status ParallelNode::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  std::optional<Status> result;
  for (int i = 0; i < ChildCount(); ++i) {
    const Shared<Connection> connection = outConnections[i];
    if (Contains(finishedConnections, connection)) {
      if (!dynamic) continue;
      // A finished child that was started again may still be busy, and a reset would cut it short.
      if (connection->GetStatus() != Status::Running) ResetChild(i);
    }
    const Status answer = RunChild(i, agent, blackboard);
    if (!result && Decides(answer)) result = answer;
    if (answer != Status::Running) AddUnique(finishedConnections, connection);
  }
  if (!result && Count(finishedConnections) < ChildCount()) return Status::Running;

  ResetRunningChildren();
  if (result) return *result;
  // Every child has finished without deciding. Under FirstFailure that means none failed, hence
  // Success; under FirstSuccess none succeeded, hence Failure.
  return policy == ParallelPolicy::FirstSuccessOrFailure ? Status::Running
                                                         : StatusOf(policy == ParallelPolicy::FirstFailure);
}

bool ParallelNode::Decides(Status answer) const {
  return (answer == Status::Failure && policy != ParallelPolicy::FirstSuccess) ||
         (answer == Status::Success && policy != ParallelPolicy::FirstFailure);
}

void ScoredChildrenNode::ValidateHook(Graph&) {
  // Only fills up missing scores; existing ones keep their values and surplus ones stay.
  if (Count(scores) < ChildCount()) scores.resize(ChildCount(), kDefaultScore);
}

// A copied node has its scores before it has its children.
void ScoredChildrenNode::OutConnectionAddedHook(int index) {
  // The new child is already counted here. A copy with three scores receiving its third child has
  // 3 >= 3 and keeps its scores, while a fresh child finds one score too few and gets one at its
  // own index.
  if (Count(scores) >= ChildCount()) return;
  InsertAt(scores, index, kDefaultScore);
  scores[index].SetBlackboard(GraphBlackboard());
}

void ScoredChildrenNode::OutConnectionRemovedHook(int index) {
  if (HasIndex(scores, index)) RemoveAt(scores, index);
}

void PrioritySelectorNode::Describe(TypeBuilder<PrioritySelectorNode>& type) {
  type.Base<CompositeNode>().Field("priorities", &PrioritySelectorNode::scores);
}

Status PrioritySelectorNode::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  // The order is fixed at the start of a run, so priorities that change midway cannot shift what
  // currentIndex points to. Priorities 1, 3, 3 sort upwards and are then reversed, which tries
  // child 2, then 1, then 0.
  if (status == Status::Resting) {
    orderedConnections =
        OrderBy(outConnections, [this](const Shared<Connection>& child) { return PriorityOf(child); });
    std::ranges::reverse(orderedConnections);
  }
  for (int i = currentIndex; i < Count(orderedConnections); ++i) {
    // Executes the connection directly, because RunChild would take i as an index into
    // outConnections, which has another order.
    status = orderedConnections[i]->Execute(agent, blackboard);
    if (status == Status::Running) currentIndex = i;
    if (status == Status::Running || status == Status::Success) return status;
  }
  return Status::Failure;
}

void WeightedRandomSelectorNode::Describe(TypeBuilder<WeightedRandomSelectorNode>& type) {
  type.Base<CompositeNode>()
      .Field("weights", &WeightedRandomSelectorNode::scores)
      .Field("failureWeight", &WeightedRandomSelectorNode::failureWeight);
}

float WeightedRandomSelectorNode::TotalWeight() const {
  float total = failureWeight.GetValue();
  for (int i = 0; i < ChildCount(); ++i) total += ScoreOf(i);
  return total;
}

Status WeightedRandomSelectorNode::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  float remainingValue = drawnValue;
  for (int i = 0; i < ChildCount(); ++i) {
    if (Contains(failedIndices, i)) continue;
    if (remainingValue > ScoreOf(i)) {
      remainingValue -= ScoreOf(i);
      continue;
    }
    const Status answer = RunChild(i, agent, blackboard);
    if (answer == Status::Success || answer == Status::Running) return answer;
    if (answer == Status::Failure) {
      failedIndices.push_back(i);
      Draw();
      // Running keeps the node's run open, so the failed children stay excluded when the new draw
      // is used.
      return Status::Running;
    }
  }
  return Status::Failure;
}

void WeightedRandomSelectorNode::ResetHook() {
  failedIndices.clear();
  Draw();
}

void WeightedRandomSelectorNode::Draw() {
  // The range shrinks by the weights of failed children, matching the walk that skips them. With
  // weights 1 and 2, failureWeight 1 and child 1 failed, it is 4 - 2 = 2.
  drawnValue =
      Random::Range(0.f, TotalWeight() - Sum(failedIndices, [this](int index) { return ScoreOf(index); }));
}

void RotatingSelectorNode::MoveToEnd(int index) {
  const Shared<Connection> moved = At(outConnections, index);
  RemoveAt(outConnections, index);
  outConnections.push_back(moved);
}

Status RotatingSelectorNode::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  for (int i = lastRunningIndex; i < ChildCount(); ++i) {
    const Status answer = RunChild(i, agent, blackboard);
    if (answer == Status::Running) lastRunningIndex = i;
    // The order changes right away: if B of A, B, C succeeds, the next run sees A, C, B.
    if (answer == Status::Success) MoveToEnd(i);
    if (answer == Status::Running || answer == Status::Success) return answer;
  }
  return Status::Failure;
}

void IfElseNode::Describe(TypeBuilder<IfElseNode>& type) {
  type.Base<TreeNode>().Field("dynamic", &IfElseNode::dynamic).Field("condition", &IfElseNode::task);
}

Status IfElseNode::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  if (!task || ChildCount() < 2) return Status::Optional;
  if (dynamic || status == Status::Resting) {
    const int previous = std::exchange(branchIndex, task->Check(agent, blackboard) ? 0 : 1);
    // The other branch may still be running from an earlier tick, so it is reset before the new
    // one starts.
    if (branchIndex != previous) ResetChild(previous);
  }
  return RunChild(branchIndex, agent, blackboard);
}

Status RoundRobinNode::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  if (ChildCount() == 0) return Status::Optional;
  // ResetHook only counts up; wrapping here uses the current number of children, so 3 becomes 0
  // with three children. The check for zero must come first, as the remainder would divide by it.
  currentIndex %= ChildCount();
  return RunChild(currentIndex, agent, blackboard);
}

void Describe(TypeBuilder<SelectionMode>& type) {
  type.Enumerator("ByInt", SelectionMode::ByInt).Enumerator("ByEnum", SelectionMode::ByEnum);
}

void Describe(TypeBuilder<OutOfRangeMode>& type) {
  type.Enumerator("Fail", OutOfRangeMode::Fail).Enumerator("Wrap", OutOfRangeMode::Wrap);
}

void IndexSwitchNode::Describe(TypeBuilder<IndexSwitchNode>& type) {
  type.Base<CompositeNode>()
      .Field("dynamic", &IndexSwitchNode::dynamic)
      .Field("selectionMode", &IndexSwitchNode::selectionMode)
      .Field("intIndex", &IndexSwitchNode::intIndex)
      .Field("outOfRangeMode", &IndexSwitchNode::outOfRangeMode)
      .Field("enumIndex", &IndexSwitchNode::enumIndex);
}

Status IndexSwitchNode::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  if (ChildCount() == 0) return Status::Optional;
  if (dynamic || status == Status::Resting) {
    currentIndex = SelectIndex();
    // The selection has moved away from the child last seen running, which must not go on beside
    // the new one.
    if (currentIndex != runningIndex) ResetChild(runningIndex);
  }
  if (!HasIndex(outConnections, currentIndex)) return Status::Failure;
  if (RunChild(currentIndex, agent, blackboard) == Status::Running) runningIndex = currentIndex;
  // RunChild has stored the child's answer in status.
  return status;
}

// An enumerator without a number gives -1, which matches no child and makes RunHook fail. Wrap
// applies only to the integer: with three children 4 gives 1, and -4 also gives 1, because the
// remainder is -1 and abs drops the sign. RunHook has already ruled out zero children.
int IndexSwitchNode::SelectIndex() const {
  if (selectionMode == SelectionMode::ByEnum)
    return TruncateToInt(enumIndex.GetBoxed().AsNumber().value_or(-1));
  const int index = intIndex.GetValue();
  return outOfRangeMode == OutOfRangeMode::Wrap ? std::abs(index % ChildCount()) : index;
}

}  // namespace graph
