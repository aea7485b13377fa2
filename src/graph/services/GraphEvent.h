#pragma once

#include <string>

#include "graph/Framework.h"

namespace graph {

/// A named event for whatever listens on a graph's agent.
struct GraphEvent {
  std::string name;
  Value value;
};
void Describe(TypeBuilder<GraphEvent>& type);

/// What a listener takes in place of the bare value, when it wants to know who sent a message.
struct EventData {
  /// The object of the router that delivers it.
  Ref<GameObject> receiver;
  Value sender;
  Value boxedValue;
};
void Describe(TypeBuilder<EventData>& type);

/// Marks the kinds of event data, and tells how one is made.
struct EventDataMaker {
  Value (*make)(const EventData& data);
};

template <class T>
struct EventDataOf : EventData {
  EventDataOf() = default;
  explicit EventDataOf(const EventData& data) : EventData(data), value(data.boxedValue.As<T>()) {}

  static void Describe(TypeBuilder<EventDataOf>& type) {
    type.template Base<EventData>().Mark(
        EventDataMaker{[](const EventData& data) { return Value(EventDataOf(data)); }});
  }

  T value{};
};

}  // namespace graph
