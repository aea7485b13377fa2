// Conditions on the events, fields and methods of any class, reached by reflection.

#include "graph/reflection/ReadableNames.h"
#include "graph/reflection/ReflectedMethodWrapper.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/ReflectedInvoke.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

using ReflectionUtil::FriendlyTypeName;

// Slack passed to CompareFloats when the check is a float. Int checks are compared without it.
constexpr float kFieldTolerance = 0.05f;

/// Numbers compare by the code, anything else by equality. A value of another type than the check's is never
/// a match.
bool Matches(const Value& found, const BoundParameter& check, ComparisonCode comparison) {
  // The check's type picks the branch, not the type of the value found, and nothing is converted:
  // an int 3 found against a float check of 3.0 gives false.
  const Type& type = check.ValueType();
  const Value expected = check.GetBoxed();
  if (type == TypeOf<float>()) {
    return found.Is<float>() &&
           CompareFloats(found.As<float>(), expected.As<float>(), comparison, kFieldTolerance);
  }
  if (type == TypeOf<int>()) {
    return found.Is<int>() && CompareInts(found.As<int>(), expected.As<int>(), comparison);
  }
  // `comparison` has no say here, so checks such as bools and strings match on equality whatever
  // code is set.
  return found == expected;
}

std::string ComparisonText(const BoundParameter& check, ComparisonCode comparison) {
  // A bool check adds no operator or value, so the text ends with the member itself.
  if (check.ValueType() == TypeOf<bool>()) return "";
  return std::string(CompareOperatorText(comparison)) + check.DisplayText();
}

/// What the three event conditions share: true for a frame after the event.
class EventCondition : public ConditionTask {
 public:
  static void Describe(TypeBuilder<EventCondition>& type) {
    type.Base<ConditionTask>().Field("targetType", &EventCondition::targetType);
  }

 protected:
  // Both kinds of callback end here. As CheckHook returns false, this frame result is what makes
  // the condition true.
  void Raised() { SetFrameResult(true); }
  // Wraps Raised for events that pass values. The values are ignored, so one listener fits events
  // with different parameter lists. It holds `this`, so the condition must outlive the
  // subscription.
  EventField::Listener Listener() {
    return {this, [this](const std::vector<Value>&) { Raised(); }};
  }
  // For kind "Event" and name "onHit" this gives "Event [onHit] raised"; an empty name gives "No
  // Event chosen".
  std::string NamedText(std::string_view kind, const std::string& name) const {
    return name.empty() ? fmt::format("No {} chosen", kind) : fmt::format("{} [{}] raised", kind, name);
  }

  // Null means different things to the subclasses: those that listen to an agent fall back to
  // Transform, while the static one finds no event and fails to start.
  const Type* targetType = nullptr;
  // A member, so that it lives alongside the condition whose `this` the callbacks hold.
  ReflectedInvoke::EventSubscription subscription;

 private:
  bool CheckHook() override { return false; }
};

class CheckCSharpEvent final : public EventCondition {
 public:
  static void Describe(TypeBuilder<CheckCSharpEvent>& type) {
    type.Base<EventCondition>().Field("eventName", &CheckCSharpEvent::eventName);
  }
  const Type* RequiredAgentType() const override { return targetType ? targetType : &TypeOf<Transform>(); }
  std::string InfoText() const override { return NamedText("Event", eventName.value_or("")); }

 private:
  // Returns the reason for not starting, or nothing on success. The name is tested first because
  // the lookup and the later message both dereference it.
  std::optional<std::string> InitHook() override {
    if (!eventName) return "no event is chosen";
    // RequiredAgentType falls back to Transform and so is not null here, which makes the
    // dereference valid without a test.
    const EventField* event = ReflectionUtil::GetEvent(*RequiredAgentType(), *eventName);
    if (!event) return fmt::format("there is no event \"{}\"", *eventName);
    subscription.Subscribe(*event, GetAgent(), Listener());
    return std::nullopt;
  }

  std::optional<std::string> eventName;
};

// Listens to an event of a class, not of an object, so it asks for no agent type of its own and
// subscribes with a null target.
class CheckStaticCSharpEvent final : public EventCondition {
 public:
  static void Describe(TypeBuilder<CheckStaticCSharpEvent>& type) {
    type.Base<EventCondition>().Field("eventName", &CheckStaticCSharpEvent::eventName);
  }
  std::string InfoText() const override { return NamedText("Static event", eventName.value_or("")); }

