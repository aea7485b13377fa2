#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>

#include "util/Singletons.h"

namespace game {

/// Events by number, each with one handler list for a payload and one for the bare signal. An id's payload
/// type is that of its first payload listener; a listener or an event of another payload type is ignored.
class TypedEventDispatcher : public util::Singleton<TypedEventDispatcher> {
 public:
  template <class Payload>
  void AddListener(std::int32_t id, const Callback<Payload>& handler) {
    Entry& entry = entries[id];
    if (!entry.payloadHandlers.has_value()) entry.payloadHandlers = Event<Payload>();
    if (auto* event = std::any_cast<Event<Payload>>(&entry.payloadHandlers)) event->Add(handler);
  }
  void AddListener(std::int32_t id, const Callback<>& handler) { entries[id].signalHandlers.Add(handler); }

  template <class Payload>
  void RemoveListener(std::int32_t id, const Callback<Payload>& handler) {
    if (auto* event = FindPayload<Payload>(id)) event->Remove(handler);
  }
  void RemoveListener(std::int32_t id, const Callback<>& handler) {
    if (const auto entry = entries.find(id); entry != entries.end())
      entry->second.signalHandlers.Remove(handler);
  }

  template <class Payload>
  void Send(std::int32_t id, const Payload& payload) {
    if (const auto* event = FindPayload<Payload>(id)) event->Invoke(payload);
  }
  void Send(std::int32_t id) {
    if (const auto entry = entries.find(id); entry != entries.end()) entry->second.signalHandlers.Invoke();
  }

  /// Until `Flush`, which delivers it to the payload listeners of that moment.
  template <class Payload>
  void Queue(std::int32_t id, Payload payload) {
    queued.push_back([this, id, payload] { Send(id, payload); });
  }

  /// Delivers the queued events in order, each taken off before it is delivered; also those that a handler
  /// queues meanwhile.
  void Flush() {
    while (!queued.empty()) {
      const std::function<void()> deliver = std::move(queued.front());
      queued.pop_front();
      deliver();
    }
  }

 private:
  struct Entry {
    std::any payloadHandlers;
    Event<> signalHandlers;
  };

  template <class Payload>
  Event<Payload>* FindPayload(std::int32_t id) {
    const auto entry = entries.find(id);
    return entry == entries.end() ? nullptr : std::any_cast<Event<Payload>>(&entry->second.payloadHandlers);
  }

  std::unordered_map<std::int32_t, Entry> entries;
  std::deque<std::function<void()>> queued;
};

}  // namespace game
