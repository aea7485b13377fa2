/*
 * Tells two kinds of listener, independently, that something has happened, with each list's
 * optional recording the stage: a list, even an empty one, means the notification is still to
 * come, and no value means it has been sent.
 */
#include "util/callbacks/OneShotNotifier.h"

#include <fmt/format.h>

#include <ranges>

#include "base/Errors.h"
#include "base/Type.h"
#include "util/diagnostics/Logger.h"

namespace util {
namespace {

template <class Listener>
using Listeners = std::optional<std::vector<base::Ref<Listener>>>;

template <class Listener>
void Add(Listeners<Listener>& listeners, base::Ref<Listener> listener, std::string_view kind) {
  if (!listeners) {
    const Listener& latecomer = *listener;
    throw base::StateError(fmt::format("The {} notification has been sent, too early for {}", kind,
                                       base::ReadableName(typeid(latecomer))));
  }
  listeners->push_back(listener);
}

template <class Listener>
void Notify(Listeners<Listener>& listeners, void (Listener::*notify)()) {
  if (!listeners) return;
  // Moved out before the calls, so that a listener which adds another during its own call cannot
  // invalidate this loop.
  const auto waiting = std::exchange(*listeners, {});
  for (const auto& listener : waiting | std::views::reverse) {
    // The references are weak, so a listener may have gone, even through a call made earlier in
    // this loop.
    if (listener) Logger::Guarded([&] { (*listener.*notify)(); });
  }
  listeners.reset();
}

}  // namespace

void OneShotNotifier::AddFirstKind(base::Ref<INotifyListenerA> listener) {
  Add(firstKindListeners, listener, "first");
}
void OneShotNotifier::AddSecondKind(base::Ref<INotifyListenerB> listener) {
  Add(secondKindListeners, listener, "second");
}
void OneShotNotifier::NotifyFirstKind() { Notify(firstKindListeners, &INotifyListenerA::OnFirstKind); }
void OneShotNotifier::NotifySecondKind() { Notify(secondKindListeners, &INotifyListenerB::OnSecondKind); }

}  // namespace util
