// Tasks over one type of value: lists and dictionaries of it, events that carry it, and components of a
// class.

#include <algorithm>

#include "base/OrderedMap.h"
#include "base/Text.h"
#include "engine/math/Random.h"
#include "graph/core/Graph.h"
#include "graph/core/GraphOwner.h"
#include "graph/services/EventRouter.h"
#include "graph/tasks/library/LibrarySupport.h"
#include "graph/tasks/library/ReflectedInvoke.h"
#include "graph/tasks/library/TaskLibrary.h"

namespace graph {
namespace {

// Supplies graph tasks as templates over one value type and instantiates them for a fixed set of
// types. Actions read their bound parameters, work on local values, write results back through
// SetValue and report by ending with success or failure, while plain conditions answer straight
// from CheckHook. Event conditions work the other way round: their CheckHook stays false, and a
// listener calls SetFrameResult when a matching event arrives. List searches and value comparisons
// share SameValue, so they agree on what equal means. RegisterGenericTasks runs the types through
// RegisterForValues, and component handles through RegisterForComponents as well.
template <class T>
using ListOf = std::vector<T>;
template <class T>
using DictionaryOf = OrderedMap<std::string, T>;

// The general form has no body, so ClassOf compiles only for a Ref: ClassOf<Ref<Component>> is
// Component, while ClassOf<int> is a compile error. The component tasks rely on this to turn the
// handle type they are built over into the class that the engine searches take.
template <class Held>
struct ClassHeld;
template <class C>
struct ClassHeld<Ref<C>> {
  using type = C;
};
/// The class of the components that a `Ref<C>` holds.
template <class Held>
using ClassOf = typename ClassHeld<Held>::type;

/// "AddListElement<int>", as graphs name the instance for one type.
template <class T>
std::string Generic(std::string_view name) {
  // The part in angle brackets is the reflected name of T, so changing that name renames every
  // task built over the type.
  return fmt::format("{}<{}>", name, ReflectionUtil::ValueTypeOf<T>().name);
}

/// Engine objects are equal when they are the same, and a destroyed one equals none.
template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (InstanceOf<T, Ref>) {
    // Two empty handles count as equal, and an empty one never equals a live one. Two live handles
    // match by address, so separate objects with the same contents differ.
    return (!a && !b) || (a && b && a.Get() == b.Get());
  } else {
    // Plain == means that floats get no tolerance: a value that is off by a rounding step does not
    // match, and NaN does not even match itself.
    return a == b;
  }
}

// Linear search for the first match, with -1 for none. In {4, 7, 7} the element 7 gives 1 and the
// element 9 gives -1, so callers must test for >= 0 and not for a nonzero result.
template <class T>
int IndexIn(const ListOf<T>& list, const T& element) {
  const auto found = std::ranges::find_if(list, [&](const T& each) { return SameValue(each, element); });
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Lists

template <class T>
class AddListElement final : public ActionTask {
 public:
  static void Describe(TypeBuilder<AddListElement>& type) {
    // The word template is required because the type of the builder depends on T; without it the
    // compiler would read the < after Base as a comparison.
    type.template Base<ActionTask>()
        .Named(Generic<T>("AddListElement"))
        .Field("targetList", &AddListElement::targetList)
        .Field("targetElement", &AddListElement::targetElement);
  }
  std::string InfoText() const override {
    return fmt::format("Add {} to {}", targetElement.DisplayText(), targetList.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // The local list is a separate vector, so push_back alone changes nothing outside this method.
    // The new element reaches the bound variable only through SetValue, a pattern that the insert,
    // remove and set tasks follow too.
    ListOf<T> list = targetList.GetValue();
    list.push_back(targetElement.GetValue());
    targetList.SetValue(list);
    this->EndActionSuccess();
  }

  BoundParameterOf<ListOf<T>> targetList;
  BoundParameterOf<T> targetElement;
};

// Puts an element before an existing one and shifts the rest up. Inserting 9 at index 1 of {4, 7}
// gives {4, 9, 7}.
template <class T>
class InsertListElement final : public ActionTask {
 public:
  static void Describe(TypeBuilder<InsertListElement>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("InsertListElement"))
        .Field("targetList", &InsertListElement::targetList)
        .Field("targetElement", &InsertListElement::targetElement)
        .Field("targetIndex", &InsertListElement::targetIndex);
  }
  std::string InfoText() const override {
    return fmt::format("Insert {} in {} at {}", targetElement.DisplayText(), targetList.DisplayText(),
                       targetIndex.DisplayText());
  }

 private:
  void ExecuteHook() override {
    ListOf<T> list = targetList.GetValue();
    const int index = targetIndex.GetValue();
    // The index must name an existing element. With three entries 0 to 2 are accepted and 3 fails,
    // so this task cannot append, and on an empty list it fails for any index. The size is cast to
    // int because comparing a negative index with an unsigned size would turn it into a huge
    // number.
    if (index < 0 || index >= static_cast<int>(list.size())) return this->EndAction(false);
    list.insert(list.begin() + index, targetElement.GetValue());
    targetList.SetValue(list);
    this->EndActionSuccess();
  }

  BoundParameterOf<ListOf<T>> targetList;
  BoundParameterOf<T> targetElement;
  BoundParameterOf<int> targetIndex;
};

template <class T>
class GetListElementIndex final : public ActionTask {
 public:
  static void Describe(TypeBuilder<GetListElementIndex>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("GetListElementIndex"))
        .Field("targetList", &GetListElementIndex::targetList)
        .Field("targetElement", &GetListElementIndex::targetElement)
        .Field("saveIndexAs", &GetListElementIndex::saveIndexAs);
  }
  std::string InfoText() const override {
    return fmt::format("{} = index of {} in {}", saveIndexAs.DisplayText(), targetElement.DisplayText(),
                       targetList.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // An absent element is not a failure: -1 is stored and the action still succeeds. A graph that
    // feeds the saved index into GetListElement gets its failure there, from the range check.
    saveIndexAs.SetValue(IndexIn(targetList.GetValue(), targetElement.GetValue()));
    this->EndActionSuccess();
  }

  BoundParameterOf<ListOf<T>> targetList;
  BoundParameterOf<T> targetElement;
  BoundParameterOf<int> saveIndexAs;
};

template <class T>
class GetListElement final : public ActionTask {
 public:
  static void Describe(TypeBuilder<GetListElement>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("GetListElement"))
        .Field("targetList", &GetListElement::targetList)
        .Field("index", &GetListElement::index)
        .Field("saveAs", &GetListElement::saveAs);
  }
  std::string InfoText() const override {
    return fmt::format("{} = {}[{}]", saveAs.DisplayText(), targetList.DisplayText(), index.DisplayText());
  }

 private:
  void ExecuteHook() override {
    const ListOf<T> list = targetList.GetValue();
    const int at = index.GetValue();
    // On a bad index the action fails before SetValue, so saveAs keeps whatever it held. The check
    // also has to come first because operator[] on a vector does no range check of its own.
    if (at < 0 || at >= static_cast<int>(list.size())) return this->EndAction(false);
    saveAs.SetValue(list[at]);
    this->EndActionSuccess();
  }

  BoundParameterOf<ListOf<T>> targetList;
  BoundParameterOf<int> index;
  BoundParameterOf<T> saveAs;
};

template <class T>
class PickRandomListElement final : public ActionTask {
 public:
  static void Describe(TypeBuilder<PickRandomListElement>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("PickRandomListElement"))
        .Field("targetList", &PickRandomListElement::targetList)
        .Field("saveAs", &PickRandomListElement::saveAs);
  }
  std::string InfoText() const override {
    return fmt::format("{} = random of {}", saveAs.DisplayText(), targetList.DisplayText());
  }

