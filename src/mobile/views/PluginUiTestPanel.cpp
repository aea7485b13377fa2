/*
 * Forwards the clicks of a test scene to the views under test. Loads and shows go to the shared
 * `LoadSimulator`, toasts to `PluginToast` and the popup to `PluginPopup`, so the panel keeps no
 * state of its own about them. The way back is by polling: each update runs `Refresh`, which
 * copies the simulator's readiness to the two show buttons.
 */
#include "mobile/views/PluginUiTestPanel.h"

#include "mobile/views/LoadSimulator.h"
#include "mobile/views/PluginPopupView.h"
#include "mobile/views/PluginToastView.h"

namespace mobile {

void PluginUiTestPanel::Describe(base::TypeBuilder<PluginUiTestPanel>& type) {
  type.Base<engine::Behaviour>()
      .Field("FirstButton", &PluginUiTestPanel::FirstButton)
      .Field("SecondButton", &PluginUiTestPanel::SecondButton)
      .Field("Overlay", &PluginUiTestPanel::Overlay)
      .Method("LoadFirst", &PluginUiTestPanel::LoadFirst)
      .Method("ShowFirst", &PluginUiTestPanel::ShowFirst)
      .Method("LoadSecond", &PluginUiTestPanel::LoadSecond)
      .Method("ShowSecond", &PluginUiTestPanel::ShowSecond)
      .Method("ToastKind0", &PluginUiTestPanel::ToastKind0)
      .Method("ToastKind1", &PluginUiTestPanel::ToastKind1)
      .Method("ToastKind2", &PluginUiTestPanel::ToastKind2)
      .Method("ToastKind3", &PluginUiTestPanel::ToastKind3)
      .Method("ShowPopup", &PluginUiTestPanel::ShowPopup)
      .Method("Refresh", &PluginUiTestPanel::Refresh);
}

void PluginUiTestPanel::LoadFirst() { LoadSimulator::Instance()->LoadFirst(); }

void PluginUiTestPanel::ShowFirst() {
  LoadSimulator::Instance()->ShowFirst();
  // The overlay is optional; without one the simulator is still told of the show.
  if (Overlay) Overlay->ShowFirst();
}

void PluginUiTestPanel::LoadSecond() { LoadSimulator::Instance()->LoadSecond(); }

void PluginUiTestPanel::ShowSecond() {
  LoadSimulator::Instance()->ShowSecond();
  if (Overlay) Overlay->ShowSecond();
}

void PluginUiTestPanel::ShowToast(int kind) {
  // The kind indexes the titles unchecked, so it must be 0 to 3; the four `ToastKind` methods pass
  // just these.
  PluginToast::ShowInEditor(kToastTitles[kind], kToastMessage, kind);
}

void PluginUiTestPanel::ShowPopup() { PluginPopup::Show(kPopupTitle, kPopupMessage, kPopupButton, {}); }

void PluginUiTestPanel::Refresh() {
  const base::Ref<LoadSimulator> simulator = LoadSimulator::Instance();
  // Without a simulator the buttons stay as they were.
  if (!simulator) return;
  if (FirstButton) FirstButton->SetInteractable(simulator->IsFirstReady());
  if (SecondButton) SecondButton->SetInteractable(simulator->IsSecondReady());
}

}  // namespace mobile
