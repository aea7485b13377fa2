#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/OrderedMap.h"
#include "ui/framework/Panel.h"
#include "ui/screens/roster/RosterIds.h"

namespace game {

class ItemList;
class UnitCellPrefabView;
class UnitInfoTab;

/// Every character, owned ones in colour: a list on the left, its picture in the middle, and five tabs on the
/// right: attributes, gear, skills, outfits and profile. The scene's light dims for a character not owned.
class UnitCollectionPanel : public PanelOf<class UnitCollectionPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<UnitCollectionPanel>& type);

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  std::vector<std::string> PreloadAssetPaths() override;

  void OnInitPanel() override;
  void OnAssetsReady() override;
  void CloseSelf() override;

  void SetCoverActive(bool active);
  bool IsCoverActive() const;

  /// The tab ids, in order; each is also the text of its button.
  static constexpr std::array<int, 5> kTabIds = {RosterText::AttributeTab, RosterText::EquipmentTab,
                                                 RosterText::SkillTab, RosterText::OutfitTab,
                                                 RosterText::ProfileTab};

 private:
  void BuildTabs();
  void FillTabs();
  void OnTabClicked(GameObject& button);
  void RefreshUnitList();
  void SetUnitCell(UnitCellPrefabView& cell, int unitId);
  /// The cell wears the outfit of the unit's record; a record without one leaves the cell as it is.
  static void ShowCellOutfit(UnitCellPrefabView& cell, const UnitTemplate& record);
  /// An outfit was put on: the portrait and the cells wear it at once.
  void OnOutfitWorn();
  void OnUnitCellClicked(GameObject& cell);
  void UpdateHighlight();
  void ShowTabCounters();
  void RefreshTab();
  void ShowPortrait();
  void ShowArt(const Shared<EffectRow>& art);
  void OnArtLoaded(const EffectRow& art, GameObject& instance);
  void ShowSpritePortrait(const SkinRow& outfit);
  void UpdateLight();

  OrderedMap<int, Ref<UnitInfoTab>> tabs;
  OrderedMap<int, Ref<UnitCellPrefabView>> unitCells;
  int currentTabId = 0;
  int selectedUnitId = 0;
  int portraitUnitId = 0;
  int portraitOutfitId = 0;
  Ref<ItemList> tabList;
  /// Null while a sprite is shown.
  std::optional<std::string> portraitArtPath;
  Vector2 portraitTarget;
};

}  // namespace game