 private:
  void ExecuteHook() override {
    const ListOf<T> list = targetList.GetValue();
    // An empty list has nothing to pick, and the index below would be out of range for it. The
    // action fails and leaves saveAs as it was.
    if (list.empty()) return this->EndAction(false);
    // Range must leave out its upper bound here: with three entries the valid picks are 0 to 2,
    // and list[3] would lie past the end.
    saveAs.SetValue(list[Random::Range(0, static_cast<int>(list.size()))]);
    this->EndActionSuccess();
  }

  BoundParameterOf<ListOf<T>> targetList;
  BoundParameterOf<T> saveAs;
};

template <class T>
class RemoveListElement final : public ActionTask {
 public:
  static void Describe(TypeBuilder<RemoveListElement>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("RemoveListElement"))
        .Field("targetList", &RemoveListElement::targetList)
        .Field("targetElement", &RemoveListElement::targetElement);
  }
  std::string InfoText() const override {
    return fmt::format("Remove {} from {}", targetElement.DisplayText(), targetList.DisplayText());
  }

 private:
  void ExecuteHook() override {
    ListOf<T> list = targetList.GetValue();
    // Only the first match goes: removing 5 from {5, 8, 5} leaves {8, 5}. When nothing matches,
    // the variable is not written at all, yet the action succeeds, since the element is absent
    // either way.
    if (const int index = IndexIn(list, targetElement.GetValue()); index >= 0) {
      list.erase(list.begin() + index);
      targetList.SetValue(list);
    }
    this->EndActionSuccess();
  }

  BoundParameterOf<ListOf<T>> targetList;
  BoundParameterOf<T> targetElement;
};

