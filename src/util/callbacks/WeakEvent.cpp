/*
 * Calls methods on objects it does not keep alive, and drops an entry once its call reports that
 * the object has gone. A round counts itself in, and removals asked for meanwhile wait until the
 * outermost round ends.
 */
#include "util/callbacks/WeakEvent.h"

#include "base/Errors.h"
#include "base/ScopeGuard.h"
#include "util/diagnostics/Logger.h"

namespace util {

WeakDelegate::WeakDelegate(Tracked& target, const Method& method)
    : target(target.GetHandle()),
      method(&method),
      call([object = Ref(target), &method](std::span<Value> arguments) {
        method.Invoke(*object, arguments);
      }) {
  if (method.isStatic) throw ArgumentError("A static method cannot be held weakly: " + method.name);
}

Handle WeakDelegate::RequireOwner(const Handle& owner) {
  if (!owner.IsSet()) throw ArgumentError("A function without an owner cannot be held weakly");
  return owner;
}

bool WeakDelegate::Invoke(std::span<Value> arguments) const {
  if (!IsAlive()) {
    Logger::Warning("The object of a weak delegate has gone");
    return false;
  }
  // Holds the object for the length of the call, even if the handler lets go of the last other
  // reference to it.
  const auto pinned = target.Target()->KeepAlive();
  call(arguments);
  return true;
}

void WeakEvent::Remove(const WeakDelegate& handler) {
  if (roundsInProgress > 0) {
    pendingRemovals.push_back(handler);
    return;
  }
  const int index = FindIndex(handlers, [&](const WeakDelegate& entry) { return entry.Matches(handler); });
  if (index >= 0) RemoveAt(handlers, index);
}

void WeakEvent::Invoke() {
  InvokeWith([this](const WeakDelegate& entry) { return InvokeEntry(entry); });
}

void WeakEvent::InvokeWith(const std::function<bool(const WeakDelegate&)>& invokeEntry) {
  ++roundsInProgress;
  const ScopeGuard end([this] { EndRound(); });
  // The count is read again on each pass, which reaches handlers added meanwhile. After dropping
  // index 1 of three, the old index 2 sits at 1, so `i` steps back to visit it.
  for (int i = 0; i < Count(handlers); ++i) {
    // A copy, since the handler may add others.
    if (!invokeEntry(WeakDelegate(handlers[i]))) RemoveAt(handlers, i--);
  }
}

void WeakEvent::EndRound() {
  if (--roundsInProgress > 0) return;
  // The counter is zero by now, so these calls erase instead of queueing again.
  for (const WeakDelegate& handler : std::exchange(pendingRemovals, {})) Remove(handler);
}

}  // namespace util
