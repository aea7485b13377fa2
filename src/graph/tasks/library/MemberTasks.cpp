// Tasks that run a chosen method or property of the agent, or a static one, and read its status.

#include "graph/reflection/ReadableNames.h"
#include "graph/reflection/ReflectedMethodWrapper.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/ReflectedInvoke.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

using ReflectionUtil::FriendlyTypeName;

// The left side of the call text: the type's name for a static method, which has no agent, and the
// agent's text otherwise.
std::string OwnerText(const Task& task, const Method& method) {
  return method.isStatic ? FriendlyTypeName(ReflectionUtil::GetOwnerType(method)) : task.AgentInfoText();
}

/// The four tasks that call through a wrapper, which binds one parameter for each argument.
class WrapperTask : public ActionTask {
 public:
  static void Describe(TypeBuilder<WrapperTask>& type) {
    type.Base<ActionTask>().Field("functionWrapper", &WrapperTask::functionWrapper);
  }

  // Null has two causes, no wrapper at all or a wrapper whose method no longer resolves. Callers
  // that report a reason therefore test functionWrapper first.
  const Method* Member() const { return functionWrapper ? functionWrapper->GetMember() : nullptr; }
  const Type* RequiredAgentType() const override { return ReflectedInvoke::AgentTypeFor(Member()); }
  BoundParameters ParameterList() override {
    BoundParameters list = ActionTask::ParameterList();
    // The bound parameters live in the wrapper and not in the task, so they are added to the
    // base's list here.
    if (functionWrapper) std::ranges::copy(functionWrapper->ParameterArray(), std::back_inserter(list));
    return list;
  }

  // The new wrapper replaces the old one together with its bound parameters. A null method keeps
  // the earlier choice.
  void SetMethod(const Method* method) {
    if (method) functionWrapper = MakeWrapper(*method);
  }

  void ValidateHook(ITaskOwner&) override {
    // A changed member needs a wrapper made for its present signature, so it is chosen again
    // before the test for a missing method.
    if (functionWrapper && functionWrapper->MemberChanged()) SetMethod(functionWrapper->GetMember());
    if (functionWrapper && !Member()) LogError("the method " + Description() + " is gone");
  }

  std::string InfoText() const override {
    if (!functionWrapper) return "No method chosen";
    const Method* method = Member();
    if (!method) return "Missing method " + Description();
    BoundParameters parameters = functionWrapper->ParameterArray();
    std::string result;
    if (auto* function = dynamic_cast<ReflectedFunctionWrapper*>(functionWrapper.Get())) {
      // A function wrapper lists its result parameter first. It is dropped here so that it does
      // not show as an argument: result, a, b becomes a, b. The result appears in front of the
      // call instead, and only when it has a name.
      parameters.erase(parameters.begin());
      if (function->resultParameter.HasName()) {
        result = function->resultParameter.DisplayText() + std::string(OperationText(OperationCode::Assign));
      }
    }
    return ReflectedInvoke::CallText(result, OwnerText(*this, *method), method->name,
                                     ReflectedInvoke::ParameterTexts(parameters));
  }

 protected:
  // The kind of wrapper is the main difference between the tasks. ExecuteFunctionTask and
  // ImplementedStatusTask use this general one, while the method and action tasks override it.
  // SetMethod calls it, so an override takes effect when a method is chosen.
  virtual Shared<ReflectedMethodWrapper> MakeWrapper(const Method& method) const {
    return ReflectedMethodWrapper::Create(&method, Blackboard());
  }
  // Needs a wrapper to be present; its callers test functionWrapper before they ask.
  std::string Description() const { return functionWrapper->MemberText().value_or(""); }

  Shared<ReflectedMethodWrapper> functionWrapper;

 private:
  std::optional<std::string> InitHook() override {
    if (!functionWrapper) return "no method is chosen";
    if (!Member()) return "the method " + Description() + " is gone";
    // Ties the wrapper to its target before the first Call. A static method has none and gets
    // null. The target is taken once here, so the calls that follow do not look it up again.
    functionWrapper->Init(Member()->isStatic ? nullptr : ReflectedInvoke::TargetFor(*Member(), GetAgent()));
    return std::nullopt;
  }
};

/// A status as a called method answers it: success and failure end the action, anything else keeps it
/// running.
void EndWithStatus(ActionTask& action, const Value& answer, Status& lastStatus) {
  // Written to the caller's field on each answer, also while the method goes on running. The
  // comparison passed to EndAction is worked out before that call starts, so a StopHook that
  // resets the field cannot change the outcome.
  lastStatus = answer.As<Status>();
  if (lastStatus == Status::Success || lastStatus == Status::Failure)
    action.EndAction(lastStatus == Status::Success);
}

