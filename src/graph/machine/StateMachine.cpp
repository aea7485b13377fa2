/*
 * Runs a graph in which one state at a time is current. A change goes through EnterState and
 * SwitchTo, which announce and reset the old state and then execute the new one. A tick updates
 * the background nodes first, then lets the current state check its transitions and do its work.
 * Hooks, conditions and handlers may change or stop the machine between these steps, so the code
 * looks at its state again after calling them.
 */
#include "graph/machine/StateMachine.h"

#include "graph/machine/States.h"
#include "graph/services/FrameworkLog.h"

namespace graph {
namespace {

std::optional<std::string> NameOf(const Shared<StateNode>& state) {
  return state ? std::optional(state->Name()) : std::nullopt;
}

/// Does the state's exit work, unless that is done already.
void Leave(StateNode& state) {
  // ResetHook puts the status back to Resting, so a second call for the same visit does not run
  // the exit work twice.
  if (state.GetStatus() == Status::Resting) return;
  state.SetStatus(Status::Success);
  state.Reset();
}

}  // namespace

void StateTransition::Describe(TypeBuilder<StateTransition>& type) {
  type.Base<Connection>().Field("condition", &StateTransition::task);
}

bool StateTransition::Perform() {
  return GetGraph().As<StateMachine>()->EnterState(TargetNode().As<StateNode>());
}

void Describe(TypeBuilder<TransitionCheck>& type) {
  type.Enumerator("EveryFrame", TransitionCheck::EveryFrame)
      .Enumerator("WhenFinished", TransitionCheck::WhenFinished)
      .Enumerator("Never", TransitionCheck::Never);
}

void StateNode::Describe(TypeBuilder<StateNode>& type) {
  type.Base<Node>().Base<IStateInfo>().Field("transitionCheck", &StateNode::transitionCheck);
}

StateMachine& StateNode::GetStateMachine() const { return *GetGraph().As<StateMachine>(); }

void StateNode::UpdateState() {
  elapsedTime += Time::DeltaTime();
  // Transitions come before the state's own work, so a state that finishes in its update hook
  // takes one in the next frame at the earliest.
  if (transitionCheck == TransitionCheck::EveryFrame ||
      (transitionCheck == TransitionCheck::WhenFinished && status != Status::Running)) {
    CheckTransitions();
  }
  // A transition taken above has reset this state, unless it led back here, and a condition may
  // have stopped the machine.
  if (status == Status::Running && GetGraph() && GetGraph()->IsLive()) StateUpdateHook();
}

// Tries the transitions in order and stops at the first that passes, so at most one is taken. One
// without a condition passes once the state is no longer Running, whether it succeeded or failed.
bool StateNode::CheckTransitions() {
  return std::ranges::any_of(GetTransitions(), [this](const Shared<StateTransition>& transition) {
    return transition->IsActive() &&
           Take(*transition, transition->task ? Holds(*transition->task) : status != Status::Running);
  });
}

bool StateNode::Take(StateTransition& transition, bool passes) {
  if (passes) transition.Perform();
  transition.SetStatus(StatusOf(passes));
  return passes;
}

void StateNode::Finish(bool success) {
  if (status != Status::Resting) status = StatusOf(success);
}

Status StateNode::RunHook(Ref<Component> agent, Ref<IBlackboardStore> blackboard) {
  if (!std::exchange(initialized, true)) StateInitHook();
  // A state that has finished keeps its result when the machine resumes in it, and its enter hook
  // is not run again.
  if (status != Status::Resting && status != Status::Running) return status;
  // Set before EnterHook, because Finish is ignored while the status is Resting and a hook may
  // finish the state at once.
  status = Status::Running;
  for (const Shared<StateTransition>& transition : GetTransitions()) {
    if (transition->task) transition->task->Enable(agent, blackboard);
  }
  EnterHook();
  return status;
}

void StateNode::ResetHook() {
  // Cleared before ExitHook, so that a Finish from the exit work has no effect.
  status = Status::Resting;
  elapsedTime = 0;
  for (const Shared<StateTransition>& transition : GetTransitions()) {
    if (transition->task) transition->task->Disable();
  }
  ExitHook();
}

void StateNode::GraphPausedHook() {
  if (status == Status::Running) StatePauseHook();
}

bool StateNode::CanConnectTo(const Node& target) const {
  if (!IsParentOf(target)) return true;
  FrameworkLog::Warning(fmt::format("{} already has a transition to {}", Name(), target.Name()),
                        LogTag::kEditing, this);
  return false;
}

void StateMachine::Describe(TypeBuilder<StateMachine>& type) { type.Base<Graph>(); }

bool StateMachine::EnterState(Shared<StateNode> state) {
  if (!IsRunning() || !state) {
    Debug::LogWarning(IsRunning() ? "There is no state to enter" : "The state machine is not running", this);
    return false;
  }
  RunBusy([&] { SwitchTo(state); });
  return true;
}

// Every handler and hook called here may stop the machine or enter yet another state.
void StateMachine::SwitchTo(const Shared<StateNode>& state) {
  if (const Shared<StateNode> left = currentState) {
    stateExited(*left);
    Leave(*left);
    if (!IsLive()) return;
    // The exit work of A may have entered C while B was requested. C is then left here, and B is
    // entered with C as its previous state.
    if (currentState != left) Leave(*currentState);
  }
  previousState = std::exchange(currentState, state);
  stateEntered(*state);
  // A handler that entered another state has completed that change itself; executing this one too
  // would leave two states running.
  if (currentState != state) return;
  state->Execute(Agent(), Blackboard());

  // A state that is left while it is being entered cannot be reset until now.
  const bool isSuspended = IsPaused() && previousState == state;
  // A pause during Execute also empties currentState, but that state is only suspended, and
  // GraphResumedHook enters it again from previousState.
  if (currentState != state && !isSuspended) Leave(*state);
}

Shared<StateNode> StateMachine::TriggerState(std::string_view name) {
  const Shared<StateNode> state = GetStateByName(name);
  if (state) {
    EnterState(state);
  } else {
    Debug::LogWarning(fmt::format("The state machine {} has no state \"{}\"", Name(), name), this);
  }
  return state;
}

std::vector<Shared<StateNode>> StateMachine::EnterableStates() const {
  return Where(GetAllNodesOfType<StateNode>(),
               [](const Shared<StateNode>& state) { return state->AllowAsPrime(); });
}

std::vector<std::string> StateMachine::GetStateNames() const {
  return Select(EnterableStates(), [](const Shared<StateNode>& state) { return state->Name(); });
}

Shared<StateNode> StateMachine::GetStateByName(std::string_view name) const {
  return FirstOrDefault(EnterableStates(),
                        [&](const Shared<StateNode>& state) { return state->Name() == name; });
}

std::optional<std::string> StateMachine::CurrentStateName() const { return NameOf(currentState); }

std::optional<std::string> StateMachine::PreviousStateName() const { return NameOf(previousState); }

void StateMachine::GraphStartedHook() {
  // Once per machine, as a repeat would list the nodes and bind the callbacks again.
  if (!std::exchange(initialized, true)) Initialize();
  for (const Nodes& group : {anyStates, concurrentStates}) {
    for (const Shared<Node>& node : group) {
      if (IsLive()) node->Execute(Agent(), Blackboard());
    }
  }
  // A start shares the path of a resume: GraphStoppedHook has cleared previousState, so the prime
  // node is entered.
  if (IsLive()) GraphResumedHook();
}

void StateMachine::GraphTickHook() {
  if (!currentState) return Stop(false);
  // A finished state without a way out ends the machine, but not while there are any-state nodes,
  // whose transitions may still lead elsewhere.
  if (currentState->GetStatus() != Status::Running && currentState->OutConnections().empty() &&
      anyStates.empty()) {
    return Stop(true);
  }
  for (const Shared<IFrameUpdatable>& node : updatableNodes) {
    if (IsLive()) node->UpdateFrame();
  }
  // Read only now, as a background node may have just changed the state; the new one is updated in
  // the same tick.
  if (const Shared<StateNode> state = currentState) state->UpdateState();
  if (currentState && currentState->GetStatus() == Status::Running) stateUpdated(*currentState);
}

void StateMachine::GraphStoppedHook() {
  if (const Shared<StateNode> left = currentState) {
    stateExited(*left);
    Leave(*left);
  }
  previousState = currentState = nullptr;
}

void StateMachine::GraphPausedHook() { previousState = std::exchange(currentState, nullptr); }

void StateMachine::GraphResumedHook() {
  EnterState(previousState ? previousState : PrimeNode().As<StateNode>());
}

void StateMachine::Initialize() {
  BindAgentCallbacks();
  updatableNodes = GetAllNodesOfType<IFrameUpdatable>();
  for (const Shared<Node>& node : GetNodes()) {
    if (node.As<AnyStateNode>()) anyStates.push_back(node);
    if (node.As<ConditionalActionState>()) concurrentStates.push_back(node);
  }
}

void StateMachine::BindAgentCallbacks() {
  const std::pair<const char*, Event<Ref<IStateInfo>>*> events[] = {
      {"OnStateEnter", &stateEntered}, {"OnStateUpdate", &stateUpdated}, {"OnStateExit", &stateExited}};
  for (const Ref<Behaviour>& component : Agent()->GetComponents<Behaviour>()) {
    for (const auto& [name, event] : events) {
      if (const Method* method =
              ReflectionUtil::GetMethodBySignature(component->GetType(), name, {&TypeOf<IStateInfo>()})) {
        event->Add(ReflectionUtil::BindMethodDelegateOf<void, Ref<IStateInfo>>(*method, component));
      }
    }
  }
}

// Follows the current states inward while they nest a machine. With the outer machine in X and the
// one nested there in Y, GetCurrentState gives Y, or X without includeNested.
Ref<StateMachine> StateMachineOwner::MachineToAsk(bool includeNested) const {
  Ref<StateMachine> machine = graph;
  while (includeNested && machine) {
    const auto nesting = machine->CurrentState().As<SubStateMachineState>();
    if (!nesting) break;
    machine = nesting->nested.GetValue();
  }
  return machine;
}

Shared<StateNode> StateMachineOwner::GetCurrentState(bool includeNested) const {
  const Ref<StateMachine> machine = MachineToAsk(includeNested);
  return machine ? machine->CurrentState() : nullptr;
}

Shared<StateNode> StateMachineOwner::GetPreviousState(bool includeNested) const {
  const Ref<StateMachine> machine = MachineToAsk(includeNested);
  return machine ? machine->PreviousState() : nullptr;
}

std::optional<std::string> StateMachineOwner::CurrentStateName() const {
  return NameOf(GetCurrentState(false));
}

std::optional<std::string> StateMachineOwner::PreviousStateName() const {
  return NameOf(GetPreviousState(false));
}

std::optional<std::string> StateMachineOwner::CurrentDeepStateName() const {
  return NameOf(GetCurrentState(true));
}

std::optional<std::string> StateMachineOwner::PreviousDeepStateName() const {
  return NameOf(GetPreviousState(true));
}

}  // namespace graph
