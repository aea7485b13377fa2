/*
 * Routes messages by name to listening objects and callbacks. They come in as engine overrides, as
 * methods registered by name or as direct calls, and meet in Dispatch, which takes the list kept
 * under the lower-case name and goes through it in order. A callback is run as it is; for an
 * object, CallMethod looks up the handler by reflection at the moment of the call and fits the
 * argument to its parameter.
 */
#include "graph/services/EventRouter.h"

#include <utility>

#include "base/Collections.h"
#include "base/Text.h"
#include "engine/animation/Animator.h"
#include "graph/reflection/ReadableNames.h"
#include "graph/services/UpdateLoopHost.h"

namespace graph {
namespace {

/// The messages that reach a component by name, through `GameObject::SendMessage`.
constexpr std::string_view kNamedMessages[] = {"OnDrop",
                                               "OnUpdateSelected",
                                               "OnSelect",
                                               "OnDeselect",
                                               "OnSubmit",
                                               "OnMove",
                                               "OnAnimatorIK",
                                               "OnBecameInvisible",
                                               "OnBecameVisible",
                                               "OnCollisionEnter",
                                               "OnCollisionExit",
                                               "OnCollisionStay",
                                               "OnCollisionEnter2D",
                                               "OnCollisionExit2D",
                                               "OnCollisionStay2D",
                                               "OnTriggerEnter",
                                               "OnTriggerExit",
                                               "OnTriggerStay",
                                               "OnTriggerEnter2D",
                                               "OnTriggerExit2D",
                                               "OnTriggerStay2D",
                                               "OnMouseDown",
                                               "OnMouseDrag",
                                               "OnMouseEnter",
                                               "OnMouseExit",
                                               "OnMouseOver",
                                               "OnMouseUp",
                                               "OnControllerColliderHit",
                                               "OnParticleCollision"};

/// A method that the listener's class has inherited does not count.
const Method* FindHandler(const Tracked& listener, std::string_view message) {
  const Type& type = listener.GetType();
  return FindIf(type.methods, [&](const Method& method) {
    return method.declaringType == &type && !method.isStatic && EqualsIgnoreCase(method.name, message);
  });
}

void ReportListener(const Tracked& listener, std::string_view problem, std::string_view message) {
  Log::Error("{} {} for the message \"{}\"", ReflectionUtil::FriendlyTypeName(listener.GetType()), problem,
             message);
}

}  // namespace

void Describe(TypeBuilder<GraphEvent>& type) {
  type.Field("name", &GraphEvent::name).Field("value", &GraphEvent::value);
}

void Describe(TypeBuilder<EventData>& type) {
  // The mark makes ArgumentFor hand a parameter of this type the whole event, sender and receiver
  // included, instead of the bare value.
  type.Mark(EventDataMaker{[](const EventData& data) { return Value(data); }})
      .TransientField("receiver", &EventData::receiver)
      .TransientField("sender", &EventData::sender);
}

// Each index makes a separate method, since a method called by name is not told which name was
// used.
template <size_t Index>
void EventRouter::ForwardNamed(const Value& value) {
  Dispatch(kNamedMessages[Index], value);
}

void EventRouter::Describe(TypeBuilder<EventRouter>& type) {
  type.Base<Behaviour>();
  // Registers ForwardNamed<0> as "OnDrop", ForwardNamed<1> as "OnUpdateSelected" and so on, so a
  // name added to the array needs no other change here.
  [&]<size_t... Index>(std::index_sequence<Index...>) {
    (type.Method(std::string(kNamedMessages[Index]), &EventRouter::ForwardNamed<Index>), ...);
  }(std::make_index_sequence<std::size(kNamedMessages)>());
  type.Method("OnAnimatorMove", &EventRouter::OnAnimatorMove);
}

Ref<Animator> EventRouter::GetAnimator() {
  if (!animatorLookedFor) {
    cachedAnimator = GetComponent<Animator>();
    animatorLookedFor = true;
  }
  return cachedAnimator;
}

/// Whoever has ever listened for the move takes over the root's motion, even after leaving.
void EventRouter::OnAnimatorMove() {
  if (Send("OnAnimatorMove")) return;
  const Ref<Animator> animator = GetAnimator();
  if (animator && animator->applyRootMotion) animator->ApplyBuiltinRootMotion();
}

Ref<EventRouter> EventRouter::Of(Ref<Component> agent) {
  return agent ? agent->GetComponent<EventRouter>() : nullptr;
}

// Takes the listener unchecked: unlike in Subscribe, a missing method is reported only by
// CallMethod, at each dispatch.
void EventRouter::AddListener(std::string_view message, Tracked& listener) {
  Add(message, {listener.GetHandle()});
}

void EventRouter::Subscribe(Tracked& listener, const std::vector<std::string>& messages) {
  for (const std::string& message : messages) {
    if (FindHandler(listener, message)) {
      AddListener(message, listener);
    } else {
      ReportListener(listener, "has no method", message);
    }
  }
}

void EventRouter::Unsubscribe(const Tracked& listener, const std::vector<std::string>& messages) {
  for (const std::string& message : messages) {
    // Looks up without `[]`, which would make an empty list and so turn Dispatch's answer for that
    // name to true.
    const auto found = listenersByMessage.find(ToLower(message));
    if (found != listenersByMessage.end()) RemoveListener(found->second, listener);
  }
}

void EventRouter::UnsubscribeAll(const Tracked& listener) {
  for (auto& [message, listeners] : listenersByMessage) RemoveListener(listeners, listener);
}

bool EventRouter::Dispatch(std::string_view message, const Value& value, const Value& sender) {
  const auto found = listenersByMessage.find(ToLower(message));
  // The answer rests on the list's existence, not on anyone having heard: an emptied list still
  // gives true, and OnAnimatorMove counts on that.
  if (found == listenersByMessage.end()) return false;

  const EventData data{GetGameObject(), sender.IsNull() ? Value(this) : sender, value};
  // Goes by index and reads the size anew each time, because a listener may add others during its
  // call and make the vector move its elements; those added to this list are reached in the same
  // round.
  for (size_t i = 0; i < found->second.size(); ++i) {
    // A copy, so that the callback outlives its own entry if the call removes or moves it.
    const Listener listener = found->second[i];
    if (listener.call) {
      listener.call(data);
    } else if (listener.target) {
      // An object that is gone is passed over in silence; Add clears out its entry later.
      CallMethod(*listener.target.Target(), message, data);
    }
  }
  return true;
}

Value EventRouter::ArgumentFor(const Type& parameterType, const EventData& data) {
  const EventDataMaker* maker = parameterType.FindMark<EventDataMaker>();
  return maker ? maker->make(data) : data.boxedValue;
}

void EventRouter::CallMethod(Tracked& listener, std::string_view message, const EventData& data) {
  const Method* method = FindHandler(listener, message);
  if (!method) return ReportListener(listener, "has no method", message);
  if (method->parameters.size() > 1)
    return ReportListener(listener, "takes more than one parameter", message);

  // Held until the function returns, since the handler may drop the last other owner of the
  // listener.
  const std::shared_ptr<Tracked> pinned = listener.KeepAlive();
  std::vector<Value> arguments;
  if (!method->parameters.empty()) arguments.push_back(ArgumentFor(*method->parameters.front().type, data));
  const Value result = method->Invoke(listener, arguments);
  // A handler may return a routine, which is handed to UpdateLoopHost to run; any other result is
  // dropped.
  if (result.Is<Shared<Routine>>()) UpdateLoopHost::Run(std::move(*result.As<Shared<Routine>>()));
}

void EventRouter::RemoveListener(std::vector<Listener>& listeners, const Tracked& listener) {
  std::erase_if(listeners, [&](const Listener& entry) { return entry.target == listener; });
}

void EventRouter::Add(std::string_view message, Listener listener) {
  std::vector<Listener>& listeners = listenersByMessage[ToLower(message)];
  // Dead entries are cleared only when the vector would have to grow, which spares the other
  // additions a scan: with a capacity of 4, all used and 2 of them gone, the newcomer becomes the
  // third and no memory is asked for.
  if (listeners.size() == listeners.capacity()) std::erase_if(listeners, std::mem_fn(&Listener::IsGone));
  AddUnique(listeners, std::move(listener));
}

}  // namespace graph
