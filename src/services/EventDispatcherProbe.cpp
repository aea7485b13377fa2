/*
 * Exercises `TypedEventDispatcher` by hand: while enabled, the component hears one event both with
 * a payload and as a bare signal, and logs each. What `QueueTest` puts in is heard only after
 * `FlushTest`, while `SendTest` is heard at once.
 */
#include "services/EventDispatcherProbe.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "services/TypedEventDispatcher.h"

namespace game {
namespace {

constexpr int kQueuedValue = 200;
constexpr int kSentValue = 100;

}  // namespace

void EventDispatcherProbe::Describe(TypeBuilder<EventDispatcherProbe>& type) {
  type.Base<Behaviour>()
      .Method("QueueTest", &EventDispatcherProbe::QueueTest)
      .Method("SendTest", &EventDispatcherProbe::SendTest)
      .Method("FlushTest", &EventDispatcherProbe::FlushTest);
}

void EventDispatcherProbe::OnEnable() {
  GetDispatcher().AddListener(kProbeEvent, Callback<ProbePayload>{this, &EventDispatcherProbe::OnPayload});
  GetDispatcher().AddListener(kProbeEvent, Callback<>{this, &EventDispatcherProbe::OnSignal});
}

// Each callback must match the one added in `OnEnable`, the same object and method. An event still
// queued now finds no listener of this probe if it is flushed before the next enabling.
void EventDispatcherProbe::OnDisable() {
  GetDispatcher().RemoveListener(kProbeEvent, Callback<ProbePayload>{this, &EventDispatcherProbe::OnPayload});
  GetDispatcher().RemoveListener(kProbeEvent, Callback<>{this, &EventDispatcherProbe::OnSignal});
}

void EventDispatcherProbe::QueueTest() { GetDispatcher().Queue(kProbeEvent, ProbePayload{kQueuedValue}); }

void EventDispatcherProbe::SendTest() {
  // Logs 100 through `OnPayload`; the bare send after it reaches `OnSignal` alone.
  GetDispatcher().Send(kProbeEvent, ProbePayload{kSentValue});
  GetDispatcher().Send(kProbeEvent);
}

void EventDispatcherProbe::FlushTest() { GetDispatcher().Flush(); }

TypedEventDispatcher& EventDispatcherProbe::GetDispatcher() { return TypedEventDispatcher::Instance(); }

void EventDispatcherProbe::OnPayload(ProbePayload payload) {
  base::Log::Info("{} {}", kLogPrefix, payload.value);
}

void EventDispatcherProbe::OnSignal() { base::Log::Info("{}", kLogPrefix); }

}  // namespace game
