/*
 * Takes a panel through its life, keeping a state and a few flags and raising an event at the main
 * steps. Showing and closing are coroutines that run on the manager; they call the hooks in a
 * fixed order and wait out the panel's duration in between.
 */
#include "ui/framework/UIPanel.h"

#include "base/Describe.h"
#include "core/LogChannels.h"
#include "engine/scene/Guard.h"
#include "engine/scene/World.h"
#include "ui/framework/IdleNotifier.h"
#include "ui/framework/UIPanelManager.h"

namespace game {

void UIPanel::Describe(TypeBuilder<UIPanel>& type) { type.Base<GameBehaviour>(); }

engine::Logger& UIPanel::GetLogger() { return LogChannels::Panels(); }

void UIPanel::Trace(std::string_view happening) const {
  GetLogger().LogFormat(LogType::Log, "Panel: {} {}", Name(), happening);
}

float UIPanel::TimeSinceShown() const {
  return static_cast<float>((World::Current().GetClock().Now() - shownTime).TotalSeconds());
}

int UIPanel::SortingOrderBase() const { return UIPanelManager::LayerToSortingOrder(Layer()); }

// A plain panel has no preloads, so it is ready within this same call.
void UIPanel::BeginOpen() {
  state = PanelState::Loaded;
  MarkReady();
}

void UIPanel::MarkReady() {
  isReady = true;
  // One that was shown past the queue stays shown.
  if (state < PanelState::Ready) state = PanelState::Ready;
}

void UIPanel::OnShowBegin() {
  Trace("begins to show");
  isOpen = isVisible = inTransition = true;
  shownTime = World::Current().GetClock().Now();
  showBegan(*this);
}

void UIPanel::OnShowEnd() {
  Trace("is shown");
  inTransition = false;
  showEnded(*this);
}

// During the show transition both flags are set and the open branch wins. After `OnCloseBegin`
// only `inTransition` is left, and after `OnCloseEnd` neither runs.
void UIPanel::Refresh() {
  if (isOpen) {
    OnRefresh();
  } else if (inTransition) {
    OnRefreshWhileClosing();
  }
}

void UIPanel::OnCovered() { Trace("is covered"); }

void UIPanel::OnBecameTop() { Trace("is on top again"); }

void UIPanel::Reactivate() {
  GetGameObject().SetActive(true);
  UIPanelManager::Instance()->MoveToLayer(*this);
  OnActivated();
  activated(*this);
}

void UIPanel::OnActivated() {
  Trace("is activated");
  state = PanelState::Showing;
  isVisible = true;
}

void UIPanel::Deactivate() {
  GetGameObject().SetActive(false);
  // Listeners run before the hook here and still see the old state and `isVisible`; in
  // `Reactivate` they run after it.
  deactivated(*this);
  OnDeactivated();
}

void UIPanel::OnDeactivated() {
  Trace("is deactivated");
  state = PanelState::Hidden;
  isVisible = false;
}

void UIPanel::OnBackRequested() {
  if (!IgnoresBackAction()) UIPanelManager::CloseTopNow(/*force=*/false);
}

void UIPanel::OnCloseBegin() {
  Trace("begins to close");
  isOpen = false;
  inTransition = true;
  closeBegan(*this);
}

void UIPanel::OnCloseEnd() {
  Trace("is closed");
  inTransition = false;
  closeEnded(*this);
}

void UIPanel::Close() {
  StopAllCoroutines();
  state = PanelState::Destroyed;
  GameBehaviour::Close();
}

void UIPanel::StartShowRoutine() {
  state = PanelState::Showing;
  UIPanelManager::Instance()->StartCoroutine(PanelShowRoutine());
}

void UIPanel::StartCloseRoutine() {
  state = PanelState::Closing;
  UIPanelManager::Instance()->StartCoroutine(PanelCloseRoutine());
}

// Both routines end the transition themselves too: the queue waits for that, whatever a last hook does.

Routine UIPanel::PanelShowRoutine() {
  RunHook(&UIPanel::OnShowBegin);
  RunHook(&UIPanel::Reactivate);
  if (const float seconds = ShowDuration(); seconds > 0) co_await WaitForSeconds(seconds);
  // Set after `Reactivate`, which puts the state back to `Showing`.
  state = PanelState::Shown;
  RunHook(&UIPanel::OnShowEnd);
  inTransition = false;
}

Routine UIPanel::PanelCloseRoutine() {
  // The state is `Closing` already, but `isOpen` stays true until this wait is over.
  co_await WaitNextFrame();
  RunHook(&UIPanel::OnCloseBegin);
  if (const float seconds = CloseDuration(); seconds > 0) co_await WaitForSeconds(seconds);
  state = PanelState::Closed;
  RunHook(&UIPanel::OnCloseEnd);
  inTransition = false;
  // Moves the state on from `Closed` to `Hidden`, so `Closed` lasts only while `OnCloseEnd` runs.
  RunHook(&UIPanel::Deactivate);
  // Comes last, since the steps above still use the panel.
  if (destroyPending) UIPanelManager::DestroyPanelObject(*this);
}

// The call through a member pointer is still virtual, so a derived panel's override runs.
void UIPanel::RunHook(void (UIPanel::*hook)()) {
  Guard(*this, [&] { (this->*hook)(); });
}

}  // namespace game
