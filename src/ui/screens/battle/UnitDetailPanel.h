#pragma once

#include "battle/Battle.h"
#include "ui/framework/Panel.h"

namespace game {

/// All about one character: a unit in a battle, one that the player owns, or just its row.
class UnitDetailPanel : public PanelOf<class UnitDetailPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<UnitDetailPanel>& type);

  UiLayer Layer() const override { return UiLayer::Toast; }
  bool AutoOpenHelp() const override { return IsPlayable(); }
  std::vector<std::string> PreloadAssetPaths() override;
  void Initialise() override;
  void OnAssetsReady() override;

  /// The unit and the template may each be null.
  void Setup(Ref<UnitModel> unit, Shared<UnitTemplate> owned, int characterId);

  /// A status's description with its numbers filled in. `{1}%` shows a share as a percentage, and so on.
  static std::string FormatSkillText(StatusEffect& status);

  Ref<UnitModel> unitModel;
  Shared<UnitTemplate> unitTemplate;
  Shared<CharacterRow> characterRow;
  Shared<CharacterAnimationRow> appearanceRow;

 private:
  bool IsPlayable() const;
  int ShownLevel() const;
  /// Waits for both the character and the preloads, which come in either order.
  void Redraw();
  void DrawHeader();
  void DrawAttributes();
  Routine LayoutRoutine();

  // UnitDetailSections.cpp
  void DrawSkills();
  void DrawEquipmentList();
  /// Hides the section when there are no ids.
  void DrawCards(ViewNode& section, ViewNode& container, const std::vector<int>& levelRowIds);
  /// These two are 0 for none.
  int FirstPassiveId() const;
  int EquipmentPassiveId() const;
  /// The equipment that the unit fights with: its own or one lent to it. 0 for a bare row, which has none.
  int EquipmentInUseId() const;
  std::vector<int> TraitIds() const;

  static constexpr char kStatusEntryPrefab[] = "UnitStatusEntry";
  static constexpr char kEquipmentEntryPrefab[] = "UnitEquipmentEntry";

  bool assetsReady = false;
};

}  // namespace game
