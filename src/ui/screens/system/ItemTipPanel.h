#pragma once

#include "ui/framework/Panel.h"

namespace game {

class EquipmentTipBox;
class SkillTipBox;

/// Explains the item, skill or equipment that the player has clicked; see `EventName::ItemTipRequested`. It
/// stays open for good, and shows and hides its content.
class ItemTipPanel : public PanelOf<class ItemTipPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<ItemTipPanel>& type);

  UiLayer Layer() const override { return UiLayer::Reward; }
  bool IsResident() const override { return true; }
  bool IsVisible() const override { return UIPanelBase::IsVisible() && contentShown; }
  std::vector<std::string> PreloadAssetPaths() override;
  void OnInitPanel() override { RegisterListeners(); }
  void Initialise() override;
  /// Only hides the content.
  void CloseSelf() override;

 private:
  void RegisterListeners();
  void ShowTip(const EventArgs& args);
  void ShowItem(const ConfigRow& item);
  void ShowContent();

  int rowId = 0;
  Ref<EquipmentTipBox> equipmentTip;
  Ref<SkillTipBox> skillTip;
  bool contentShown = false;
};

}  // namespace game
