#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/rows/RowsForward.h"
#include "ui/framework/Panel.h"

namespace game {

/// Raises a weapon's level with one of the four whetstones: the player chooses how many, sees the level,
/// attack and experience that they would give, and confirms.
class EquipmentLevelPanel : public PanelOf<class EquipmentLevelPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<EquipmentLevelPanel>& type);

  /// Stores the weapon; its first drawing waits for `Initialise`.
  void Setup(int equipmentId);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void Initialise() override;

  void RefreshMaterials();
  /// Chooses the whetstone of a slot, and starts again from none.
  void SelectMaterial(GameObject& target);
  void RefreshQuantity();
  /// The level and the experience left over that `quantity` would give.
  std::pair<int, int> PreviewLevel() const;
  /// The experience that the weapon still lacks to reach the highest level.
  int ExpToMax() const;
  void ShowCurrentExp();
  /// Shows the weapon at `level`; 0 stands for its own level.
  void RefreshLevelView(int level);

  void OnMinusClicked();
  void OnResetClicked();
  void OnPlusClicked();
  void OnMaximumClicked();
  void OnLevelUpClicked();

  Shared<LevelScaledValue> equipmentRecord;
  Shared<EquipmentRow> equipmentRow;
  int materialId = 0;
  Shared<ItemInfoRow> materialRow;
  int heldCount = 0;
  int quantity = 0;
  int maxLevel = 0;
  int expToMax = 0;
  /// The weapon's level when the last request was sent.
  int levelBefore = 0;

 private:
  void OnLevelUpAnswer(const ResponseEnvelope& answer);
  /// What the weapon needs to leave `level`; none when there is no such level.
  std::optional<int> ExpToLeave(int level) const;
  /// The experience summed over the levels below `level`; none when there is no such level.
  std::optional<int> ExpBelow(int level) const;
  int MaterialExp() const;
  std::string StatAt(int level) const;
};

}  // namespace game
