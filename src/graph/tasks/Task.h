#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph/blackboard/BoundParameter.h"
#include "graph/reflection/Attributes.h"
#include "graph/services/GraphEvent.h"

namespace graph {

class Task;
using Tasks = std::vector<Shared<Task>>;

/// What runs tasks: a graph, or a component with a list of its own.
class ITaskOwner {
 public:
  virtual ~ITaskOwner() = default;

  virtual Ref<Component> Agent() const = 0;
  virtual Ref<IBlackboardStore> Blackboard() = 0;
  virtual float ElapsedTime() const = 0;
  /// What error messages name.
  virtual Ref<Object> ContextObject() = 0;
  /// Makes itself the owner of every task it holds.
  virtual void AssignTaskOwners() = 0;
  virtual void SendEvent(const GraphEvent& event, const Value& sender) = 0;
  /// Told of each task that is made for it, for an owner that keeps a history.
  virtual void RecordChange(std::string_view /*label*/) {}
};

/// A node or a connection with one task, which may be null.
class ITaskHolder {
 public:
  virtual ~ITaskHolder() = default;

  virtual Shared<Task> HeldTask() const = 0;
  /// Throws `CastError` for a task of the wrong kind.
  virtual void SetHeldTask(Shared<Task> task) = 0;
};

/// A task or a node with several tasks, of which some may be null.
class ITaskContainer {
 public:
  virtual ~ITaskContainer() = default;
  virtual Tasks Children() const = 0;
};

/// A piece of behaviour that acts on an *agent*, a component, and has its inputs and outputs on a blackboard.
/// Derive from `ActionTaskOf` or `ConditionTaskOf`. A hook never needs to call the one it overrides.
class Task : public SharedObject, public IParameterContainer {
 public:
  static void Describe(TypeBuilder<Task>& type);

  static Shared<Task> Create(const Type& type, ITaskOwner& owner);
  template <std::derived_from<Task> T>
  static Shared<T> CreateOf(ITaskOwner& owner) {
    return Create(TypeOf<T>(), owner).template As<T>();
  }
  virtual Shared<Task> Duplicate(ITaskOwner& newOwner) const;

  /// False when it was switched off, and also after a failed `Bind`.
  bool IsActive() const { return !inactive; }
  void SetActive(bool active) { inactive = !active; }

  Ref<ITaskOwner> Owner() const { return owner; }
  /// Null is refused with an error.
  void SetOwner(Ref<ITaskOwner> newOwner);
  Ref<Component> OwnerAgent() const { return owner ? owner->Agent() : nullptr; }
  Ref<IBlackboardStore> OwnerBlackboard() const { return owner ? owner->Blackboard() : nullptr; }
  float OwnerElapsedTime() const { return owner ? owner->ElapsedTime() : 0; }

  Ref<IBlackboardStore> Blackboard() const { return blackboard; }
  void SetBlackboard(Ref<IBlackboardStore> newBlackboard);

  /// Readies the task for an agent, unless it is ready for that one's object already. False, with an error,
  /// when it cannot run there.
  bool Bind(Ref<Component> agent, Ref<IBlackboardStore> newBlackboard);
  /// The component of `RequiredAgentType` on the agent's object.
  Ref<Component> GetAgent() const;
  template <class T>
  Ref<T> GetAgentAs() const {
    return GetAgent().template As<T>();
  }
  /// Null for any agent, or none at all.
  virtual const Type* RequiredAgentType() const { return nullptr; }

  bool HasAgentOverride() const { return agentOverride.has_value(); }
  void SetAgentOverride(bool overridden);
  Ref<AgentOverrideParameter> AgentOverride() { return agentOverride ? &*agentOverride : nullptr; }
  std::optional<std::string> AgentOverrideName() const {
    return agentOverride ? agentOverride->Name() : std::nullopt;
  }
  BoundParameters ParameterList() override;

  /// Always false, so that a caller can report and fail in one step.
  bool LogError(std::string_view text) const;
  void SendEvent(const GraphEvent& event);

  /// Each message needs a described method of its name in the task's own class.
  void ListenToMessage(std::string message) { ListenToMessages({std::move(message)}); }
  void ListenToMessages(const std::vector<std::string>& messages);
  void StopListeningToMessage(std::string message) { StopListeningToMessages({std::move(message)}); }
  void StopListeningToMessages(const std::vector<std::string>& messages);
  void StopListening();

  /// On the update-loop host.
  static Coroutine StartRoutine(Routine routine);
  static void StopRoutine(const Coroutine& routine) { routine.Stop(); }

