#pragma once

#include "ui/screens/roster/UnitInfoTab.h"

namespace game {

class GearCellPrefabView;

/// The character's gear: what the player owns with its level and rank, the rest with how far the player is
/// from obtaining it. One piece is selected; the button opens the gear screen on it.
class UnitEquipmentTab : public UnitInfoTab {
 public:
  static void Describe(TypeBuilder<UnitEquipmentTab>& type);

  void Show(int newUnitId) override;
  void Refresh();
  void SetCell(GameObject& cell, const EquipmentRow& row);
  void OnOpenDetailClicked();

  /// 0 when the list is empty.
  int selectedEquipmentId = 0;

 protected:
  void Start() override;

 private:
  void OnCellClicked(GameObject& cell);
  void UpdateHighlights();
};

}  // namespace game
