#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <type_traits>
#include <unordered_map>

#include "content/lockstep/FrameClock.h"

namespace game::lockstep {

/// Messages by number, with one payload or none. An id takes the payload type of its listeners; a listener or
/// a message of another type is ignored.
class FrameMessageBus : public Singleton<FrameMessageBus> {
 public:
  template <class... Payload>
  void AddListener(uint32_t id, const Callback<Payload...>& handler) {
    if (!listeners[id].has_value()) listeners[id] = Event<Payload...>();
    if (auto* event = Find<Payload...>(id)) event->Add(handler);
  }

  template <class... Payload>
  void RemoveListener(uint32_t id, const Callback<Payload...>& handler) {
    auto* event = Find<Payload...>(id);
    if (event) event->Remove(handler);
    if (event && !*event) listeners.erase(id);
  }

  template <class... Payload>
  void Send(uint32_t id, Payload... payload) {
    if (const auto* event = Find<Payload...>(id)) event->Invoke(payload...);
  }

  /// For the clock's next frame, to the listeners of this moment.
  template <class Payload>
  void Post(uint32_t id, Payload payload) {
    if (const auto* event = Find<Payload>(id)) {
      pending.push_back(
          {FrameClock::Instance().FrameCount() + 1, [event = *event, payload] { event(payload); }});
    }
  }

  /// Delivers the posted messages that are due.
  void Process() {
    for (auto message = pending.begin(); message != pending.end();) {
      if (message->dueFrame > FrameClock::Instance().FrameCount()) {
        ++message;
        continue;
      }
      const std::function<void()> deliver = std::move(message->deliver);
      pending.erase(message);
      deliver();
      // A listener may have posted.
      message = pending.begin();
    }
  }

 private:
  struct PendingMessage {
    int dueFrame;
    std::function<void()> deliver;
  };

  template <class... Payload>
  Event<Payload...>* Find(uint32_t id) {
    return std::any_cast<Event<Payload...>>(&listeners[id]);
  }

  std::unordered_map<uint32_t, std::any> listeners;
  std::deque<PendingMessage> pending;
};

}  // namespace game::lockstep
