// Tasks that control graphs, send them events, and wait.

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "engine/render/Gizmos.h"
#include "graph/core/Graph.h"
#include "graph/core/GraphOwner.h"
#include "graph/machine/StateMachine.h"
#include "graph/services/UpdateLoopHost.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/TaskLibrary.h"
#include "graph/tree/BehaviourTree.h"

namespace graph {
namespace {

// Provides actions that start, stop, pause or switch graphs, send graph events without a value,
// and wait. Immediate actions do their work in ExecuteHook, while timed ones compare ElapsedTime
// with a bound time in UpdateHook and stay open until it is reached. Where an action stops a graph
// that may be its own, it ends itself first and touches the graph afterwards. The order matters,
// since stopping the graph also affects the tasks running in it. RegisterGraphControlTasks
// registers the tasks together with the enums that their fields use.
enum class FinishStatus { Failure, Success };
// An enum can have no static member function, so its description is a free overload picked by the
// type of the builder.
void Describe(TypeBuilder<FinishStatus>& type) {
  type.Enumerator("Failure", FinishStatus::Failure).Enumerator("Success", FinishStatus::Success);
}

class StopOwnGraph final : public ActionTask {
 public:
  static void Describe(TypeBuilder<StopOwnGraph>& type) {
    type.Base<ActionTask>().Field("finishStatus", &StopOwnGraph::finishStatus);
  }
  std::string InfoText() const override {
    return "Stop the graph with " + TaskSupport::EnumText(finishStatus);
  }

 private:
  void ExecuteHook() override {
    const Ref<Graph> graph = Owner().As<Graph>();
    // An owner that is not a Graph leaves nothing to stop, so the action fails.
    if (!graph) return EndAction(false);
    // Ended before Stop, so the task has already reported success when its graph goes down. The
    // finishStatus is passed to the graph and does not change the result of this action.
    EndActionSuccess();
    graph->Stop(finishStatus == FinishStatus::Success);
  }

  FinishStatus finishStatus = FinishStatus::Success;
};

// Start is handled directly in ExecuteHook; Stop and Pause go through ApplyControl, at once or a
// frame later.
enum class GraphControl { Start, Stop, Pause };
void Describe(TypeBuilder<GraphControl>& type) {
  type.Enumerator("Start", GraphControl::Start)
      .Enumerator("Stop", GraphControl::Stop)
      .Enumerator("Pause", GraphControl::Pause);
}

class ControlGraphOwner final : public ActionTaskOf<GraphOwner> {
 public:
  static void Describe(TypeBuilder<ControlGraphOwner>& type) {
    type.Base<ActionTask>()
        .Field("control", &ControlGraphOwner::control)
        .Field("waitActionFinish", &ControlGraphOwner::waitActionFinish);
  }
  std::string InfoText() const override {
    return fmt::format("{} the graph of {}", TaskSupport::EnumText(control), AgentInfoText());
  }

  void ApplyControl() {
    // Fetched before the action ends, so the lines below do not depend on the agent of a finished
    // task.
    const Ref<GraphOwner> owner = Agent();
    EndActionSuccess();
    // DelayedControl reaches this a frame after ExecuteHook, and the owner may have been destroyed
    // in between. The action has ended by then in either case.
    if (!owner) return;
    if (control == GraphControl::Stop) owner->StopBehaviour(true);
    if (control == GraphControl::Pause) owner->PauseBehaviour();
  }

  Routine DelayedControl() {
    co_await NextFrame();
    ApplyControl();
  }

 private:
  void ExecuteHook() override {
    GraphOwner& owner = *Agent();
    if (control != GraphControl::Start) {
      // Its own graph would stop under its feet: wait for the next frame.
      if (Ref<Component>(&owner) != OwnerAgent()) return ApplyControl();
      // Returns without ending, so the action stays open for this frame. ApplyControl ends it on
      // the next one.
      StartRoutine(DelayedControl());
      return;
    }
    // The action stays open and the callback ends it with the result of the started graph. Without
    // waitActionFinish the start below is followed by immediate success, whatever that graph does
    // later.
    if (waitActionFinish) return owner.StartWithCallback({this, &ControlGraphOwner::EndAction});
    owner.StartDefault();
    EndActionSuccess();
  }

