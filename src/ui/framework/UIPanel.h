#pragma once

#include <string_view>

#include "base/DateTime.h"
#include "core/GameBehaviour.h"
#include "ui/framework/UiLayer.h"

namespace engine {
class Logger;
}

namespace game {

enum class PanelState {
  Added = 0,
  Loaded = 1,  ///< Named and under its layer.
  Ready = 2,
  Showing = 3,  ///< Also a panel that was uncovered.
  Shown = 4,
  Closing = 5,
  Closed = 6,
  Hidden = 7,
  Spare = 8,
  Destroyed = 9,
};

/// Marks a panel class that hides all visible panels below it while it is open:
/// `type.Mark(PanelCoversOthersAttribute())`.
struct PanelCoversOthersAttribute {};

/// What the panel manager drives. The manager adds it to the root of the panel's prefab, and destroys that
/// when the panel closes. Screens derive from `UIPanelBase`; docs/screens.md has the hooks in their order.
///
/// An override of a hook calls the base's first. A hook that throws is logged, and the panel goes on its way.
class UIPanel : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<UIPanel>& type);

  // Settings

  virtual UiLayer Layer() const { return UiLayer::Screen; }
  /// Only a forced close closes it.
  virtual bool IsResident() const { return false; }
  /// Whether it can be what the player is dealing with; see `UIPanelManager::FindTopInteractivePanel`.
  virtual bool IsInteractive() const { return true; }
  /// Whether opening its key again hands out this panel, rather than a second one.
  virtual bool AllowReuse() const { return true; }
  /// Whether it counts as ready only once it has set `isDataReady`. Later panels wait for that.
  virtual bool WaitsForData() const { return false; }
  /// In seconds of game time.
  virtual float ShowDuration() const { return 0; }
  virtual float CloseDuration() const { return 0; }

  // State

  PanelState GetState() const { return state; }
  virtual bool IsReady() const { return isReady && (!WaitsForData() || isDataReady); }
  virtual bool IsVisible() const { return isVisible; }
  bool IsNotReady() const { return !IsReady(); }
  bool IsNotReadyFlag() const { return !isReady; }
  bool IsOpenFlag() const { return isOpen; }
  void SetOpenFlag(bool open) { isOpen = open; }
  bool IsVisibleFlag() const { return isVisible; }
  void SetVisibleFlag(bool visible) { isVisible = visible; }
  bool IsTransitioning() const { return inTransition; }
  /// True from the moment the manager starts to close it.
  bool IsDestroyPending() const { return destroyPending; }
  /// In seconds on the clock.
  float TimeSinceShown() const;
  /// The sorting order of its layer, to which a screen adds offsets of its own.
  int SortingOrderBase() const;

  // Opening

  virtual void RaiseInit() { initialized(*this); }
  /// It has been put under a layer.
  virtual void OnLayerAssigned(UiLayer /*layer*/) {}
  /// Takes the argument of a link or an opener. On a new panel it comes before the preloads.
  virtual void ApplyArgument(std::string_view /*argument*/) {}
  virtual void BeginOpen();
  virtual void MarkReady();
  virtual void OnShowBegin();
  virtual void OnShowEnd();

  // While open

  /// The per-frame step, not a redraw. A screen's own `Refresh` only hides it.
  void Refresh();
  /// Every frame while it is open.
  virtual void OnRefresh() {}
  /// Every frame between `OnCloseBegin` and `OnCloseEnd`.
  virtual void OnRefreshWhileClosing() {}
  /// It was the top panel, and another is being shown.
  virtual void OnCovered();
  /// The top panel has closed, and this is the next.
  virtual void OnBecameTop();
  /// Brings it to the front of its layer: on every show, and when a covering panel closes.
  virtual void Reactivate();
  virtual void OnActivated();
  /// Hides its object: under a covering panel, and as the last step of closing.
  virtual void Deactivate();
  virtual void OnDeactivated();

  // The framework calls none of these.
  virtual void ExtraHookA() {}
  /// Draws the screen again.
  virtual void ExtraHookB() {}
  virtual void ExtraHookC() {}
  virtual void SetStateEight() { state = PanelState::Spare; }
  /// Closes the top panel, unless this one is on a layer that ignores the back action.
  virtual void OnBackRequested();

  // Closing

  virtual void OnCloseBegin();
  virtual void OnCloseEnd();
  /// The clean-up at destruction. To leave a screen, call `UIPanelBase::CloseSelf`.
  void Close() override;

  /// For the manager, on which both routines run.
  void StartShowRoutine();
  void StartCloseRoutine();

  Event<UIPanel&> initialized;
  Event<UIPanel&> showBegan;
  Event<UIPanel&> showEnded;
  Event<UIPanel&> closeBegan;
  Event<UIPanel&> closeEnded;
  Event<UIPanel&> activated;
  Event<UIPanel&> deactivated;

 protected:
  static engine::Logger& GetLogger();

  void Update() override { Refresh(); }
  /// The top bar and the overlays do.
  bool IgnoresBackAction() const { return Layer() == UiLayer::TopBar || Layer() == UiLayer::Overlay; }
  /// A line on the panels' log channel.
  void Trace(std::string_view happening) const;

  bool isOpen = false;  ///< From `OnShowBegin` to `OnCloseBegin`.
  bool isVisible = false;
  bool inTransition = false;
  bool isReady = false;
  bool isDataReady = false;  ///< The panel's own to set; see `WaitsForData`.
  PanelState state = PanelState::Added;

 private:
  friend class UIPanelManager;

  Routine PanelShowRoutine();
  Routine PanelCloseRoutine();
  void RunHook(void (UIPanel::*hook)());

  DateTime shownTime;
  bool destroyPending = false;
};

}  // namespace game
