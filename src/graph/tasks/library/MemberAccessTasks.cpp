// Tasks that read and write a chosen field, and call a chosen method, by reflection.

#include "base/Collections.h"
#include "graph/reflection/ReadableNames.h"
#include "graph/reflection/ReflectionUtil.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/ReflectedInvoke.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

using ReflectionUtil::FriendlyTypeName;

/// Finds its field on the agent's component of the target type, or on the transform.
class FieldTask : public ActionTask {
 public:
  static void Describe(TypeBuilder<FieldTask>& type) {
    type.Base<ActionTask>()
        .Field("targetType", &FieldTask::targetType)
        .Field("fieldName", &FieldTask::fieldName);
  }
  // InitHook searches this same type for the field, so the agent asked for and the field found
  // belong together. Changing one without the other would read the field from an object of the
  // wrong type.
  const Type* RequiredAgentType() const override { return targetType ? targetType : &TypeOf<Transform>(); }

 protected:
  // Gives the storage that the two tasks read or write. A static field belongs to no object and
  // gets an empty place; any other is located inside the current agent. InitHook must have found
  // the field first.
  Place FieldPlace() const {
    if (field->isStatic) return field->In({});
    return field->In(Place(*GetAgent()));
  }

  const Type* targetType = nullptr;
  std::string fieldName;
  // Not described as a field of the task: InitHook finds it again from targetType and fieldName.
  // It stays null when the name is unknown, and the initialisation then answers with the reason.
  const Field* field = nullptr;

 private:
  std::optional<std::string> InitHook() override {
    field = ReflectionUtil::GetField(*RequiredAgentType(), fieldName);
    if (!field) return fmt::format("there is no field \"{}\"", fieldName);
    return std::nullopt;
  }
};

class GetFieldValue final : public FieldTask {
 public:
  static void Describe(TypeBuilder<GetFieldValue>& type) {
    type.Base<FieldTask>().Field("saveAs", &GetFieldValue::saveAs);
  }
  std::string InfoText() const override {
    if (fieldName.empty()) return "No field chosen";
    return fmt::format("{} = {}.{}", saveAs.DisplayText(), AgentInfoText(), fieldName);
  }

 private:
  void ExecuteHook() override {
    ReflectedInvoke::Guarded(*this, [&] {
      // The place is worked out anew at each run, so the value comes from the agent of that
      // moment. An error in reading or storing skips the success below.
      saveAs.SetBoxed(FieldPlace().Get());
      EndActionSuccess();
    });
  }

  ObjectParameter saveAs;
};

class SetFieldValue final : public FieldTask {
 public:
  static void Describe(TypeBuilder<SetFieldValue>& type) {
    type.Base<FieldTask>().Field("setValue", &SetFieldValue::setValue);
  }
  std::string InfoText() const override {
    if (fieldName.empty()) return "No field chosen";
    return fmt::format("{}.{} = {}", AgentInfoText(), fieldName, setValue.DisplayText());
  }

 private:
  void ExecuteHook() override {
    ReflectedInvoke::Guarded(*this, [&] {
      // The parameter is read and the field written inside the guard, so an error in either skips
      // the success that follows.
      FieldPlace().Set(setValue.GetBoxed());
      EndActionSuccess();
    });
  }

  ObjectParameter setValue;
};

/// Calls a method of the agent, or a static one, storing its result and the arguments that it changes; a
/// routine that it returns runs until it ends.
class CallMethod final : public ActionTask {
 public:
  static void Describe(TypeBuilder<CallMethod>& type) {
    type.Base<ActionTask>()
        .Field("method", &CallMethod::method)
        .Field("parameters", &CallMethod::parameters)
        .Field("parameterIsByRef", &CallMethod::parameterIsByRef)
        .Field("returnValue", &CallMethod::returnValue);
  }

  const Type* RequiredAgentType() const override { return ReflectedInvoke::AgentTypeFor(Chosen()); }

