/*
 * Keeps three registries of handlers, keyed by event name, request kind and web request name, and
 * counts asset loads in flight. Adding creates the entry for a key when needed, and dispatching to
 * a key without an entry does nothing.
 */
#include "core/root/GameRoot.h"
#include "protocol/RequestKind.h"

namespace game {

void GameRoot::AddListener(std::string_view eventName, EventHandler handler) {
  events.GetOrAdd(eventName).Add(std::move(handler));
}

void GameRoot::RemoveListener(std::string_view eventName, const EventHandler& handler) {
  // The warning appears only when the name has no entry at all. Removing the last handler leaves
  // an empty entry behind, so a later removal for that name stays silent.
  if (auto* listeners = events.Find(eventName)) {
    listeners->Remove(handler);
  } else {
    Log::Warning("Nobody has ever listened to the event {}", eventName);
  }
}

void GameRoot::DispatchEvent(std::string_view eventName, const EventArgs& args) {
  if (const auto* listeners = Instance().events.Find(eventName)) listeners->Invoke(args);
}

void GameRoot::AddResponseListener(RequestKind kind, ResponseHandler handler) {
  responseListeners.GetOrAdd(kind).Add(std::move(handler));
}

void GameRoot::RemoveResponseListener(RequestKind kind, const ResponseHandler& handler) {
  if (auto* listeners = responseListeners.Find(kind)) {
    listeners->Remove(handler);
  } else {
    Log::Warning("Nobody has ever listened to the answers of {}", rules::ToString(kind));
  }
}

void GameRoot::AddNamedCallback(std::string_view name, NamedCallback callback) {
  namedCallbacks.GetOrAdd(name).Add(std::move(callback));
}

void GameRoot::RemoveNamedCallback(std::string_view name, const NamedCallback& callback) {
  if (auto* callbacks = namedCallbacks.Find(name)) {
    callbacks->Remove(callback);
  } else {
    Log::Warning("Nobody has ever listened to the answers of {}", name);
  }
}

// Tests for the key, which RemoveNamedCallback leaves in place even when it takes out the last
// callback.
bool GameRoot::HasNamedCallback(std::string_view name) const { return namedCallbacks.ContainsKey(name); }

void GameRoot::EndAssetLoad() {
  // Fires only on the step from 1 to 0, so each call must match one load counted earlier.
  if (--loadsInFlight == 0) allLoadsDone.Invoke();
}

}  // namespace game
