#pragma once

#include "ui/framework/Panel.h"

namespace game {

/// The running battle at a glance: its wave, how it is won and lost, and its spoils. It offers to give up.
class BattleInfoPanel : public PanelOf<class BattleInfoPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<BattleInfoPanel>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  std::vector<std::string> PreloadAssetPaths() override;
  void OnInitPanel() override;
  void Initialise() override;

  /// Put a wave's condition, `kind|argument`, into words.
  static std::string WinText(std::string_view condition);
  static std::string LoseText(std::string_view condition);

 private:
  void Redraw();
  void ShowRewards(const StageConfigRow& stage);
  void GiveUpClicked();
};

}  // namespace game