  // The result parameter is added by hand when there is one. The pointer leads into this task's
  // own optional, so the list must not be kept across SetMethod, which replaces returnValue.
  BoundParameters ParameterList() override {
    BoundParameters list = ActionTask::ParameterList();
    if (returnValue) list.push_back(&*returnValue);
    return list;
  }

  // Rebuilds everything that depends on the signature: reference, arguments, flags and result.
  // Earlier arguments are replaced, and a null choice changes nothing.
  void SetMethod(const Method* chosen) {
    if (!chosen) return;
    method = MakeShared<SerializedMemberRef>(chosen);
    // Emptied first because MakeArguments gets a pointer to it to fill along with the new
    // arguments.
    parameterIsByRef.clear();
    parameters = ReflectedInvoke::MakeArguments(*chosen, Blackboard(), &parameterIsByRef);
    returnValue = ReflectedInvoke::MakeResult(*chosen, Blackboard());
  }

  void ValidateHook(ITaskOwner&) override {
    // A method found by fallback may have another signature than the stored one, so it is chosen
    // anew to make the parameters fit it. This comes before the test for a missing method, which
    // then sees the final reference.
    if (method && method->ResolvedByFallback()) SetMethod(method->GetMember());
    if (method && !method->GetMember()) LogError("the method " + method->DisplayText() + " is gone");
  }

  std::string InfoText() const override {
    if (!method) return "No method chosen";
    const Method* chosen = Chosen();
    if (!chosen) return "Missing method " + method->DisplayText();
    // With a result displayed as R the text starts with R and the assignment sign; without a
    // result parameter this part is empty and the call stands alone.
    const std::string result =
        returnValue ? returnValue->DisplayText() + std::string(OperationText(OperationCode::Assign)) : "";
    const std::string owner =
        chosen->isStatic ? FriendlyTypeName(ReflectionUtil::GetOwnerType(*chosen)) : AgentInfoText();
    return ReflectedInvoke::CallText(result, owner, chosen->name,
                                     Select(parameters, &BoundParameter::DisplayText));
  }

 private:
  const Method* Chosen() const { return method ? method->GetMember() : nullptr; }

  std::optional<std::string> InitHook() override {
    if (!method) return "no method is chosen";
    if (!Chosen()) return "the method " + method->DisplayText() + " is gone";
    // The call takes arguments and flags side by side, so their counts must agree. If three
    // parameters come with two flags, the flags become three zeros, and no argument is stored
    // back.
    if (parameterIsByRef.size() != parameters.size()) parameterIsByRef.assign(parameters.size(), 0);
    return std::nullopt;
  }

  void ExecuteHook() override {
    ReflectedInvoke::Guarded(*this, [&] {
      // InitHook refuses to start without a method, which is what this dereference relies on.
      const Method& chosen = *Chosen();
      const Ref<Tracked> target = ReflectedInvoke::TargetFor(chosen, GetAgent());
      // For a routine the action stays open: the return skips EndActionSuccess, and the running
      // routine takes over. On this path the flags are not passed and returnValue is not written.
      if (ReflectedInvoke::ReturnsRoutine(chosen)) {
        const Value returned = ReflectedInvoke::Call(chosen, target, parameters);
        // The routine is moved out of the returned object into the task's own member, which from
        // then on keeps it alive.
        return routine.Start(*this, std::move(*returned.As<Shared<Routine>>()));
      }
      const Value result = ReflectedInvoke::Call(chosen, target, parameters, parameterIsByRef);
      if (returnValue) returnValue->SetBoxed(result);
      EndActionSuccess();
    });
  }

  // Ends a routine that is still under way when the task stops, so that it does not outlive the
  // task's run.
  void StopHook() override { routine.Stop(); }

  Shared<SerializedMemberRef> method;
  std::vector<ObjectParameter> parameters;
  /// 1 for an argument that the method changes, to be stored back.
  std::vector<int> parameterIsByRef;
  std::optional<ObjectParameter> returnValue;
  ReflectedInvoke::ReturnedRoutine routine;
};

}  // namespace

void detail::RegisterMemberAccessTasks() {
  RegisterTypes<FieldTask, GetFieldValue, SetFieldValue, CallMethod>();
}

}  // namespace graph
