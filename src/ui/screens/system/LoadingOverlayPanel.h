#pragma once

#include "services/BackKeyTargets.h"
#include "ui/framework/Panel.h"

namespace game {

/// Covers the screen while the game is busy, in four independent ways: the loading screen, a wait mark for
/// panels that are loading, a blocker, and a cover for the time that the UI is hidden. It is driven by
/// events.
class LoadingOverlayPanel : public PanelOf<class LoadingOverlayPanelPrefabView>, public ILoadingOverlay {
 public:
  static void Describe(TypeBuilder<LoadingOverlayPanel>& type);

  UiLayer Layer() const override { return UiLayer::Overlay; }
  bool IsResident() const override { return true; }
  bool IsInteractive() const override { return false; }
  void InitPanel() override;

  bool IsBusy() const override;
  bool IsWaiting() const { return pendingLoads > 0 || loadingScreenShown; }

  /// Each call draws a new picture and a new tip.
  void ShowLoadingScreen();
  void HideLoadingScreen();
  void ShowCover();
  void HideCover();
  /// Takes the pointer at once, but shows nothing before `revealDelay`, so that short waits do not flash.
  void SetBlocker(bool on);

  float revealDelay = 1;  ///< Seconds of real time.

 private:
  void OnLoadStarted();
  void OnLoadFinished();
  void UpdateWaitMark();
  Routine RevealWaitMark();
  Routine RevealBlocker();

  bool loadingScreenShown = false;
  int pendingLoads = 0;
  std::optional<Coroutine> blockerRoutine;
  /// Kept after it has ended, until the waiting has.
  std::optional<Coroutine> waitRoutine;
};

}  // namespace game