 private:
  std::optional<std::string> InitHook() override {
    if (!eventName) return "no event is chosen";
    const EventField* event = targetType ? ReflectionUtil::GetEvent(*targetType, *eventName) : nullptr;
    // An event that exists but belongs to instances is turned down with the same message, since
    // there is no object here to subscribe on.
    if (!event || !event->isStatic) return fmt::format("there is no static event \"{}\"", *eventName);
    subscription.Subscribe(*event, nullptr, Listener());
    return std::nullopt;
  }

  std::optional<std::string> eventName;
};

/// Hears an event without values of the agent's component, described as an event or held in a field.
class CheckUnityEvent final : public EventCondition {
 public:
  static void Describe(TypeBuilder<CheckUnityEvent>& type) {
    type.Base<EventCondition>().Field("fieldName", &CheckUnityEvent::fieldName);
  }
  const Type* RequiredAgentType() const override { return targetType ? targetType : &TypeOf<Transform>(); }
  std::string InfoText() const override { return NamedText("Event field", fieldName.value_or("")); }

 private:
  std::optional<std::string> InitHook() override {
    if (!fieldName) return "no event field is chosen";
    const Type& owner = *RequiredAgentType();
    // A described event is tried first and must have no parameters. One that has some is not an
    // error yet: the search goes on to a field of the same name.
    if (const EventField* event = ReflectionUtil::GetEvent(owner, *fieldName);
        event && event->parameters.empty()) {
      subscription.Subscribe(*event, GetAgent(), Listener());
      return std::nullopt;
    }
    const Field* field = ReflectionUtil::GetField(owner, *fieldName);
    // A field that isn't found gives null here, so the single test below covers that case as well
    // as a field that doesn't yield an event.
    auto* event = field ? field->In(Place(*GetAgent())).As<Event<>>() : nullptr;
    if (!event) return fmt::format("there is no event field \"{}\"", *fieldName);
    subscription.SubscribeTo(*event, GetAgent(), Callback<>{this, [this] { Raised(); }});
    return std::nullopt;
  }

  std::optional<std::string> fieldName;
};

// Looks the field up by name once, at init, then reads its current value and compares it on each
// check.
class CheckFieldValue final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckFieldValue>& type) {
    type.Base<ConditionTask>()
        .Field("checkValue", &CheckFieldValue::checkValue)
        .Field("targetType", &CheckFieldValue::targetType)
        .Field("fieldName", &CheckFieldValue::fieldName)
        .Field("comparison", &CheckFieldValue::comparison);
  }
  const Type* RequiredAgentType() const override { return targetType ? targetType : &TypeOf<Transform>(); }
  std::string InfoText() const override {
    if (fieldName.empty()) return "No field chosen";
    return fmt::format("{}.{}{}", AgentInfoText(), fieldName, ComparisonText(checkValue, comparison));
  }

 private:
  std::optional<std::string> InitHook() override {
    // Kept for CheckHook, which dereferences it without a test. Checking therefore relies on this
    // hook having succeeded.
    field = ReflectionUtil::GetField(*RequiredAgentType(), fieldName);
    if (!field) return fmt::format("there is no field \"{}\"", fieldName);
    return std::nullopt;
  }
  bool CheckHook() override {
    return ReflectedInvoke::GuardedCheck(*this, [&] {
      // A static field belongs to no object, so it is read with an empty place; otherwise the
      // agent supplies the object.
      const Value found = field->isStatic ? field->Get({}) : field->Get(Place(*GetAgent()));
      return Matches(found, checkValue, comparison);
    });
  }

  ObjectParameter checkValue;
  const Type* targetType = nullptr;
  std::string fieldName;
  ComparisonCode comparison = ComparisonCode::Equal;
  // Left out of Describe because it is found again from the type and `fieldName` at init.
  const Field* field = nullptr;
};

/// The method and property conditions that call by reflection with run-time typed arguments.
class DirectResultCondition : public ConditionTask {
 public:
  static void Describe(TypeBuilder<DirectResultCondition>& type) {
    type.Base<ConditionTask>()
        .Field("method", &DirectResultCondition::method)
        .Field("checkValue", &DirectResultCondition::checkValue)
        .Field("comparison", &DirectResultCondition::comparison);
  }

