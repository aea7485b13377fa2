// Tasks that call a chosen static method, or a method of the agent.

#include "graph/reflection/ReadableNames.h"
#include "graph/reflection/ReflectedMethodWrapper.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/ReflectedInvoke.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

using ReflectionUtil::FriendlyTypeName;

/// The wrapper's arguments, without the result that a function wrapper lists first.
BoundParameters WrapperArguments(ReflectedMethodWrapper& wrapper) {
  BoundParameters parameters = wrapper.ParameterArray();
  // The cast tells a wrapper with a result from one without. Erasing the front needs a list that
  // is not empty, which the result's own entry provides.
  if (dynamic_cast<ReflectedFunctionWrapper*>(&wrapper)) parameters.erase(parameters.begin());
  return parameters;
}

// Gives the text that goes before a call: the result's display text, then the assign operator. It
// is empty for a wrapper without a result and for a result parameter without a name, so the call
// then reads as a plain statement.
std::string ResultText(ReflectedMethodWrapper& wrapper) {
  auto* function = dynamic_cast<ReflectedFunctionWrapper*>(&wrapper);
  if (!function || !function->resultParameter.HasName()) return "";
  return function->resultParameter.DisplayText() + std::string(OperationText(OperationCode::Assign));
}

class CallStaticMethod final : public ActionTask {
 public:
  static void Describe(TypeBuilder<CallStaticMethod>& type) {
    type.Base<ActionTask>().Field("functionWrapper", &CallStaticMethod::functionWrapper);
  }

  // Null both when no method was chosen and when the wrapper no longer finds its method, so code
  // that must tell the two apart tests functionWrapper first.
  const Method* TargetMethod() const { return functionWrapper ? functionWrapper->GetMember() : nullptr; }
  BoundParameters ParameterList() override {
    BoundParameters list = ActionTask::ParameterList();
    if (functionWrapper) std::ranges::copy(functionWrapper->ParameterArray(), std::back_inserter(list));
    return list;
  }

  void SetMethod(const Method* method) {
    // A null method leaves the present wrapper in place, which ValidateHook relies on.
    if (method) functionWrapper = ReflectedMethodWrapper::CreateForMethod(method, Blackboard());
  }

  void ValidateHook(ITaskOwner&) override {
    // A changed member gets a new wrapper before the check below. If the member is null, SetMethod
    // does nothing, and the old wrapper stays to supply the name for the error.
    if (functionWrapper && functionWrapper->MemberChanged()) SetMethod(functionWrapper->GetMember());
    if (functionWrapper && !TargetMethod()) LogError("the method " + MissingText() + " is gone");
  }

  std::string InfoText() const override {
    if (!functionWrapper) return "No method chosen";
    const Method* method = TargetMethod();
    if (!method) return "Missing method " + MissingText();
    return ReflectedInvoke::CallText(ResultText(*functionWrapper),
                                     FriendlyTypeName(ReflectionUtil::GetOwnerType(*method)), method->name,
                                     ReflectedInvoke::ParameterTexts(WrapperArguments(*functionWrapper)));
  }

 private:
  // Dereferences functionWrapper untested, so callers check it first.
  std::string MissingText() const { return functionWrapper->MemberText().value_or(""); }

  std::optional<std::string> InitHook() override {
    if (!functionWrapper) return "no method is chosen";
    if (!TargetMethod()) return "the method " + MissingText() + " is gone";
    // The method is static, so null is passed instead of an object.
    functionWrapper->Init(nullptr);
    return std::nullopt;
  }

  void ExecuteHook() override {
    if (!TargetMethod()) return EndAction(false);
    ReflectedInvoke::Guarded(*this, [&] {
      functionWrapper->Call();
      // Placed after the call inside the guarded lambda, so success is reported only when the call
      // returns normally.
      EndActionSuccess();
    });
  }

  Shared<ReflectedMethodWrapper> functionWrapper;
};

// Keeps the method reference, the arguments and the optional result as separate fields and calls
// through ReflectedInvoke, where CallStaticMethod leaves all of that to one wrapper.
class CallAgentMethod final : public ActionTask {
 public:
  static void Describe(TypeBuilder<CallAgentMethod>& type) {
    type.Base<ActionTask>()
        .Field("methodRef", &CallAgentMethod::methodRef)
        .Field("arguments", &CallAgentMethod::arguments)
        .Field("returnValue", &CallAgentMethod::returnValue);
  }

  const Method* TargetMethod() const { return methodRef ? methodRef->GetMember() : nullptr; }
  // The required type follows the chosen method, so it can change with SetMethod. AgentTypeFor is
  // also asked with null, when no method is chosen or it is gone.
  const Type* RequiredAgentType() const override { return ReflectedInvoke::AgentTypeFor(TargetMethod()); }
  BoundParameters ParameterList() override {
    BoundParameters list = ActionTask::ParameterList();
    if (returnValue) list.push_back(&*returnValue);
    return list;
  }

  void SetMethod(const Method* method) {
    if (!method) return;
    // The three fields are replaced together so that the arguments and the result fit the method
    // they are used with.
    methodRef = MakeShared<SerializedMemberRef>(method);
    arguments = ReflectedInvoke::MakeArguments(*method, Blackboard());
    returnValue = ReflectedInvoke::MakeResult(*method, Blackboard());
  }

  void ValidateHook(ITaskOwner&) override {
    // A reference that was resolved by fallback is stored anew from the method it found.
    if (methodRef && methodRef->ResolvedByFallback()) SetMethod(methodRef->GetMember());
    if (methodRef && !TargetMethod()) LogError("the method " + methodRef->DisplayText() + " is gone");
  }

  std::string InfoText() const override {
    if (!methodRef) return "No method chosen";
    const Method* method = TargetMethod();
    if (!method) return "Missing method " + methodRef->DisplayText();
    const std::string result =
        returnValue ? returnValue->DisplayText() + std::string(OperationText(OperationCode::Assign)) : "";
    return ReflectedInvoke::CallText(result, AgentInfoText(), method->name,
                                     ReflectedInvoke::ParameterTexts(arguments));
  }

 private:
  std::optional<std::string> InitHook() override {
    if (!methodRef) return "no method is chosen";
    if (!TargetMethod()) return "the method " + methodRef->DisplayText() + " is gone";
    return std::nullopt;
  }

  void ExecuteHook() override {
    ReflectedInvoke::Guarded(*this, [&] {
      // Dereferenced untested: InitHook must have accepted the method before this runs.
      const Method& method = *TargetMethod();
      const Value result =
          ReflectedInvoke::Call(method, ReflectedInvoke::TargetFor(method, GetAgent()), arguments);
      // The result is stored before the action ends, so it is in place for whatever runs next.
      if (returnValue) returnValue->SetBoxed(result);
      EndActionSuccess();
    });
  }

  Shared<SerializedMemberRef> methodRef;
  std::vector<ObjectParameter> arguments;
  std::optional<ObjectParameter> returnValue;
};

}  // namespace

// The task classes live in the unnamed namespace, so other files reach them through this
// registration and not by name.
void detail::RegisterMethodCallTasks() { RegisterTypes<CallStaticMethod, CallAgentMethod>(); }

}  // namespace graph
