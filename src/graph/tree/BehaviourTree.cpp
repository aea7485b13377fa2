/*
 * Runs a behaviour tree by executing its root node on a timer and following the root's answer.
 * GraphTickHook decides when a tick is due, Tick resets and executes the root, and
 * SetLastRootStatus records the answer and announces changes. The recorded answer carries over
 * between ticks: while it is Running the root resumes, otherwise it is reset first. The node
 * helpers at the top let parent nodes run and reset children by index.
 */
#include "graph/tree/BehaviourTree.h"

#include "base/Text.h"
#include "engine/application/Debug.h"

namespace graph {
namespace {

struct TreeEvents {
  Event<BehaviourTree&, Status> rootStatusChanged;
};

}  // namespace

void TreeNode::Describe(TypeBuilder<TreeNode>& type) { type.Base<Node>(); }

// Calls Node::Name explicitly. Subclasses override Name to return this result, so a virtual call
// would recurse without end.
std::string TreeNode::UpperCaseName() const { return ToUpper(Node::Name()); }

Status TreeNode::RunChild(int index, Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  return status = At(outConnections, index)->Execute(agent, blackboard);
}

void TreeNode::ResetChild(int index) {
  // Callers pass remembered indices, which may outlive the child they pointed to.
  if (HasIndex(outConnections, index)) outConnections[index]->Reset();
}

void CompositeNode::Describe(TypeBuilder<CompositeNode>& type) { type.Base<TreeNode>(); }

void DecoratorNode::Describe(TypeBuilder<DecoratorNode>& type) { type.Base<TreeNode>(); }

Status DecoratorNode::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  return ChildConnection() ? Decorate(agent, blackboard) : Status::Optional;
}

void Describe(TypeBuilder<TreeSettingsRecord>& type) {
  type.Field("repeat", &TreeSettingsRecord::repeat).Field("tickInterval", &TreeSettingsRecord::tickInterval);
}

void BehaviourTree::Describe(TypeBuilder<BehaviourTree>& type) {
  type.Base<Graph>().Mark(SettingsRecordAttribute{&TypeOf<TreeSettingsRecord>()});
}

Event<BehaviourTree&, Status>& BehaviourTree::RootStatusChanged() {
  return WorldState<TreeEvents>().rootStatusChanged;
}

Status BehaviourTree::Tick(Ref<Component> tickAgent, Ref<IBlackboardStore> tickBlackboard) {
  // Keeps the old root at hand, since executing it can change the prime node.
  const Shared<Node> root = PrimeNode();
  if (lastRootStatus != Status::Running) root->Reset();
  const Status status = root->Execute(tickAgent, tickBlackboard);
  // A leaf has moved the start. The old root could not be reset then, and may have left work running.
  if (root != PrimeNode()) root->Reset();
  SetLastRootStatus(status);
  return lastRootStatus;
}

void BehaviourTree::SetSettingsRecord(const Value& record) {
  if (const auto settings = record.TryAs<TreeSettingsRecord>())
    static_cast<TreeSettingsRecord&>(*this) = *settings;
}

void BehaviourTree::GraphStartedHook() {
  // A full timer makes the first update tick at once instead of waiting one interval.
  tickTimer = tickInterval;
  SetLastRootStatus(PrimeNode()->GetStatus());
}

// With an interval of 0.5 and updates of 0.2 seconds, ticks fall on updates 1, 4 and 7; the
// surplus is dropped, not carried over. With an interval of 0 the timer stays at 0 and every
// update ticks.
void BehaviourTree::GraphTickHook() {
  if (tickTimer >= tickInterval) {
    tickTimer = 0;
    const Status status = Tick(Agent(), Blackboard());
    if (status != Status::Running && !repeat && !IsUnwinding()) Stop(status == Status::Success);
  }
  if (tickInterval > 0) tickTimer += Time::DeltaTime();
}

void BehaviourTree::SetLastRootStatus(Status status) {
  // The new status is stored before the event is raised, so handlers already read it from
  // LastRootStatus.
  if (std::exchange(lastRootStatus, status) != status) RootStatusChanged()(*this, status);
}

void BehaviourTreeOwner::SetRepeat(bool repeat) {
  if (UseInstance()) graph->repeat = repeat;
}

void BehaviourTreeOwner::SetTickInterval(float seconds) {
  if (UseInstance()) graph->tickInterval = seconds;
}

Status BehaviourTreeOwner::Tick() {
  if (!graph) Debug::LogWarning("No behaviour tree is assigned", GetGameObject());
  UpdateBehaviour();
  return RootStatus();
}

}  // namespace graph
