#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/PointerEvents.h"
#include "graph/services/GraphEvent.h"

namespace engine {
class Animator;
}

namespace graph {

/// Lets tasks and nodes hear the messages that only components get, and the events of graphs. A listener is
/// either an object whose class describes a method of the message's name, or a callback. Names ignore letter
/// case, and listeners are held weakly.
class EventRouter final : public Behaviour,
                          public IPointerEnterHandler,
                          public IPointerExitHandler,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler,
                          public IDragHandler,
                          public IScrollHandler {
 public:
  static void Describe(TypeBuilder<EventRouter>& type);

  /// Under this name comes every `GraphEvent`, whatever its own name is.
  static constexpr std::string_view kCustomEventMessage = "OnCustomEvent";

  /// The router on the agent's object. Null without an agent, or when it has none.
  static Ref<EventRouter> Of(Ref<Component> agent);

  /// A listener that is there already is not added again.
  void AddListener(std::string_view message, Tracked& listener);
  /// Refuses, with an error, each name for which the listener's own class has no method.
  void Subscribe(Tracked& listener, const std::vector<std::string>& messages);

  /// `T` is the type of the message's value, or `EventData`, or an `EventDataOf`.
  template <class T>
  void Subscribe(std::string_view message, Callback<T> callback) {
    const auto call = [callback](const EventData& data) {
      callback(ArgumentFor(TypeOf<T>(), data).template As<T>());
    };
    Add(message, {callback.GetOwner(), callback, call});
  }

  /// These also remove the callbacks that the listener owns.
  void Unsubscribe(const Tracked& listener, const std::vector<std::string>& messages);
  void UnsubscribeAll(const Tracked& listener);

  /// False when nothing has ever listened to that name. Without a sender, the router is the sender.
  bool Dispatch(std::string_view message, const Value& value, const Value& sender = {});
  bool Send(std::string_view message, const Value& sender = {}) { return Dispatch(message, {}, sender); }

  /// The animator on the router's object, looked for once: one added later is not seen. Null for none.
  Ref<Animator> GetAnimator();

 private:
  struct Listener {
    /// The listening object, or the callback's owner.
    Handle target;
    /// These two are empty for an object.
    Value callback;
    std::function<void(const EventData&)> call;

    bool IsGone() const { return target.IsSet() && !target; }
    bool operator==(const Listener& other) const {
      return target == other.target && callback == other.callback;
    }
  };

  static Value ArgumentFor(const Type& parameterType, const EventData& data);
  static void CallMethod(Tracked& listener, std::string_view message, const EventData& data);
  static void RemoveListener(std::vector<Listener>& listeners, const Tracked& listener);
  void Add(std::string_view message, Listener listener);

  template <size_t Index>
  void ForwardNamed(const Value& value);
  void OnAnimatorMove();
  void OnEnable() override { Send("OnEnable"); }
  void OnDisable() override { Send("OnDisable"); }
  void OnDestroy() override { Send("OnDestroy"); }
  void OnTransformChildrenChanged() override { Send("OnTransformChildrenChanged"); }
  void OnTransformParentChanged() override { Send("OnTransformParentChanged"); }
  void OnPointerEnter(PointerEventData& event) override { Dispatch("OnPointerEnter", event); }
  void OnPointerExit(PointerEventData& event) override { Dispatch("OnPointerExit", event); }
  void OnPointerDown(PointerEventData& event) override { Dispatch("OnPointerDown", event); }
  void OnPointerUp(PointerEventData& event) override { Dispatch("OnPointerUp", event); }
  void OnPointerClick(PointerEventData& event) override { Dispatch("OnPointerClick", event); }
  void OnDrag(PointerEventData& event) override { Dispatch("OnDrag", event); }
  void OnScroll(PointerEventData& event) override { Dispatch("OnScroll", event); }

  /// By the name in lower case. A list stays once it is made, so it may be walked while listeners come and
  /// go.
  std::map<std::string, std::vector<Listener>> listenersByMessage;
  Ref<Animator> cachedAnimator;
  /// Whether the look for the animator has been made, so that a miss is remembered.
  bool animatorLookedFor = false;
};

}  // namespace graph
