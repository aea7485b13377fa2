#pragma once

#include <array>
#include <string>

#include "base/OrderedMap.h"
#include "ui/framework/Panel.h"
#include "ui/screens/roster/ModelShelf.h"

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
  /// The weapons of an owned hero, coming back here.
  void OpenGear();

  /// The tab shown, from 0.
  int CurrentPage() const { return panelIntArgument; }
  /// The selected character's template; null when there is none.
  Shared<UnitTemplate> CurrentRecord() const;

  Shared<CharacterRow> characterRow;
  Shared<CharacterAnimationRow> appearanceRow;
  /// The model shown; null before the first has arrived.
  Ref<GameObject> Model() const { return models.Current(); }

  Ref<ShowcaseSkillTab> skillTab;
  Ref<ShowcaseOutfitTab> outfitTab;
  Ref<ShowcaseAttributeTab> attributeTab;
  Ref<GameObject> effectObject;

 private:
  void PlaceDecorations();
  void RefreshUnit();
  void ShowOverview();
  void UpdateTabs();
  void RefreshModel();
  /// Places a model that has just arrived.
  void OnModelLoaded(GameObject& instance);
  void ShowModel(GameObject& shown);
  void PurgeModels();
  template <class Tab>
  Tab& EnsureTab(Ref<Tab>& tab, const char* prefab);

  std::array<Ref<TabButtonSprites>, 6> tabButtons;
  ModelShelf models;
  bool refreshed = false;
};

}  // namespace game
