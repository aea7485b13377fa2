#pragma once

#include <string>
#include <vector>

#include "protocol/RivalRecords.h"
#include "ui/framework/Panel.h"

namespace game {

class ItemList;
class RecyclingScrollView;

/// Three rankings of the vote, one a tab: of the candidates, of their supporters and of the voters. Each
/// comes from its own request, and shows in a long list whose cells differ by tab; the first three places
/// have a look of their own. It goes back to the vote.
class RankingPanel : public PanelOf<class RankingPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<RankingPanel>& type);

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  std::vector<std::string> PreloadAssetPaths() override;

  void OnInitPanel() override;
  void OnAssetsReady() override;
  void CloseSelf() override;
  void OnClosed() override;

  /// The tab whose answer is shown, from 0; -1 before the first answer.
  int Mode() const { return mode; }
  /// The shown ranking, by rank.
  const std::vector<rules::RankingEntry>& Entries() const { return entries; }

 private:
  void BuildTabs();
  void OnTabClicked(int tab);
  void OnTabAnswer(int tab, const ResponseEnvelope& answer);
  void ShowTabHeaders();
  void RefreshList();
  void OnCellFill(const EventArgs& args);
  void FillCell(int tab, GameObject& cell, const rules::RankingEntry& entry);
  RecyclingScrollView& List();

  int mode = -1;
  std::string tabKey;
  std::vector<rules::RankingEntry> entries;
  Ref<ItemList> tabList;
};

}  // namespace game
