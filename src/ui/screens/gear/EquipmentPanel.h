#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "data/rows/RowsForward.h"
#include "ui/framework/Panel.h"

namespace game {

class EquipmentCellPrefabView;

/// The weapons of the character chosen in the collection (`UiState::selectedListId`): a list, and the detail
/// of the one in `UiState::selectedOfferId`, with its figure, bonus and base action. One that the player owns
/// leads to its level and rank screens; one that they lack can be obtained once its price is at hand.
class EquipmentPanel : public PanelOf<class EquipmentPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<EquipmentPanel>& type);

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  std::vector<std::string> PreloadAssetPaths() override;

  void OnInitPanel() override;
  void Initialise() override;
  void OnAssetsReady() override;
  /// A link names the character whose weapons are shown.
  void ApplyArgument(std::string_view argument) override;
  /// Back to the collection.
  void CloseSelf() override;

  /// Lists the character's weapons and selects the remembered one, or the first.
  void RefreshList();
  /// Selects the weapon of a list cell; nothing happens for the one that is selected already.
  void SelectEquipment(GameObject& cell);
  void RefreshDetail();
  bool IsSelectedOwned() const;
  /// Marks the cells of a skill's area, written `x*y`.
  void ShowAreaGrid(const OrderedSet<std::string>& cells);

  int selectedEquipmentId = 0;
  Shared<EquipmentRow> selectedEquipment;
  /// Null until the selected weapon's figure has come.
  Ref<GameObject> figure;

 private:
  void SetCell(EquipmentCellPrefabView& cell, const Shared<EquipmentRow>& row);
  void SetCellLocked(EquipmentCellPrefabView& cell, const EquipmentRow& row);
  void ShowFigure();
  void OnFigureLoaded(GameObject& loaded, const std::string& figureName);
  void SetFigure(GameObject& object);
  void OnFigureTapped();
  void ShowStat();
  void OnObtainClicked();
  void OnObtainAnswer(const ResponseEnvelope& answer);
  void OnSpendingAnswer(const ResponseEnvelope& answer);
  void OpenLevelPanel();
  void OpenGradePanel();

  OrderedMap<int, Ref<EquipmentCellPrefabView>> equipmentCells;
};

}  // namespace game