class ExecuteMethodTask final : public WrapperTask {
 public:
  static void Describe(TypeBuilder<ExecuteMethodTask>& type) { type.Base<WrapperTask>(); }

 private:
  Shared<ReflectedMethodWrapper> MakeWrapper(const Method& method) const override {
    return ReflectedMethodWrapper::CreateForMethod(&method, Blackboard());
  }

  void ExecuteHook() override {
    // InitHook has tested this already, but the member is asked for again at each run; if it no
    // longer resolves, the action fails without calling.
    if (!Member()) return EndAction(false);
    ReflectedInvoke::Guarded(*this, [&] {
      const Value result = functionWrapper->Call();
      if (ReflectedInvoke::ReturnsRoutine(*Member())) {
        // Returning here skips the success below, so the action lasts as long as the routine. The
        // routine is moved out of the result into the member that StopHook can stop.
        return routine.Start(*this, std::move(*result.As<Shared<Routine>>()));
      }
      EndActionSuccess();
    });
  }

  void StopHook() override { routine.Stop(); }

  ReflectedInvoke::ReturnedRoutine routine;
};

class ExecuteFunctionTask final : public WrapperTask {
 public:
  static void Describe(TypeBuilder<ExecuteFunctionTask>& type) { type.Base<WrapperTask>(); }

 private:
  void ExecuteHook() override {
    if (!Member()) return EndAction(false);
    ReflectedInvoke::Guarded(*this, [&] {
      // What Call returns is ignored here: success means that the call finished without an error,
      // not that the method answered true.
      functionWrapper->Call();
      EndActionSuccess();
    });
  }
};

class ExecuteActionTask final : public WrapperTask {
 public:
  static void Describe(TypeBuilder<ExecuteActionTask>& type) { type.Base<WrapperTask>(); }

 private:
  // Binds through CreateAction instead of the general Create, so it is this choice, and not the
  // call in ExecuteHook, that sets the task apart from ExecuteFunctionTask.
  Shared<ReflectedMethodWrapper> MakeWrapper(const Method& method) const override {
    return ReflectedMethodWrapper::CreateAction(&method, Blackboard());
  }

  void ExecuteHook() override {
    if (!Member()) return EndAction(false);
    ReflectedInvoke::Guarded(*this, [&] {
      functionWrapper->Call();
      EndActionSuccess();
    });
  }
};

/// Asked again on every tick while it answers that it is running.
class ImplementedStatusTask final : public WrapperTask {
 public:
  static void Describe(TypeBuilder<ImplementedStatusTask>& type) {
    type.Base<WrapperTask>().TransientField("lastStatus", &ImplementedStatusTask::lastStatus);
  }

 private:
  // The method is called from the tick hook and not from ExecuteHook, so one tick makes one call.
  // An answer other than success or failure leaves the action open for the next tick.
  void UpdateHook() override {
    if (!Member()) return EndAction(false);
    ReflectedInvoke::Guarded(*this, [&] { EndWithStatus(*this, functionWrapper->Call(), lastStatus); });
  }
  // Clears the last answer so that a later run does not begin with the status of this one.
  void StopHook() override { lastStatus = Status::Resting; }

  Status lastStatus = Status::Resting;
};

/// The three that call by reflection, with run-time typed parameters.
class MemberRefTask : public ActionTask {
 public:
  static void Describe(TypeBuilder<MemberRefTask>& type) {
    type.Base<ActionTask>().Field("targetMethod", &MemberRefTask::targetMethod);
  }

  // Null both when nothing is chosen and when the stored reference no longer resolves, so InfoText
  // and InitHook test targetMethod first to tell the two apart.
  const Method* Member() const { return targetMethod ? targetMethod->GetMember() : nullptr; }
  const Type* RequiredAgentType() const override { return ReflectedInvoke::AgentTypeFor(Member()); }

  void SetMethod(const Method* method) {
    if (!method) return;
    targetMethod = MakeShared<SerializedMemberRef>(method);
    // Lets the derived task shape its own parameters to the new signature. ValidateHook comes
    // through here too, so a method found by fallback also gets fresh parameters.
    Prepare(*method);
  }

  void ValidateHook(ITaskOwner&) override {
    if (targetMethod && targetMethod->ResolvedByFallback()) SetMethod(targetMethod->GetMember());
    if (targetMethod && !Member()) LogError("the member " + targetMethod->DisplayText() + " is gone");
  }

  std::string InfoText() const override {
    if (!targetMethod) return "No member chosen";
    if (!Member()) return "Missing member " + targetMethod->DisplayText();
    return ReflectedInvoke::CallText(ResultText(), OwnerText(*this, *Member()), Member()->name,
                                     ArgumentTexts());
  }

