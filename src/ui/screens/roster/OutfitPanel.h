#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "ui/framework/Panel.h"

namespace game {

class OutfitEntryPrefabView;
class PagedSelector;

/// The wardrobe of one of the player's heroes: its outfits as a strip with page dots, a model that wears the
/// selected one, and the button that buys or puts it on. The arrows step through the player's heroes.
class OutfitPanel : public PanelOf<class OutfitPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<OutfitPanel>& type);

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  void Initialise() override;
  /// Goes back to the showcase.
  void CloseSelf() override;
  /// A hero: an index into the sorted heroes below 1000, else a character id.
  void ApplyArgument(std::string_view argument) override;

  void NextUnit();
  void PreviousUnit();
  void OnTalk();
  void Refresh();
  void OnEntryClicked(GameObject& entry);
  void OnSelectionChanged(Ref<GameObject> entry);
  void UpdateActionButton();
  void Buy();
  void ConfirmBuy();
  void Equip();
  void OnAnswer(const ResponseEnvelope& answer);

  /// The shown hero's template.
  Shared<UnitTemplate> CurrentUnit() const;

  int unitIndex = -1;
  /// From a preview's load to its arrival; the arrows wait meanwhile.
  bool loading = false;
  std::vector<Shared<UnitTemplate>> units;
  Ref<PagedSelector> selector;
  int outfitCount = 0;

 private:
  void StepUnit(int step);
  void ShowCurrency();
  void BuildEntries();
  void OnEntryLoaded(GameObject& entry, const Shared<SkinRow>& outfit, int index);
  void FillEntry(GameObject& entry, const Shared<SkinRow>& outfit);
  void BuildDots();
  void UpdateDots();
  void OnPreviewLoaded(GameObject& model, const Shared<SkinRow>& outfit);
  void ShowSelected();
  void ClearPreviews();

  Shared<CharacterAnimationRow> appearanceRow;
  Ref<GameObject> shownPreview;
  std::vector<Shared<SkinRow>> outfits;
  Shared<SkinRow> selectedOutfit;
  OrderedMap<int, Ref<GameObject>> previews;
};

}  // namespace game
