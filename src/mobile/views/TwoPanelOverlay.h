#pragma once

#include "base/Callback.h"
#include "base/Describe.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace mobile {

/// A canvas above the scene with two panels, each shown and hidden on its own. Hiding a panel hides the
/// overlay too and reports the closing; two signals can be raised from its controls. It keeps itself across
/// scene loads, until another overlay wakes.
class TwoPanelOverlay : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 10001;

  static void Describe(base::TypeBuilder<TwoPanelOverlay>& type);

  void ShowFirst();
  void ShowSecond();
  /// Reports the closing with true, whether or not the panel was shown.
  void HideFirst();
  void HideSecond();
  void RaiseFirstSignal() { FirstSignal(); }
  void RaiseSecondSignal() { SecondSignal(); }

  base::Ref<engine::GameObject> FirstPanel;
  base::Ref<engine::GameObject> SecondPanel;
  base::Event<bool> FirstClosed;
  base::Event<> FirstSignal;
  base::Event<bool> SecondClosed;
  base::Event<> SecondSignal;

 private:
  void Awake() override;
  void ShowPanel(const base::Ref<engine::GameObject>& panel);
  void HidePanel(const base::Ref<engine::GameObject>& panel);
};

}  // namespace mobile
