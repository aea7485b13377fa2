#pragma once

#include <string>
#include <vector>

#include "data/rows/RowsForward.h"
#include "ui/framework/Panel.h"
#include "ui/framework/PopupQueue.h"

namespace game {

/// Presents a piece of equipment that the player has just won, and then the character who came with it, if
/// any.
class EquipmentRevealPanel : public PanelOf<class EquipmentRevealPanelPrefabView>,
                             public IEquipmentRevealPanel {
 public:
  void Setup(int equipmentId) override;

  UiLayer Layer() const override { return UiLayer::Reward; }
  std::vector<std::string> PreloadAssetPaths() override;
  void OnAssetsReady() override;
  void OnShowEnd() override;
  void ExtraHookB() override { StartCoroutine(RevealRoutine()); }

  Shared<EquipmentRow> selectedEquipment;

 private:
  Routine RevealRoutine();
  void OnContinueClicked();
};

}  // namespace game
