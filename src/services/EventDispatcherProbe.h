#pragma once

#include "core/GameBehaviour.h"

namespace game {

class TypedEventDispatcher;

struct ProbePayload {
  int value = 1;
};

/// A developer component that listens to event 0 of the dispatcher while it is enabled, and logs what it
/// hears; its actions queue, send and flush.
class EventDispatcherProbe : public Behaviour {
 public:
  static void Describe(TypeBuilder<EventDispatcherProbe>& type);

  static constexpr int kProbeEvent = 0;
  static constexpr char kLogPrefix[] = "Dispatcher probe heard";

  void QueueTest();
  void SendTest();
  void FlushTest();
  static TypedEventDispatcher& GetDispatcher();

  void OnPayload(ProbePayload payload);
  void OnSignal();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace game
