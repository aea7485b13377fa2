/*
 * Keeps for each component its own copy of what it registers with the game root, so that the same
 * name or kind can be handed back later together with its handler. Adding writes to both the
 * component's list and the root, and removing looks in the list first. At destruction `Close`
 * empties the three lists and stops the routines, between the hooks `OnClosing` and `OnClosed`.
 */
#include "core/GameBehaviour.h"

#include "base/Collections.h"
#include "base/Describe.h"
#include "base/ScopeGuard.h"
#include "core/UiState.h"
#include "core/assets/AssetLoader.h"

namespace game {
namespace {

template <class Registrations, class Key>
auto FindKey(Registrations& registrations, const Key& key) {
  return std::ranges::find_if(registrations, [&](const auto& entry) { return entry.first == key; });
}

}  // namespace

void GameBehaviour::Describe(TypeBuilder<GameBehaviour>& type) { type.Base<Behaviour>(); }

void GameBehaviour::AddEventListener(std::string_view eventName, EventHandler handler) {
  eventListeners.emplace_back(eventName, handler);
  Root().AddListener(eventName, std::move(handler));
}

void GameBehaviour::AddResponseListener(RequestKind kind, ResponseHandler handler) {
  // A second handler is turned away before it reaches the root as well. Otherwise removal, which
  // passes the stored handler, would leave the second one registered.
  if (FindKey(responseListeners, kind) != responseListeners.end()) return;
  responseListeners.emplace_back(kind, handler);
  Root().AddResponseListener(kind, std::move(handler));
}

bool GameBehaviour::RemoveResponseListener(RequestKind kind) {
  const auto entry = FindKey(responseListeners, kind);
  if (entry == responseListeners.end()) return false;
  Root().RemoveResponseListener(kind, entry->second);
  responseListeners.erase(entry);
  return true;
}

void GameBehaviour::AddNamedCallback(std::string_view name, NamedCallback callback) {
  if (FindKey(namedCallbacks, name) != namedCallbacks.end()) return;
  namedCallbacks.emplace_back(name, callback);
  Root().AddNamedCallback(name, std::move(callback));
}

void GameBehaviour::RemoveNamedCallback(std::string_view name) {
  const auto entry = FindKey(namedCallbacks, name);
  if (entry == namedCallbacks.end()) return;
  Root().RemoveNamedCallback(name, entry->second);
  namedCallbacks.erase(entry);
}

void GameBehaviour::RemoveAllEventListeners() {
  // The member is emptied before the loop, so a second call finds nothing to take back, and the
  // loop walks a list that no other method can change.
  for (const auto& [name, handler] : std::exchange(eventListeners, {})) Root().RemoveListener(name, handler);
}

void GameBehaviour::RemoveAllResponseListeners() {
  for (const auto& [kind, handler] : std::exchange(responseListeners, {}))
    Root().RemoveResponseListener(kind, handler);
}

void GameBehaviour::RemoveAllNamedCallbacks() {
  for (const auto& [name, callback] : std::exchange(namedCallbacks, {}))
    Root().RemoveNamedCallback(name, callback);
}

void GameBehaviour::Close() {
  OnClosing();
  RemoveAllEventListeners();
  RemoveAllResponseListeners();
  RemoveAllNamedCallbacks();
  // Tracked routines run on the host object, where `StopAllCoroutines` on this one does not reach
  // them.
  StopTrackedCoroutines();
  StopAllCoroutines();
  OnClosed();
}

Coroutine GameBehaviour::StartTrackedCoroutine(Routine routine, bool runOnHost) {
  const bool active = GetGameObject().ActiveInHierarchy();
  const Ref<AssetLoader> host = Root().GetAssetLoader();
  // Runs here when this object is active and the host is not asked for, or when there is no host.
  // Inactive and without a host, it gives an empty handle.
  if (!host || (active && !runOnHost)) return active ? StartCoroutine(std::move(routine)) : nullptr;

  // Handles of finished routines are dropped at each new start, so the list does not grow for as
  // long as the component lives.
  std::erase_if(trackedCoroutines, [](const Coroutine& tracked) { return !tracked.IsRunning(); });
  const Coroutine started = host->StartCoroutine(std::move(routine));
  trackedCoroutines.push_back(started);
  return started;
}

void GameBehaviour::StopTrackedCoroutines() {
  const std::vector<Coroutine> routines = std::exchange(trackedCoroutines, {});
  // Newest first, the reverse of the order in which they were started.
  for (const Coroutine& routine : routines | std::views::reverse) routine.Stop();
}

Coroutine GameBehaviour::StartDelayed(Callback<> callback, float seconds) {
  return StartTrackedCoroutine(MakeDelayRoutine(std::move(callback), seconds));
}

Routine GameBehaviour::MakeDelayRoutine(Callback<> callback, float seconds) {
  co_await WaitForSeconds(seconds);
  callback();
}

Routine GameBehaviour::MakeInputBlockRoutine(float seconds) {
  // The guard below can run after the root is gone, so it captures a `Ref` that it can test.
  const Ref<GameRoot> root = Root();
  root->GetUiState().inputBlocked = true;
  // Also when the routine is stopped, or no click would ever count again.
  const ScopeGuard unblock([root] {
    if (root) root->GetUiState().inputBlocked = false;
  });
  co_await WaitForSeconds(seconds);
}

}  // namespace game
