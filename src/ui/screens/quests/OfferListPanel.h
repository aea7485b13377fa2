#pragma once

#include <vector>

#include "data/rows/QuestRows.h"
#include "ui/framework/ItemList.h"

namespace game {

class OfferEntryPrefabView;

/// The quests of one category, each with its progress, its rewards, and a button that claims them or leads to
/// where it is done.
class OfferListPanel : public PanelOf<class OfferListPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<OfferListPanel>& type);

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  std::vector<std::string> PreloadAssetPaths() override;

  void OnInitPanel() override;
  void OnAssetsReady() override;
  /// Takes down the loading screen, under which a battle that a quest led to comes back here.
  void OnShowBegin() override;
  void CloseSelf() override;
  /// The button of the quest whose id is the second part of the step's text.
  Ref<GameObject> TryGetPanelData(const GuideRow& step) override;

  /// Adds the tab and shows its quests.
  void Reinit();
  void SelectCategory(int category);

 private:
  void BuildCategories();
  void ShowCategory();
  void FillEntry(OfferEntryPrefabView& entry, const Shared<QuestDataRow>& quest);
  void UpdateTabMarkers();
  void OnOffersChanged();
  void OnClaimAnswered(const ResponseEnvelope& answer);
  void OnLinkClicked(const QuestDataRow& quest);

  int selectedCategory = 0;
  OrderedMap<int, std::vector<Shared<QuestDataRow>>> rowsByCategory;
  std::vector<Shared<QuestDataRow>> shownRows;
  OrderedMap<int, Ref<ItemList::Entry>> tabEntries;
  Ref<ItemList> tabList;
};

}  // namespace game
