#pragma once

#include "core/GameBehaviour.h"

namespace game {

class ServiceBootstrap;

/// Starts the main scene: puts the loading screen up, opens the panels that stay for good, then the title.
class MainSceneLauncher : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<MainSceneLauncher>& type);
  static Ref<ServiceBootstrap> GetBootstrap();

 protected:
  void Start() override { StartCoroutine(StartRoutine()); }

 private:
  Routine StartRoutine();
  static void OnRootReady();
  /// The loading overlay.
  static void OpenStartNotice();
  static void OnStartNoticeShown();
  /// The title.
  static void OpenHomeMenu();
};

}  // namespace game