  // Null both when no method was chosen and when the chosen one no longer resolves. Testing
  // `method` as well tells the two apart, as the info text and the init message do.
  const Method* Member() const { return method ? method->GetMember() : nullptr; }
  const Type* RequiredAgentType() const override { return ReflectedInvoke::AgentTypeFor(Member()); }

  void ValidateHook(ITaskOwner&) override {
    // Replaces a reference that was resolved by fallback with a fresh one. The call is virtual, so
    // a subclass rebuilds its arguments too. If the fallback has no member, SetMethod does nothing
    // and the next line logs the loss.
    if (method && method->ResolvedByFallback()) SetMethod(method->GetMember());
    if (method && !Member()) LogError("the method " + method->DisplayText() + " is gone");
  }

  std::string InfoText() const override {
    if (!method) return "No method chosen";
    if (!Member()) return "Missing method " + method->DisplayText();
    const Method& chosen = *Member();
    const std::string owner =
        chosen.isStatic ? FriendlyTypeName(ReflectionUtil::GetOwnerType(chosen)) : AgentInfoText();
    return ReflectedInvoke::CallText("", owner, chosen.name, ArgumentTexts()) +
           ComparisonText(checkValue, comparison);
  }

  // Binds a new method and refits the check to it: for a method that returns int, `checkValue`
  // becomes an int and Matches takes its int branch. The comparison goes back to Equal. Null
  // leaves everything as it was.
  virtual void SetMethod(const Method* chosen) {
    if (!chosen) return;
    method = MakeShared<SerializedMemberRef>(chosen);
    checkValue.SetParameterType(ReflectionUtil::GetReturnType(*chosen));
    checkValue.SetBlackboard(Blackboard());
    comparison = ComparisonCode::Equal;
  }

 protected:
  virtual std::vector<std::string> ArgumentTexts() const { return {}; }
  // Subclasses without arguments keep these empty defaults, and the method is then called with
  // none.
  virtual std::span<ObjectParameter> Arguments() { return {}; }

 private:
  std::optional<std::string> InitHook() override {
    if (!Member()) return method ? "the method " + method->DisplayText() + " is gone" : "no method is chosen";
    return std::nullopt;
  }
  bool CheckHook() override {
    return ReflectedInvoke::GuardedCheck(*this, [&] {
      // Relies on InitHook, which refuses to start when there is no member.
      const Method& chosen = *Member();
      const Value found =
          ReflectedInvoke::Call(chosen, ReflectedInvoke::TargetFor(chosen, GetAgent()), Arguments());
      return Matches(found, checkValue, comparison);
    });
  }

  Shared<SerializedMemberRef> method;
  ObjectParameter checkValue;
  ComparisonCode comparison = ComparisonCode::Equal;
};

class CheckMethodResultDirect final : public DirectResultCondition {
 public:
  static void Describe(TypeBuilder<CheckMethodResultDirect>& type) {
    type.Base<DirectResultCondition>().Field("arguments", &CheckMethodResultDirect::arguments);
  }

  void SetMethod(const Method* chosen) override {
    // The base goes first and ignores null; the test below does the same, so a null choice leaves
    // the method and its arguments matching each other.
    DirectResultCondition::SetMethod(chosen);
    if (chosen) arguments = ReflectedInvoke::MakeArguments(*chosen, Blackboard());
  }

 private:
  std::vector<std::string> ArgumentTexts() const override {
    return ReflectedInvoke::ParameterTexts(arguments);
  }
  // A view of the vector's own storage. SetMethod replaces that storage, so the span is asked for
  // again on each check and should not be kept.
  std::span<ObjectParameter> Arguments() override { return arguments; }

  std::vector<ObjectParameter> arguments;
};

class CheckPropertyResultDirect final : public DirectResultCondition {
 public:
  static void Describe(TypeBuilder<CheckPropertyResultDirect>& type) { type.Base<DirectResultCondition>(); }
};

/// The same through a wrapper, which binds one parameter for each argument.
class WrappedResultCondition : public ConditionTask {
 public:
  static void Describe(TypeBuilder<WrappedResultCondition>& type) {
    type.Base<ConditionTask>()
        .Field("functionWrapper", &WrappedResultCondition::functionWrapper)
        .Field("checkValue", &WrappedResultCondition::checkValue)
        .Field("comparison", &WrappedResultCondition::comparison);
  }