  void StopHook() override {
    // Takes down only a graph that this action started and waits for. One started without waiting
    // is left to run, and Stop and Pause have nothing to undo.
    if (control == GraphControl::Start && waitActionFinish && Agent()) Agent()->StopBehaviour(true);
  }

  GraphControl control = GraphControl::Start;
  bool waitActionFinish = true;
};

// Leaves the value of the event at its default, so only the name carries information.
GraphEvent EventNamed(const BoundParameterOf<std::string>& name) { return {name.GetValue(), {}}; }

class SendGraphEvent final : public ActionTaskOf<GraphOwner> {
 public:
  static void Describe(TypeBuilder<SendGraphEvent>& type) {
    type.Base<ActionTask>()
        .Field("eventName", &SendGraphEvent::eventName)
        .Field("delay", &SendGraphEvent::delay)
        .Field("sendGlobal", &SendGraphEvent::sendGlobal);
  }
  std::string InfoText() const override {
    return fmt::format("{}Send event [{}]", sendGlobal ? "Global " : "", eventName.DisplayText());
  }

 private:
  void UpdateHook() override {
    // The delay is read on each update, and the name only once the delay has passed. With the
    // default of no sending beyond one event, the end below prevents a second send.
    if (ElapsedTime() < delay.GetValue()) return;
    if (sendGlobal) {
      Graph::SendGlobalEvent(EventNamed(eventName), this);
    } else {
      Agent()->SendEvent(EventNamed(eventName), this);
    }
    EndActionSuccess();
  }

  BoundParameterOf<std::string> eventName;
  BoundParameterOf<float> delay;
  bool sendGlobal = false;
};

class SendGraphEventToObjects final : public ActionTask {
 public:
  static void Describe(TypeBuilder<SendGraphEventToObjects>& type) {
    type.Base<ActionTask>()
        .Field("targets", &SendGraphEventToObjects::targets)
        .Field("eventName", &SendGraphEventToObjects::eventName);
  }
  std::string InfoText() const override {
    return fmt::format("Send event [{}] to {}", eventName.DisplayText(), targets.DisplayText());
  }

 private:
  void ExecuteHook() override {
    for (const Ref<GameObject>& target : targets.GetValue()) {
      if (!target) continue;
      // Objects without a GraphOwner are passed over silently, and the action succeeds even with
      // an empty target list.
      if (const Ref<GraphOwner> owner = target->GetComponent<GraphOwner>()) {
        owner->SendEvent(EventNamed(eventName), this);
      }
    }
    EndActionSuccess();
  }

  BoundParameterOf<std::vector<Ref<GameObject>>> targets;
  BoundParameterOf<std::string> eventName;
};

/// A wave that grows to its radius over its duration, and reaches each owner once.
class SendGraphEventInRadius final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<SendGraphEventInRadius>& type) {
    type.Base<ActionTask>()
        .Field("eventName", &SendGraphEventInRadius::eventName)
        .Field("radius", &SendGraphEventInRadius::radius)
        .Field("duration", &SendGraphEventInRadius::duration);
  }
  std::string InfoText() const override {
    return fmt::format("Send event [{}] within {}", eventName.DisplayText(), radius.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // The candidates are fixed when the action starts, so an owner created while the wave grows is
    // not reached. Clearing reached lets a repeated run send to the same owners again.
    owners = FindObjectsOfType<GraphOwner>();
    reached.clear();
  }

  void UpdateHook() override {
    const float length = duration.GetValue();
    const float elapsed = ElapsedTime();
    // The radius grows linearly: with radius 10 and duration 1 it is 2.5 after 0.25 seconds, so an
    // owner 4 units away is reached at about 0.4. A duration of zero or less skips the division
    // and uses the full radius at once.
    currentRadius = radius.GetValue() * (length > 0 ? Mathf::Clamp01(elapsed / length) : 1.0f);
    // Read on each update, so the wave moves along with the agent.
    const Vector3 here = Agent()->Position();
    for (const Ref<GraphOwner>& owner : owners) {
      // Owners destroyed since the start are skipped, and so are those already served, as a
      // growing sphere contains them again on each later update.
      if (!owner || std::ranges::find(reached, owner) != reached.end()) continue;
      if (Vector3::Distance(here, owner->GetTransform().Position()) > currentRadius) continue;
      owner->SendEvent(EventNamed(eventName), this);
      reached.push_back(owner);
    }
    // Tested after the loop, so the last update still sends at the full radius before the action
    // ends.
    if (elapsed >= length) EndActionSuccess();
  }

  void DrawGizmosHook() override {
    const Ref<Transform> self = Agent();
    // Gizmos can be drawn while no agent is set. With one, the inner sphere shows the wave and the
    // outer one its final size.
    if (!self) return;
    Gizmos::SetColor({1, 1, 1, 0.2f});
    Gizmos::DrawWireSphere(self->Position(), currentRadius);
    Gizmos::DrawWireSphere(self->Position(), radius.GetValue());
  }

  BoundParameterOf<std::string> eventName;
  BoundParameterOf<float> radius = 10.0f;
  BoundParameterOf<float> duration = 1.0f;
  std::vector<Ref<GraphOwner>> owners;
  std::vector<Ref<GraphOwner>> reached;
  float currentRadius = 0;
};

// Holds the shared work for both kinds of owner. The graph type is tied to the owner type, so a
// state machine cannot be assigned to a behaviour tree owner. The classes below only fix the pair
// and add no fields.
template <class Owner, class GraphKind>
class SwitchOwnerGraph : public ActionTaskOf<Owner> {
 public:
  static void Describe(TypeBuilder<SwitchOwnerGraph>& type) {
    type.template Base<ActionTask>().Field("graph", &SwitchOwnerGraph::graph);
  }
  std::string InfoText() const override { return "Switch to " + graph.DisplayText(); }

