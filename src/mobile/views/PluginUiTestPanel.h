#pragma once

#include <string_view>

#include "base/Describe.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "mobile/views/TwoPanelOverlay.h"

namespace mobile {

/// The operations behind the buttons of the message-view test scene: loads of the two simulated kinds, a
/// toast of each of the four kinds and a popup. The two show buttons take clicks only while their kind is
/// ready.
class PluginUiTestPanel : public engine::Behaviour {
 public:
  static constexpr std::string_view kToastTitles[] = {"Could not send", "Saved", "New reward", "Connected"};
  static constexpr std::string_view kToastMessage = "This is how the service's notices look.";
  static constexpr std::string_view kPopupTitle = "Welcome back";
  static constexpr std::string_view kPopupMessage = "The service has kept your progress.";
  static constexpr std::string_view kPopupButton = "Continue";

  static void Describe(base::TypeBuilder<PluginUiTestPanel>& type);

  void LoadFirst();
  void ShowFirst();
  void LoadSecond();
  void ShowSecond();
  void ToastKind0() { ShowToast(0); }
  void ToastKind1() { ShowToast(1); }
  void ToastKind2() { ShowToast(2); }
  void ToastKind3() { ShowToast(3); }
  void ShowPopup();
  /// Each show button takes clicks exactly while its kind is ready.
  void Refresh();

  base::Ref<engine::Selectable> FirstButton;
  base::Ref<engine::Selectable> SecondButton;
  /// Shows the panel of the kind that a show button shows; none shows nothing.
  base::Ref<TwoPanelOverlay> Overlay;

 private:
  // The buttons follow the loads as they end.
  void Update() override { Refresh(); }
  void ShowToast(int kind);
};

}  // namespace mobile