  std::string DisplayName() const;
  std::string DescriptionText() const;
  std::string NoticeText() const;
  /// What the task does with its present settings, in one line.
  virtual std::string InfoText() const { return DisplayName(); }
  /// `InfoText`, marked for an overridden agent and for an inverted condition.
  std::string SummaryText() const;
  std::string ToText() const { return SummaryText(); }
  std::string ToString() const override { return SummaryText(); }
  std::string AgentInfoText() const { return agentOverride ? agentOverride->DisplayText() : "Self"; }
  /// The first reason to doubt that the task will work.
  std::optional<std::string> WarningText() const;

  /// After it was made, loaded or copied.
  virtual void ValidateHook(ITaskOwner& /*owner*/) {}
  virtual void GraphStartedHook() {}
  virtual void GraphStoppedHook() {}
  virtual void DrawGizmosHook() {}

 protected:
  virtual void CreatedHook(ITaskOwner& /*owner*/) {}
  /// For each new agent. A text is an error, and keeps the task from running.
  virtual std::optional<std::string> InitHook() { return std::nullopt; }

 private:
  virtual std::string_view SummaryPrefix() const { return {}; }
  static Ref<Component> ConvertAgent(Ref<Component> agent, const Type* type);
  void Join(ITaskOwner& newOwner, std::string_view change);
  bool Initialize(Ref<Component> agent);
  bool FetchAgentComponents(Ref<Component> agent);

  bool inactive = false;
  std::optional<AgentOverrideParameter> agentOverride;
  Ref<IBlackboardStore> blackboard;
  Ref<ITaskOwner> owner;
  Ref<Component> currentAgent;
};

/// Work that takes one tick or many, until the task calls `EndAction`.
class ActionTask : public Task {
 public:
  static void Describe(TypeBuilder<ActionTask>& type);

  /// One tick. An action that is not running starts anew, except that a result given since the last tick is
  /// reported first.
  Status Execute(Ref<Component> agent, Ref<IBlackboardStore> blackboard);
  /// Ticks it once a frame outside any graph, beginning now. Does nothing while it is running.
  void ExecuteIndependent(Ref<Component> agent, Ref<IBlackboardStore> blackboard,
                          Callback<bool> finished = {});
  void ExecuteIndependentNoBlackboard(Ref<Component> agent, Callback<bool> finished = {});

  void EndAction(bool success) { EndActionOptional(success); }
  void EndActionSuccess() { EndAction(true); }
  /// Without a result, the action is interrupted.
  void EndActionOptional(std::optional<bool> result = std::nullopt);
  /// The next tick resumes it.
  void Pause();

  Status GetStatus() const { return status; }
  bool IsRunning() const { return status == Status::Running; }
  bool IsPaused() const { return paused; }
  /// Seconds since it started, without pauses; 0 while it is not running.
  float ElapsedTime() const;

 protected:
  virtual void ExecuteHook() {}
  /// On every tick while it runs, the first included.
  virtual void UpdateHook() {}
  /// However it ends.
  virtual void StopHook() {}
  /// For an action that cares how it ends; override this or `StopHook`.
  virtual void EndedHook(bool /*interrupted*/) { StopHook(); }
  virtual void PauseHook() {}

 private:
  Routine RunIndependently(Ref<Component> agent, Held<IBlackboardStore> blackboard, Callback<bool> finished);

  Status status = Status::Resting;
  double startTime = 0;
  double pauseTime = 0;
  bool resultLatched = false;
  bool paused = false;
};

/// A question that is answered at once.
class ConditionTask : public Task {
 public:
  static void Describe(TypeBuilder<ConditionTask>& type);

  bool Check(Ref<Component> agent, Ref<IBlackboardStore> blackboard);
  void Enable(Ref<Component> agent, Ref<IBlackboardStore> blackboard);
  /// It answers false until it is enabled again.
  void Disable();
  /// For a condition that waits for an event: the answer to the next check, if that comes within a frame.
  void SetFrameResult(bool value);

  bool invert = false;

 protected:
  virtual void EnableHook() {}
  virtual void DisableHook() {}
  virtual bool CheckHook() { return true; }

 private:
  std::string_view SummaryPrefix() const final { return invert ? "If not " : "If "; }
  Routine ExpireFrameResult();

  std::optional<bool> frameResult;
  int pendingFrames = 0;
};

/// A task whose agent is the component of type `T` on the object that the graph runs for.
template <class Kind, class T>
class TaskWithAgent : public Kind {
 public:
  const Type* RequiredAgentType() const override { return &AgentType(); }
  static const Type& AgentType() { return TypeOf<T>(); }
  Ref<T> Agent() const { return this->template GetAgentAs<T>(); }
};

template <class T>
using ActionTaskOf = TaskWithAgent<ActionTask, T>;
template <class T>
using ConditionTaskOf = TaskWithAgent<ConditionTask, T>;

}  // namespace graph