template <class T>
class SetListElement final : public ActionTask {
 public:
  static void Describe(TypeBuilder<SetListElement>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("SetListElement"))
        .Field("targetList", &SetListElement::targetList)
        .Field("index", &SetListElement::index)
        .Field("newValue", &SetListElement::newValue);
  }
  std::string InfoText() const override {
    return fmt::format("{}[{}] = {}", targetList.DisplayText(), index.DisplayText(), newValue.DisplayText());
  }

 private:
  void ExecuteHook() override {
    ListOf<T> list = targetList.GetValue();
    const int at = index.GetValue();
    // Replaces in place and never grows the list, so an index equal to the size fails just as a
    // negative one does, and the bound list stays unwritten.
    if (at < 0 || at >= static_cast<int>(list.size())) return this->EndAction(false);
    list[at] = newValue.GetValue();
    targetList.SetValue(list);
    this->EndActionSuccess();
  }

  BoundParameterOf<ListOf<T>> targetList;
  BoundParameterOf<int> index;
  BoundParameterOf<T> newValue;
};

template <class T>
class ListContainsElement final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<ListContainsElement>& type) {
    type.template Base<ConditionTask>()
        .Named(Generic<T>("ListContainsElement"))
        .Field("targetList", &ListContainsElement::targetList)
        .Field("checkElement", &ListContainsElement::checkElement);
  }
  std::string InfoText() const override {
    return fmt::format("{} contains {}", targetList.DisplayText(), checkElement.DisplayText());
  }

 private:
  // Index 0 is a hit, hence >= 0. Equality is that of IndexIn, so for handles this asks for the
  // same object, and an empty handle is found if the list holds an empty one.
  bool CheckHook() override { return IndexIn(targetList.GetValue(), checkElement.GetValue()) >= 0; }

  BoundParameterOf<ListOf<T>> targetList;
  BoundParameterOf<T> checkElement;
};

// Variables and dictionaries

template <class T>
class SetVariableValue final : public ActionTask {
 public:
  static void Describe(TypeBuilder<SetVariableValue>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("SetVariableValue"))
        .Field("valueA", &SetVariableValue::valueA)
        .Field("valueB", &SetVariableValue::valueB);
  }
  std::string InfoText() const override {
    return valueA.DisplayText() + std::string(OperationText(OperationCode::Assign)) + valueB.DisplayText();
  }

 private:
  void ExecuteHook() override {
    // valueB is read when the action runs, so valueA receives the value of that moment and does
    // not follow later changes of valueB.
    valueA.SetValue(valueB.GetValue());
    this->EndActionSuccess();
  }

  BoundParameterOf<T> valueA, valueB;
};

template <class T>
class CheckValuesEqual final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<CheckValuesEqual>& type) {
    type.template Base<ConditionTask>()
        .Named(Generic<T>("CheckValuesEqual"))
        .Field("valueA", &CheckValuesEqual::valueA)
        .Field("valueB", &CheckValuesEqual::valueB);
  }
  std::string InfoText() const override {
    return valueA.DisplayText() + std::string(CompareOperatorText(ComparisonCode::Equal)) +
           valueB.DisplayText();
  }

 private:
  // Goes through SameValue rather than == so that handles compare here as they do in the list
  // searches.
  bool CheckHook() override { return SameValue(valueA.GetValue(), valueB.GetValue()); }

  BoundParameterOf<T> valueA, valueB;
};

/// A dictionary parameter that names a variable the blackboard lacks holds no dictionary.
inline bool HoldsNoValue(const BoundParameter& parameter) {
  // The tests run from cheap to costly and stop early. A parameter without a name passes as
  // usable, since it refers to no variable; one already linked to a variable passes too; only a
  // named but unlinked one is looked up on the blackboard, and it counts as empty when that lookup
  // finds nothing.
  return parameter.HasName() && !parameter.Variable() &&
         !parameter.ResolveVariable(parameter.Blackboard(), true);
}

template <class T>
class SetDictionaryElement final : public ActionTask {
 public:
  static void Describe(TypeBuilder<SetDictionaryElement>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("SetDictionaryElement"))
        .Field("dictionary", &SetDictionaryElement::dictionary)
        .Field("key", &SetDictionaryElement::key)
        .Field("value", &SetDictionaryElement::value);
  }
  std::string InfoText() const override {
    return fmt::format("{}[{}] = {}", dictionary.DisplayText(), key.DisplayText(), value.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // Tested before anything is read, so a name that resolves to no variable ends in failure and
    // not in a success whose entry went nowhere.
    if (HoldsNoValue(dictionary)) return this->EndAction(false);
    // As with the lists, the entry is set in a local dictionary, and the SetValue below is what
    // publishes it.
    DictionaryOf<T> entries = dictionary.GetValue();
    entries.Set(key.GetValue(), value.GetValue());
    dictionary.SetValue(entries);
    this->EndActionSuccess();
  }

  BoundParameterOf<DictionaryOf<T>> dictionary;
  BoundParameterOf<std::string> key;
  BoundParameterOf<T> value;
};

