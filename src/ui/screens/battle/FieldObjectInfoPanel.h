#pragma once

#include "battle/Battle.h"
#include "ui/framework/Panel.h"

namespace game {

/// The tooltip of a cell that the player holds the pointer on: its terrain, and the object that lies there.
/// The panel is open all through a battle, and shows nothing until it is asked.
class FieldObjectInfoPanel : public PanelOf<class FieldObjectInfoPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<FieldObjectInfoPanel>& type);

  bool IsInteractive() const override { return false; }
  void OnInitPanel() override;

  void Show(Cell position);
  void Hide();
  bool IsShown() const { return shown; }

 private:
  void DescribeTerrain(const FieldCell& cell);
  void DescribeObject(const FieldObject& object);
  void PlaceBody(const FieldCell& cell, bool bothSections);

  bool shown = false;
};

}  // namespace game
