#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graph/blackboard/BoundParameter.h"
#include "graph/reflection/ReflectionUtil.h"
#include "graph/reflection/SerializedMemberRef.h"

namespace graph {

/// A method that a graph has chosen, with a bound parameter for each argument and for the result.
class ReflectedMethodWrapper : public SharedObject {
 public:
  static void Describe(TypeBuilder<ReflectedMethodWrapper>& type);

  /// These give null for no method. Optional arguments start with their defaults.
  static Shared<ReflectedMethodWrapper> CreateForMethod(const Method* method,
                                                        Ref<IBlackboardStore> blackboard);
  static Shared<ReflectedMethodWrapper> CreateAction(const Method* method, Ref<IBlackboardStore> blackboard);
  /// For a method with a result.
  static Shared<ReflectedMethodWrapper> Create(const Method* method, Ref<IBlackboardStore> blackboard);

  /// Null when the stored method was not found again.
  const Method* GetMember() const { return memberRef ? memberRef->GetMember() : nullptr; }
  std::optional<std::string> MemberText() const;
  /// Whether its signature has changed since it was stored.
  bool MemberChanged() const { return memberRef && memberRef->ResolvedByFallback(); }

  /// The result first, if there is one, then the arguments.
  virtual BoundParameters ParameterArray();
  void RebindParameters(Ref<IBlackboardStore> blackboard);

  /// Chooses the object to call the method on; null for a static method.
  void Init(Ref<Tracked> target);
  /// Null for a method without a result. A `NullError` before `Init`.
  virtual Value Call() = 0;

 protected:
  Value Invoke();

 private:
  void Wrap(const Method& method, Ref<IBlackboardStore> blackboard);

  Shared<SerializedMemberRef> memberRef;
  std::vector<ObjectParameter> arguments;
  ReflectionUtil::BoundMethod call;
};

class ReflectedActionWrapper final : public ReflectedMethodWrapper {
 public:
  Value Call() override;
};

class ReflectedFunctionWrapper final : public ReflectedMethodWrapper {
 public:
  static void Describe(TypeBuilder<ReflectedFunctionWrapper>& type);

  BoundParameters ParameterArray() override;
  /// Also writes the result to `resultParameter`.
  Value Call() override;

  ObjectParameter resultParameter;
};

}  // namespace graph