/// A key that the dictionary lacks fails, as no dictionary does.
template <class T>
class GetDictionaryElement final : public ActionTask {
 public:
  static void Describe(TypeBuilder<GetDictionaryElement>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("GetDictionaryElement"))
        .Field("dictionary", &GetDictionaryElement::dictionary)
        .Field("key", &GetDictionaryElement::key)
        .Field("saveAs", &GetDictionaryElement::saveAs);
  }
  std::string InfoText() const override {
    return fmt::format("{} = {}[{}]", saveAs.DisplayText(), dictionary.DisplayText(), key.DisplayText());
  }

 private:
  void ExecuteHook() override {
    if (HoldsNoValue(dictionary)) return this->EndAction(false);
    // The dictionary must stay in a named local: Find returns a pointer into it, which is read
    // again two lines further down. Calling Find on the result of GetValue directly could leave
    // that pointer dangling.
    const DictionaryOf<T> entries = dictionary.GetValue();
    const T* found = entries.Find(key.GetValue());
    if (!found) return this->EndAction(false);
    saveAs.SetValue(*found);
    this->EndActionSuccess();
  }

  BoundParameterOf<DictionaryOf<T>> dictionary;
  BoundParameterOf<std::string> key;
  BoundParameterOf<T> saveAs;
};

// The condition twin of GetDictionaryElement: the same lookup, but a missing dictionary or key
// answers false instead of failing an action. It has a side effect that a condition does not
// usually have, as a hit also writes saveAs.
template <class T>
class TryGetDictionaryElement final : public ConditionTask {
 public:
  static void Describe(TypeBuilder<TryGetDictionaryElement>& type) {
    type.template Base<ConditionTask>()
        .Named(Generic<T>("TryGetDictionaryElement"))
        .Field("dictionary", &TryGetDictionaryElement::dictionary)
        .Field("key", &TryGetDictionaryElement::key)
        .Field("saveAs", &TryGetDictionaryElement::saveAs);
  }
  std::string InfoText() const override {
    return fmt::format("{} has {}", dictionary.DisplayText(), key.DisplayText());
  }

 private:
  bool CheckHook() override {
    if (HoldsNoValue(dictionary)) return false;
    const DictionaryOf<T> entries = dictionary.GetValue();
    const T* found = entries.Find(key.GetValue());
    if (!found) return false;
    // Written only on a hit. After a false answer saveAs still holds the value of an earlier
    // check, so it should be read only where this condition was true.
    saveAs.SetValue(*found);
    return true;
  }

  BoundParameterOf<DictionaryOf<T>> dictionary;
  BoundParameterOf<std::string> key;
  BoundParameterOf<T> saveAs;
};

// Messages and graph events

template <class T>
class SendMessageToAgentOf final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<SendMessageToAgentOf>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("SendMessageToAgent"))
        .Field("methodName", &SendMessageToAgentOf::methodName)
        .Field("argument", &SendMessageToAgentOf::argument);
  }
  std::string InfoText() const override {
    return fmt::format("Message {}({})", methodName.DisplayText(), argument.DisplayText());
  }

 private:
  void ExecuteHook() override {
    // A null argument is sent as an empty Value and not as a boxed T that holds null, so the
    // receiver sees a message without an argument.
    this->Agent()->GetGameObject().SendMessage(methodName.GetValue(),
                                               argument.IsNullValue() ? Value() : argument.GetBoxed());
    this->EndActionSuccess();
  }

  BoundParameterOf<std::string> methodName;
  BoundParameterOf<T> argument;
};

// Packs name and value for the two senders below. The value travels boxed with its type, and the
// receiving conditions test for that type, so sender and receiver must be built over the same T.
template <class T>
GraphEvent TypedEvent(const BoundParameterOf<std::string>& name, const BoundParameterOf<T>& value) {
  return {name.GetValue(), value.GetBoxed()};
}