 private:
  void ExecuteHook() override {
    this->Agent()->SwitchGraph(graph.GetValue());
    this->EndActionSuccess();
  }

  BoundParameterOf<Ref<GraphKind>> graph;
};

class SwitchOwnerBehaviourTree final : public SwitchOwnerGraph<BehaviourTreeOwner, BehaviourTree> {
 public:
  static void Describe(TypeBuilder<SwitchOwnerBehaviourTree>& type) {
    type.Base<SwitchOwnerGraph<BehaviourTreeOwner, BehaviourTree>>();
  }
};

class SwitchOwnerStateMachine final : public SwitchOwnerGraph<StateMachineOwner, StateMachine> {
 public:
  static void Describe(TypeBuilder<SwitchOwnerStateMachine>& type) {
    type.Base<SwitchOwnerGraph<StateMachineOwner, StateMachine>>();
  }
};

class WaitSeconds final : public ActionTask {
 public:
  static void Describe(TypeBuilder<WaitSeconds>& type) {
    type.Base<ActionTask>()
        .Field("waitTime", &WaitSeconds::waitTime)
        .Field("finishStatus", &WaitSeconds::finishStatus);
  }
  std::string InfoText() const override { return "Wait " + waitTime.DisplayText() + " sec."; }

 private:
  void UpdateHook() override {
    // A time of zero finishes on the first update. With finishStatus set to Failure the action
    // still waits the full time and then fails.
    if (ElapsedTime() >= waitTime.GetValue()) EndAction(finishStatus == FinishStatus::Success);
  }

  BoundParameterOf<float> waitTime = 1.0f;
  FinishStatus finishStatus = FinishStatus::Success;
};

class CheckRigidbodySpeed final : public ConditionTaskOf<Rigidbody> {
 public:
  static void Describe(TypeBuilder<CheckRigidbodySpeed>& type) {
    type.Base<ConditionTask>()
        .Field("checkType", &CheckRigidbodySpeed::checkType)
        .Field("value", &CheckRigidbodySpeed::value)
        .Field("differenceThreshold", &CheckRigidbodySpeed::differenceThreshold);
  }
  std::string InfoText() const override {
    return fmt::format("Speed{}{}", CompareOperatorText(checkType), value.DisplayText());
  }

 private:
  bool CheckHook() override {
    return CompareFloats(Agent()->velocity.Magnitude(), value.GetValue(), checkType, differenceThreshold);
  }

  ComparisonCode checkType = ComparisonCode::Equal;
  BoundParameterOf<float> value;
  float differenceThreshold = 0.05f;
};

}  // namespace

void detail::RegisterGraphControlTasks() {
  RegisterTypes<FinishStatus, StopOwnGraph, GraphControl, ControlGraphOwner, SendGraphEvent,
                SendGraphEventToObjects, SendGraphEventInRadius, SwitchOwnerBehaviourTree,
                SwitchOwnerStateMachine, WaitSeconds>();
}

}  // namespace graph
