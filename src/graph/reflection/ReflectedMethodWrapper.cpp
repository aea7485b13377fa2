#include "graph/reflection/ReflectedMethodWrapper.h"

#include "base/Collections.h"

namespace graph {

void ReflectedMethodWrapper::Describe(TypeBuilder<ReflectedMethodWrapper>& type) {
  type.Field("method", &ReflectedMethodWrapper::memberRef)
      .Field("arguments", &ReflectedMethodWrapper::arguments);
}

Shared<ReflectedMethodWrapper> ReflectedMethodWrapper::CreateForMethod(const Method* method,
                                                                       Ref<IBlackboardStore> blackboard) {
  return method && method->type ? Create(method, blackboard) : CreateAction(method, blackboard);
}

Shared<ReflectedMethodWrapper> ReflectedMethodWrapper::CreateAction(const Method* method,
                                                                    Ref<IBlackboardStore> blackboard) {
  if (!method) return nullptr;
  const auto wrapper = MakeShared<ReflectedActionWrapper>();
  wrapper->Wrap(*method, blackboard);
  return wrapper;
}

Shared<ReflectedMethodWrapper> ReflectedMethodWrapper::Create(const Method* method,
                                                              Ref<IBlackboardStore> blackboard) {
  if (!method) return nullptr;
  const auto wrapper = MakeShared<ReflectedFunctionWrapper>();
  // A result that cannot be copied, such as a routine, comes as a share in it.
  if (method->type && method->type->ops.box) {
    wrapper->resultParameter.SetParameterType(ReflectionUtil::GetReturnType(*method));
  }
  wrapper->Wrap(*method, blackboard);
  return wrapper;
}

std::optional<std::string> ReflectedMethodWrapper::MemberText() const {
  return memberRef ? std::optional(memberRef->DisplayText()) : std::nullopt;
}

BoundParameters ReflectedMethodWrapper::ParameterArray() { return {arguments.begin(), arguments.end()}; }

void ReflectedMethodWrapper::RebindParameters(Ref<IBlackboardStore> blackboard) {
  for (const Ref<BoundParameter>& parameter : ParameterArray()) parameter->SetBlackboard(blackboard);
}

void ReflectedMethodWrapper::Init(Ref<Tracked> target) {
  if (!GetMember()) throw NullError(fmt::format("There is no method {}", MemberText().value_or("to call")));
  call = ReflectionUtil::BindMethodDelegate(*GetMember(), target);
}

Value ReflectedMethodWrapper::Invoke() {
  if (!call) throw NullError("A wrapped method was called before it was given its object");
  std::vector<Value> values = Select(arguments, &ObjectParameter::GetBoxed);
  return call(values);
}

void ReflectedMethodWrapper::Wrap(const Method& method, Ref<IBlackboardStore> blackboard) {
  memberRef = MakeShared<SerializedMemberRef>(&method);
  for (const Type* type : ReflectionUtil::GetParameterTypes(method)) arguments.emplace_back(*type);
  if (const auto* defaults = method.FindMark<DefaultArgumentsAttribute>()) {
    int index = Count(arguments) - Count(defaults->values);
    for (const Value& value : defaults->values) At(arguments, index++).SetBoxed(value);
  }
  RebindParameters(blackboard);
}

Value ReflectedActionWrapper::Call() {
  Invoke();
  return {};
}

void ReflectedFunctionWrapper::Describe(TypeBuilder<ReflectedFunctionWrapper>& type) {
  type.Base<ReflectedMethodWrapper>().Field("result", &ReflectedFunctionWrapper::resultParameter);
}

BoundParameters ReflectedFunctionWrapper::ParameterArray() {
  BoundParameters parameters = ReflectedMethodWrapper::ParameterArray();
  parameters.emplace(parameters.begin(), resultParameter);
  return parameters;
}

Value ReflectedFunctionWrapper::Call() {
  const Value result = Invoke();
  resultParameter.SetBoxed(result);
  return result;
}

}  // namespace graph