template <class T>
class SendGraphEventWithValue final : public ActionTaskOf<GraphOwner> {
 public:
  static void Describe(TypeBuilder<SendGraphEventWithValue>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("SendGraphEventWithValue"))
        .Field("eventName", &SendGraphEventWithValue::eventName)
        .Field("eventValue", &SendGraphEventWithValue::eventValue)
        .Field("delay", &SendGraphEventWithValue::delay)
        .Field("sendGlobal", &SendGraphEventWithValue::sendGlobal);
  }
  std::string InfoText() const override {
    return fmt::format("{}Send event [{}] ({})", sendGlobal ? "Global " : "", eventName.DisplayText(),
                       eventValue.DisplayText());
  }

 private:
  void UpdateHook() override {
    // Runs on each update until the delay has passed: with a delay of 0.5, an update at 0.4
    // returns and one at 0.52 sends. A delay of zero sends on the first update. Delay, name and
    // value are read anew here, so changes made to bound variables during the wait take effect.
    if (this->ElapsedTime() < delay.GetValue()) return;
    if (sendGlobal) {
      Graph::SendGlobalEvent(TypedEvent(eventName, eventValue), this);
    } else {
      this->Agent()->SendEvent(TypedEvent(eventName, eventValue), this);
    }
    // Ending right after the send is what keeps the next update from sending the event again.
    this->EndActionSuccess();
  }

  BoundParameterOf<std::string> eventName;
  BoundParameterOf<T> eventValue;
  BoundParameterOf<float> delay;
  bool sendGlobal = false;
};

template <class T>
class SendGraphEventToObjectsOf final : public ActionTask {
 public:
  static void Describe(TypeBuilder<SendGraphEventToObjectsOf>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("SendGraphEventToObjects"))
        .Field("targets", &SendGraphEventToObjectsOf::targets)
        .Field("eventName", &SendGraphEventToObjectsOf::eventName)
        .Field("eventValue", &SendGraphEventToObjectsOf::eventValue);
  }
  std::string InfoText() const override {
    return fmt::format("Send event [{}] ({}) to {}", eventName.DisplayText(), eventValue.DisplayText(),
                       targets.DisplayText());
  }

 private:
  void ExecuteHook() override {
    for (const Ref<GameObject>& target : targets.GetValue()) {
      // Empty entries are skipped, as are objects without a GraphOwner. The action succeeds even
      // if no target received the event, so its success says nothing about delivery.
      if (!target) continue;
      if (const Ref<GraphOwner> owner = target->GetComponent<GraphOwner>()) {
        owner->SendEvent(TypedEvent(eventName, eventValue), this);
      }
    }
    this->EndActionSuccess();
  }

  BoundParameterOf<ListOf<Ref<GameObject>>> targets;
  BoundParameterOf<std::string> eventName;
  BoundParameterOf<T> eventValue;
};

/// What the two graph-event conditions share: the name, in any case, while the task is on.
template <class T>
class GraphEventCondition : public ConditionTaskOf<GraphOwner> {
 public:
  static void Describe(TypeBuilder<GraphEventCondition>& type) {
    type.template Base<ConditionTask>()
        .Named(Generic<T>("GraphEventCondition"))
        .Mark(ListensToAttribute{{std::string(EventRouter::kCustomEventMessage)}})
        .Field("eventName", &GraphEventCondition::eventName);
  }

 protected:
  bool Names(const GraphEvent& event) const {
    // Both sides are lowered, so an event "OnHit" matches a task set to "onhit". Events that
    // arrive while the task is inactive are dropped and not kept for later.
    return this->IsActive() && ToLower(event.name) == ToLower(eventName.GetValue());
  }

  BoundParameterOf<std::string> eventName;

 private:
  // Polling alone never makes the condition true; the answer comes only from SetFrameResult,
  // called by the event handlers of the derived classes.
  bool CheckHook() override { return false; }
};

template <class T>
class CheckGraphEventValue final : public GraphEventCondition<T> {
 public:
  static void Describe(TypeBuilder<CheckGraphEventValue>& type) {
    type.template Base<GraphEventCondition<T>>()
        .Named(Generic<T>("CheckGraphEventValue"))
        .Field("checkValue", &CheckGraphEventValue::checkValue)
        .Method(std::string(EventRouter::kCustomEventMessage), &CheckGraphEventValue::OnCustomEvent);
  }
  std::string InfoText() const override {
    return fmt::format("Event [{}] with {}", this->eventName.DisplayText(), checkValue.DisplayText());
  }

  void OnCustomEvent(const GraphEvent& event) {
    // The type test must come before As below, which needs a value of type T. An event with the
    // right name but another type of value is ignored here, whereas CheckGraphEventSave still
    // accepts it.
    if (!this->Names(event) || !event.value.Is<T>()) return;
    if (SameValue(event.value.As<T>(), checkValue.GetValue())) this->SetFrameResult(true);
  }

 private:
  BoundParameterOf<T> checkValue;
};

