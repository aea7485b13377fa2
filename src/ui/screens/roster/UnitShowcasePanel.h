#pragma once

#include <array>
#include <string>

#include "base/OrderedMap.h"
#include "ui/framework/Panel.h"

namespace game {

class ShowcaseAttributeTab;
class ShowcaseOutfitTab;
class ShowcaseSkillTab;
class TabButtonSprites;

/// One character at full size: its model in the outfit it wears, its name and level, and six tabs: the
/// overview, its skills, two pages for owned characters, its wardrobe and its attributes. It always shows the
/// selected character, and follows `UnitSelected`.
class UnitShowcasePanel : public PanelOf<class UnitShowcasePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<UnitShowcasePanel>& type);

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  std::vector<std::string> PreloadAssetPaths() override;

  void Initialise() override;
  void OnAssetsReady() override;
  void OnShowEnd() override;
  void CloseSelf() override;
  /// `unit` or `unit*page`: an index into the sorted characters below 1000, else a character id.
  void ApplyArgument(std::string_view argument) override;

  void Refresh();
  void SwitchPage(int page, bool showMessage);
  void OnTabClicked(GameObject& button);
  /// Shows that model, loading it once.
  void LoadModel(const std::string& path);
  void PlayEquipAnimation();
  void PlayEntrance();
  void ShowLevel(int level, int gain, bool preview);
  void ShowMaxLevel();
  void NextPose();
  void OpenRecord();
  void OpenProfile();

  /// The tab shown, from 0.
  int CurrentPage() const { return panelIntArgument; }
  /// The selected character's template; null when there is none.
  Shared<UnitTemplate> CurrentRecord() const;

  Shared<CharacterRow> characterRow;
  Shared<CharacterAnimationRow> appearanceRow;
  Ref<GameObject> model;
  Ref<ShowcaseSkillTab> skillTab;
  Ref<ShowcaseOutfitTab> outfitTab;
  Ref<ShowcaseAttributeTab> attributeTab;
  Ref<GameObject> effectObject;

 private:
  void PlaceDecorations();
  void RefreshUnit();
  void UpdateTabs();
  void RefreshModel();
  void OnModelLoaded(GameObject& instance, const std::string& path);
  void ShowModel();
  void PurgeModels();
  template <class Tab>
  Tab& EnsureTab(Ref<Tab>& tab, const char* prefab);

  std::array<Ref<TabButtonSprites>, 6> tabButtons;
  /// By content name; null while it loads.
  OrderedMap<std::string, Ref<GameObject>> modelCache;
  bool refreshed = false;
};

}  // namespace game
