/*
 * Collects listeners and calls them once loading has gone quiet. `Subscribe` opens a wait,
 * `Restart` replaces the pending end-of-frame check with a new one, and `Fire` closes the wait. A
 * check that still finds a load in flight just ends, and the wait stays open until `Restart` is
 * called again.
 */
#include "ui/framework/IdleNotifier.h"

#include <utility>

#include "core/root/GameRoot.h"
#include "engine/scene/Guard.h"
#include "util/routines/CoroutineRunner.h"

namespace game {
namespace {

bool IsLoading() { return GameRoot::Instance().GetLoadsInFlight() > 0; }

}  // namespace

void IdleNotifier::Subscribe(Callback<> listener) {
  listeners.Add(std::move(listener));
  if (!isWaiting) Begin();
}

void IdleNotifier::Begin() {
  if (!std::exchange(isWaiting, true)) GameRoot::Instance().AddActionHandler({this, &IdleNotifier::Restart});
  if (!IsLoading()) Restart();
}

void IdleNotifier::Restart() {
  waitRoutine.Stop();
  // There is no runner while the game quits.
  if (const Ref<CoroutineRunner> runner = CoroutineRunner::Instance()) {
    waitRoutine = runner->StartCoroutine(WaitRoutine());
  }
}

Routine IdleNotifier::WaitRoutine() {
  co_await WaitForEndOfFrame();
  if (!IsLoading()) Fire();
}

void IdleNotifier::Fire() {
  isWaiting = false;
  GameRoot::Instance().RemoveActionHandler({this, &IdleNotifier::Restart});
  std::exchange(waitRoutine, nullptr).Stop();
  // The list is emptied before the calls, so a listener added during them lands in the new list.
  RaiseGuarded(std::exchange(listeners, {}));
}

bool IdleNotifier::IsSettled() const { return isWaiting || !IsLoading(); }

WaitNextFrame::WaitNextFrame() {
  IdleNotifier::Instance().Subscribe(ValuesOnly([done = done] { *done = true; }));
}

}  // namespace game