template <class T>
class CheckGraphEventSave final : public GraphEventCondition<T> {
 public:
  static void Describe(TypeBuilder<CheckGraphEventSave>& type) {
    type.template Base<GraphEventCondition<T>>()
        .Named(Generic<T>("CheckGraphEventSave"))
        .Field("saveAs", &CheckGraphEventSave::saveAs)
        .Method(std::string(EventRouter::kCustomEventMessage), &CheckGraphEventSave::OnCustomEvent);
  }
  std::string InfoText() const override {
    return fmt::format("Event [{}] into {}", this->eventName.DisplayText(), saveAs.DisplayText());
  }

  void OnCustomEvent(const GraphEvent& event) {
    if (!this->Names(event)) return;
    // The name alone decides the result. A value of another type, or none, leaves saveAs with its
    // earlier content although the condition still becomes true. The save comes first, so whatever
    // reacts to the result finds the new value in place.
    if (event.value.Is<T>()) saveAs.SetValue(event.value.As<T>());
    this->SetFrameResult(true);
  }

 private:
  BoundParameterOf<T> saveAs;
};

// Events found by reflection

/// Subscribes, on binding, to an event of the target type that carries a `T`.
template <class T>
class TypedEventCondition : public ConditionTask {
 public:
  static void Describe(TypeBuilder<TypedEventCondition>& type) {
    type.template Base<ConditionTask>()
        .Named(Generic<T>("TypedEventCondition"))
        .Field("targetType", &TypedEventCondition::targetType)
        .Field("eventName", &TypedEventCondition::eventName);
  }
  // Transform stands in while no type is chosen, so the result is never null and InitHook can
  // dereference it. The same type is the one in which the event is looked up, so it decides both
  // the agent and the event.
  const Type* RequiredAgentType() const override { return targetType ? targetType : &TypeOf<Transform>(); }
  std::string InfoText() const override {
    return eventName.empty() ? "No event chosen" : fmt::format("Event [{}] raised", eventName);
  }

 protected:
  // Called with the value each time the event is raised with a T. The derived class decides there
  // whether the condition becomes true.
  virtual void Heard(const T& value) = 0;

  const Type* targetType = nullptr;
  std::string eventName;
  // Kept as a member because it must outlive InitHook, which only fills it in.
  ReflectedInvoke::EventSubscription subscription;

 private:
  // As with graph events, the result arrives through SetFrameResult, here from Heard.
  bool CheckHook() override { return false; }
};

// Where the event lives. Instance and Static are declared events, told apart by isStatic and found
// through GetEvent; Field is an Event object stored in a data field of the agent.
enum class EventSource { Instance, Static, Field };

// Finds the event by name and connects heard to it. An empty result means success, and a text
// gives the reason for a failure, which InitHook passes on. Source is a template argument, so each
// instance holds only the branch for its own kind of event.
template <class T, EventSource Source>
std::optional<std::string> SubscribeTyped(TypedEventCondition<T>& task, const Type& type,
                                          const std::string& name,
                                          ReflectedInvoke::EventSubscription& subscription,
                                          Callback<T> heard) {
  if (name.empty()) return "no event is chosen";
  if constexpr (Source == EventSource::Field) {
    const Field* field = ReflectionUtil::GetField(type, name);
    if (!field) return fmt::format("there is no field \"{}\"", name);
    // Reaches into the agent object for the field, so an agent must already be set when this runs.
    auto* event = field->In(Place(*task.GetAgent())).template As<Event<T>>();
    // A missing field is reported as text, but one that exists with another type throws. The
    // pointer has to be tested before the next statement dereferences it.
    if (!event) throw CastError(fmt::format("the field \"{}\" holds no event of {}", name, Generic<T>("")));
    subscription.SubscribeTo(*event, task.GetAgent(), heard);
  } else {
    const EventField* event = ReflectionUtil::GetEvent(type, name);
    // The kind must match as well as the name. A static event looked up with Source set to
    // Instance compares true with false, and is reported as if it did not exist.
    if (!event || event->isStatic != (Source == EventSource::Static)) {
      return fmt::format("there is no event \"{}\"", name);
    }
    // heard is captured by value because the listener is called long after this function has
    // returned. Only the first argument of the event counts: one raised with (5, "x") passes 5 to
    // an int condition, while an event with no arguments, or a first one of another type, is
    // ignored.
    EventField::Listener listener{&task, [heard](const std::vector<Value>& values) {
                                    if (!values.empty() && values.front().Is<T>())
                                      heard(values.front().As<T>());
                                  }};
    // A static event belongs to no object, so it is subscribed with a null target; an instance
    // event is subscribed on the agent.
    subscription.Subscribe(*event, Source == EventSource::Static ? nullptr : task.GetAgent(), listener);
  }
  return std::nullopt;
}