 protected:
  // Relies on InitHook having made sure that the member resolves. The target is looked up at each
  // call, unlike in WrapperTask, and the span is a view of parameters that the caller keeps.
  Value Invoke(std::span<ObjectParameter> arguments) {
    return ReflectedInvoke::Call(*Member(), ReflectedInvoke::TargetFor(*Member(), GetAgent()), arguments);
  }

  Shared<SerializedMemberRef> targetMethod;

 private:
  // Called from SetMethod whenever the member changes; it must leave the derived task's parameters
  // fitting the method's types.
  virtual void Prepare(const Method& method) = 0;
  virtual std::string ResultText() const { return ""; }
  virtual std::vector<std::string> ArgumentTexts() const { return {}; }

  std::optional<std::string> InitHook() override {
    if (!targetMethod) return "no member is chosen";
    if (!Member()) return "the member " + targetMethod->DisplayText() + " is gone";
    return std::nullopt;
  }
};

class GetPropertyTask final : public MemberRefTask {
 public:
  static void Describe(TypeBuilder<GetPropertyTask>& type) {
    type.Base<MemberRefTask>().Field("returnValue", &GetPropertyTask::returnValue);
  }

 private:
  void Prepare(const Method& method) override {
    // Gives the parameter the type of the member's result, so that the value read can be stored in
    // it.
    returnValue.SetParameterType(ReflectionUtil::GetReturnType(method));
  }
  std::string ResultText() const override {
    return returnValue.DisplayText() + std::string(OperationText(OperationCode::Assign));
  }

  void ExecuteHook() override {
    ReflectedInvoke::Guarded(*this, [&] {
      // A property is read by calling its method without arguments, hence the empty span.
      returnValue.SetBoxed(Invoke({}));
      EndActionSuccess();
    });
  }

  ObjectParameter returnValue;
};

class SetPropertyTask final : public MemberRefTask {
 public:
  static void Describe(TypeBuilder<SetPropertyTask>& type) {
    type.Base<MemberRefTask>().Field("newValue", &SetPropertyTask::newValue);
  }

 private:
  void Prepare(const Method& method) override {
    const auto types = ReflectionUtil::GetParameterTypes(method);
    // The value to set is the method's first parameter. A method without parameters gives no type,
    // and the null stands for that instead of reading the front of an empty list.
    newValue.SetParameterType(types.empty() ? nullptr : types.front());
  }
  std::vector<std::string> ArgumentTexts() const override { return {newValue.DisplayText()}; }

  void ExecuteHook() override {
    ReflectedInvoke::Guarded(*this, [&] {
      // The call wants a span of arguments, so a copy of the one parameter serves as a list of
      // length 1. The member newValue itself is not handed over.
      ObjectParameter argument = newValue;
      Invoke({&argument, 1});
      EndActionSuccess();
    });
  }

  ObjectParameter newValue;
};

/// Asked again on every tick while it answers that it is running.
class StatusMethodTask final : public MemberRefTask {
 public:
  static void Describe(TypeBuilder<StatusMethodTask>& type) {
    type.Base<MemberRefTask>()
        .Field("parameters", &StatusMethodTask::parameters)
        .TransientField("lastStatus", &StatusMethodTask::lastStatus);
  }

 private:
  void Prepare(const Method& method) override {
    // The old arguments are replaced as a whole, so their number and types match the method that
    // Invoke will call.
    parameters = ReflectedInvoke::MakeArguments(method, Blackboard());
  }
  std::vector<std::string> ArgumentTexts() const override {
    return ReflectedInvoke::ParameterTexts(parameters);
  }

  void UpdateHook() override {
    // Each tick calls with the parameters as they are then. An error inside the guard comes before
    // the status is stored, so lastStatus keeps the previous answer.
    ReflectedInvoke::Guarded(*this, [&] { EndWithStatus(*this, Invoke(parameters), lastStatus); });
  }
  void StopHook() override { lastStatus = Status::Resting; }

  std::vector<ObjectParameter> parameters;
  // Described as transient, since it belongs to a run and not to the task's settings.
  Status lastStatus = Status::Resting;
};

}  // namespace

// Lists the two shared bases as well as the tasks, because the tasks name them as their base when
// they describe themselves. A new task must be added here, as no other file can name it.
void detail::RegisterMemberTasks() {
  RegisterTypes<WrapperTask, ExecuteMethodTask, ExecuteFunctionTask, ExecuteActionTask, ImplementedStatusTask,
                MemberRefTask, GetPropertyTask, SetPropertyTask, StatusMethodTask>();
}

}  // namespace graph
