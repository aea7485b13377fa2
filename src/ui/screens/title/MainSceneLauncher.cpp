/*
 * Brings the main scene up as a chain in which each step starts the next. The coroutine waits
 * frame by frame for the bootstrap's flag and then initialises the root, whose callback opens the
 * panels. The order matters at the end: the loading screen is told to hide only once the title has
 * finished showing, so the steps before it stay covered.
 */
#include "ui/screens/title/MainSceneLauncher.h"

#include "content/LocalNotificationService.h"
#include "content/ServiceBootstrap.h"
#include "model/PlayerDataCache.h"
#include "services/BackKeyHandler.h"
#include "ui/framework/UIPanelManager.h"

namespace game {

void MainSceneLauncher::Describe(TypeBuilder<MainSceneLauncher>& type) { type.Base<GameBehaviour>(); }

Ref<ServiceBootstrap> MainSceneLauncher::GetBootstrap() { return ServiceBootstrap::Instance(); }

Routine MainSceneLauncher::StartRoutine() {
  DispatchEvent(EventName::LoadingScreenShowEvent);
  while (!ServiceBootstrap::IsFlagSet()) co_await NextFrame();
  LocalNotificationService::ApplyText("");
  Root().Init(&MainSceneLauncher::OnRootReady, /*reloadWhenInitialised=*/false);
}

void MainSceneLauncher::OnRootReady() {
  Root().GetTitleGlue()->PrepareExitDialog();
  // An overlay that is already open means the standing panels need no second opening, so the table
  // fill and the panels are skipped and only the title follows.
  if (UIPanelManager::FindOpenPanel(PanelKey::LoadingOverlay)) {
    OpenHomeMenu();
  } else {
    OpenStartNotice();
  }
}

void MainSceneLauncher::OpenStartNotice() {
  PlayerDataCache::Instance()->FillAllFromTables();
  UIPanelManager::OpenPanel(PanelKey::LoadingOverlay, [](UIPanel& overlay) {
    overlay.showEnded += &MainSceneLauncher::OnStartNoticeShown;
  });
}

void MainSceneLauncher::OnStartNoticeShown() {
  for (const char* key : {PanelKey::MessageBox, PanelKey::Toast, PanelKey::ItemTip})
    UIPanelManager::OpenPanel(key, [](UIPanel& panel) { Log::Info("{} is open", panel.Name()); });
  OpenHomeMenu();
}

void MainSceneLauncher::OpenHomeMenu() {
  UIPanelManager::OpenPanel(PanelKey::Title, [](UIPanel& title) {
    title.showEnded += [] { DispatchEvent(EventName::LoadingScreenHideEvent); };
  });
}

}  // namespace game