/// `Compare` is true for the form that checks the value, false for the one that stores it.
template <class T, EventSource Source, bool Compare>
class EventValueCondition final : public TypedEventCondition<T> {
 public:
  static void Describe(TypeBuilder<EventValueCondition>& type) {
    type.template Base<TypedEventCondition<T>>().Named(Generic<T>(Name()));
    // Both forms use the one member value, as input when comparing and as output when storing.
    // Only the name that graphs see differs.
    if constexpr (Compare) {
      type.Field("checkValue", &EventValueCondition::value);
    } else {
      type.Field("saveAs", &EventValueCondition::value);
    }
  }

 private:
  // Gives each registered combination its own name. Static has a single name whatever Compare is,
  // so registering both static forms would produce two types with the same name.
  static std::string_view Name() {
    if constexpr (Source == EventSource::Field)
      return Compare ? "CheckEngineEventValue" : "CheckEngineEventSave";
    if constexpr (Source == EventSource::Static) return "CheckStaticDelegateEventSave";
    return Compare ? "CheckDelegateEventValue" : "CheckDelegateEventSave";
  }

  std::optional<std::string> InitHook() override {
    // Runs the lookup with the agent type from RequiredAgentType and hands over Heard as the
    // callback. A text returned by SubscribeTyped becomes the result of the initialisation
    // unchanged.
    return SubscribeTyped<T, Source>(*this, *this->RequiredAgentType(), this->eventName, this->subscription,
                                     Callback<T>{this, &EventValueCondition::Heard});
  }

  void Heard(const T& raised) override {
    if constexpr (Compare) {
      // A different value leaves the condition as it is and does not set it to false, so a later
      // event in the same frame can still make it true.
      if (!SameValue(raised, value.GetValue())) return;
    } else {
      // Stored before the result is set, so the value is there for whatever acts on the condition.
      value.SetValue(raised);
    }
    this->SetFrameResult(true);
  }

  BoundParameterOf<T> value;
};

// Components of a class

template <class T>
class GetComponentOfType final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<GetComponentOfType>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("GetComponentOfType"))
        .Field("saveAs", &GetComponentOfType::saveAs);
  }

 private:
  void ExecuteHook() override {
    const T found = this->Agent()->GetGameObject().template GetComponent<ClassOf<T>>();
    // Written even when nothing was found: saveAs then becomes an empty handle and the action
    // fails. The dictionary and list getters differ, as they leave saveAs alone on failure.
    saveAs.SetValue(found);
    this->EndAction(bool(found));
  }

  BoundParameterOf<T> saveAs;
};

template <class T>
class RemoveComponentOfType final : public ActionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<RemoveComponentOfType>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("RemoveComponentOfType"))
        .Field("immediately", &RemoveComponentOfType::immediately);
  }

 private:
  void ExecuteHook() override {
    const T found = this->Agent()->GetGameObject().template GetComponent<ClassOf<T>>();
    if (!found) return this->EndAction(false);
    // The action ends before the component is destroyed. The component may belong to the very
    // object that runs this graph, so the task must be finished, with its result given, before the
    // removal takes effect.
    this->EndActionSuccess();
    if (immediately) {
      DestroyImmediate(found);
    } else {
      Destroy(found);
    }
  }

  bool immediately = false;
};

template <class T>
class HasComponentOfType final : public ConditionTaskOf<Transform> {
 public:
  static void Describe(TypeBuilder<HasComponentOfType>& type) {
    type.template Base<ConditionTask>().Named(Generic<T>("HasComponentOfType"));
  }

 private:
  bool CheckHook() override {
    // Uses the same search as GetComponentOfType but saves nothing, so a graph that needs the
    // component itself has to fetch it with that task.
    return bool(this->Agent()->GetGameObject().template GetComponent<ClassOf<T>>());
  }
};

template <class T>
class FindObjectOfTypeTask final : public ActionTask {
 public:
  static void Describe(TypeBuilder<FindObjectOfTypeTask>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("FindObjectOfTypeTask"))
        .Field("saveComponentAs", &FindObjectOfTypeTask::saveComponentAs)
        .Field("saveGameObjectAs", &FindObjectOfTypeTask::saveGameObjectAs);
  }

 private:
  void ExecuteHook() override {
    const T found = FindObjectOfType<ClassOf<T>>();
    // Has to precede the saves, since found is dereferenced for its game object. On failure both
    // outputs keep their old values.
    if (!found) return this->EndAction(false);
    saveComponentAs.SetValue(found);
    saveGameObjectAs.SetValue(found->GetGameObject());
    this->EndActionSuccess();
  }

  BoundParameterOf<T> saveComponentAs;
  BoundParameterOf<Ref<GameObject>> saveGameObjectAs;
};