  const Method* Member() const { return functionWrapper ? functionWrapper->GetMember() : nullptr; }
  const Type* RequiredAgentType() const override { return ReflectedInvoke::AgentTypeFor(Member()); }
  // Adds the wrapper's parameters to those of the base, as they live inside the wrapper and have
  // to be gathered from there.
  BoundParameters ParameterList() override {
    BoundParameters list = ConditionTask::ParameterList();
    if (functionWrapper) std::ranges::copy(functionWrapper->ParameterArray(), std::back_inserter(list));
    return list;
  }

  // Builds wrapper and check together from one method, so that the type of the check follows the
  // method's return type.
  void SetMethod(const Method* chosen) {
    if (!chosen) return;
    functionWrapper = ReflectedMethodWrapper::Create(chosen, Blackboard());
    checkValue = BoundParameter::CreateForType(ReflectionUtil::GetReturnType(*chosen), Blackboard());
    comparison = ComparisonCode::Equal;
  }

  void ValidateHook(ITaskOwner&) override {
    // A changed member is wrapped anew, but just when it still resolves. One that is gone keeps
    // its old wrapper, whose text the error below needs.
    if (functionWrapper && functionWrapper->MemberChanged() && Member()) SetMethod(Member());
    if (functionWrapper && !Member()) LogError("the method " + Description() + " is gone");
  }

  std::string InfoText() const override {
    if (!functionWrapper) return "No method chosen";
    if (!Member()) return "Missing method " + Description();
    const Method& chosen = *Member();
    const std::string owner =
        chosen.isStatic ? FriendlyTypeName(ReflectionUtil::GetOwnerType(chosen)) : AgentInfoText();
    BoundParameters arguments = functionWrapper->ParameterArray();
    // The first entry of the array is not listed as an argument, so an array of three shows two.
    // The test guards the erase, which needs at least one entry.
    if (!arguments.empty()) arguments.erase(arguments.begin());
    const std::string check = checkValue ? ComparisonText(*checkValue, comparison) : "";
    return ReflectedInvoke::CallText(
               "", owner, chosen.name,
               ListsArguments() ? ReflectedInvoke::ParameterTexts(arguments) : std::vector<std::string>()) +
           check;
  }

 private:
  // Affects the info text alone; the call itself goes through the wrapper in either case.
  virtual bool ListsArguments() const { return true; }
  // Dereferences the wrapper, so callers test for it first.
  std::string Description() const { return functionWrapper->MemberText().value_or(""); }

  std::optional<std::string> InitHook() override {
    if (!Member())
      return functionWrapper ? "the method " + Description() + " is gone" : "no method is chosen";
    // Ties the wrapper to its target once the member is known to exist. Call in CheckHook passes
    // no target, so this has to come before it. Static methods go through the same TargetFor step.
    functionWrapper->Init(ReflectedInvoke::TargetFor(*Member(), GetAgent()));
    return std::nullopt;
  }
  bool CheckHook() override {
    if (!functionWrapper) return true;
    return ReflectedInvoke::GuardedCheck(*this, [&] {
      const Value found = functionWrapper->Call();
      // Without a check value there is nothing to compare with, so the condition holds when the
      // call gives back null.
      return checkValue ? Matches(found, *checkValue, comparison) : found.IsNull();
    });
  }

  Shared<ReflectedMethodWrapper> functionWrapper;
  Shared<BoundParameter> checkValue;
  ComparisonCode comparison = ComparisonCode::Equal;
};

class CheckMethodResult final : public WrappedResultCondition {
 public:
  static void Describe(TypeBuilder<CheckMethodResult>& type) { type.Base<WrappedResultCondition>(); }
};

class CheckPropertyResult final : public WrappedResultCondition {
 public:
  static void Describe(TypeBuilder<CheckPropertyResult>& type) { type.Base<WrappedResultCondition>(); }

 private:
  // Keeps argument texts out of the description of a property.
  bool ListsArguments() const override { return false; }
};

}  // namespace

// The shared bases are registered too, each ahead of the conditions that name it in their
// Describe.
void detail::RegisterReflectedConditions() {
  RegisterTypes<EventCondition, CheckCSharpEvent, CheckStaticCSharpEvent, CheckUnityEvent, CheckFieldValue,
                DirectResultCondition, CheckMethodResultDirect, CheckPropertyResultDirect,
                WrappedResultCondition, CheckMethodResult, CheckPropertyResult>();
}

}  // namespace graph