template <class T>
class FindObjectsOfTypeTask final : public ActionTask {
 public:
  static void Describe(TypeBuilder<FindObjectsOfTypeTask>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("FindObjectsOfTypeTask"))
        .Field("saveGameObjectsAs", &FindObjectsOfTypeTask::saveGameObjectsAs)
        .Field("saveComponentsAs", &FindObjectsOfTypeTask::saveComponentsAs);
  }

 private:
  void ExecuteHook() override {
    const ListOf<T> found = FindObjectsOfType<ClassOf<T>>();
    if (found.empty()) return this->EndAction(false);
    ListOf<Ref<GameObject>> objects;
    // The two saved lists run in parallel: entry i of the objects owns entry i of the components.
    // An object with two matching components therefore appears twice, and removing duplicates
    // would break the pairing.
    for (const T& each : found) objects.push_back(each->GetGameObject());
    saveGameObjectsAs.SetValue(objects);
    saveComponentsAs.SetValue(found);
    this->EndActionSuccess();
  }

  BoundParameterOf<ListOf<Ref<GameObject>>> saveGameObjectsAs;
  BoundParameterOf<ListOf<T>> saveComponentsAs;
};

// T only selects which objects are addressed; the argument is an ObjectParameter and may be of
// another type. An object with two matching components receives the message twice.
template <class T>
class SendMessageToObjectsOfType final : public ActionTask {
 public:
  static void Describe(TypeBuilder<SendMessageToObjectsOfType>& type) {
    type.template Base<ActionTask>()
        .Named(Generic<T>("SendMessageToObjectsOfType"))
        .Field("message", &SendMessageToObjectsOfType::message)
        .Field("argument", &SendMessageToObjectsOfType::argument);
  }

 private:
  void ExecuteHook() override {
    const ListOf<T> found = FindObjectsOfType<ClassOf<T>>();
    for (const T& each : found) {
      // Tested again for each entry because the handler of an earlier message may have destroyed a
      // component that is still in the list.
      if (each) each->GetGameObject().SendMessage(message.GetValue(), argument.GetBoxed());
    }
    // Succeeds if the search found something, whether or not the objects handle the message.
    this->EndAction(!found.empty());
  }

  BoundParameterOf<std::string> message;
  ObjectParameter argument;
};

/// Lists of flags cannot be stored, so there are no list tasks for them.
template <class T>
void RegisterForLists() {
  RegisterTypes<ListOf<T>, AddListElement<T>, InsertListElement<T>, GetListElementIndex<T>, GetListElement<T>,
                PickRandomListElement<T>, RemoveListElement<T>, SetListElement<T>, ListContainsElement<T>>();
}

template <class T>
void RegisterForValues() {
  // bool skips the list tasks only; it still gets the dictionary, variable, message and event
  // tasks below.
  if constexpr (!std::same_as<T, bool>) RegisterForLists<T>();
  RegisterTypes<DictionaryOf<T>, SetVariableValue<T>, CheckValuesEqual<T>, SetDictionaryElement<T>,
                GetDictionaryElement<T>, TryGetDictionaryElement<T>, SendMessageToAgentOf<T>,
                SendGraphEventWithValue<T>, SendGraphEventToObjectsOf<T>, GraphEventCondition<T>,
                CheckGraphEventValue<T>, CheckGraphEventSave<T>, TypedEventCondition<T>,
                EventValueCondition<T, EventSource::Instance, true>,
                EventValueCondition<T, EventSource::Instance, false>,
                EventValueCondition<T, EventSource::Static, false>,
                EventValueCondition<T, EventSource::Field, true>,
                EventValueCondition<T, EventSource::Field, false>>();
}

// T must be a Ref here, because these tasks name the class to search for through ClassOf.
template <class T>
void RegisterForComponents() {
  RegisterTypes<GetComponentOfType<T>, RemoveComponentOfType<T>, HasComponentOfType<T>,
                FindObjectOfTypeTask<T>, FindObjectsOfTypeTask<T>, SendMessageToObjectsOfType<T>>();
}

}  // namespace

// A new value type needs one RegisterForValues line here. Ref<Component> goes through both
// functions, as it is an ordinary value for lists and variables and also names a class to search
// for.
void detail::RegisterGenericTasks() {
  RegisterForValues<bool>();
  RegisterForValues<int>();
  RegisterForValues<float>();
  RegisterForValues<std::string>();
  RegisterForValues<Vector2>();
  RegisterForValues<Vector3>();
  RegisterForValues<Ref<GameObject>>();
  RegisterForValues<Ref<Component>>();
  RegisterForComponents<Ref<Component>>();
}

}  // namespace graph
