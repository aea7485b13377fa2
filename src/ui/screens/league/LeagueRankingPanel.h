#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/rows/StageRows.h"
#include "protocol/RivalRecords.h"
#include "ui/framework/Panel.h"

namespace game {

class ItemList;
class RecyclingScrollView;

/// The league's standings. The group tab shows the player's group as the stronghold's query left it, with the
/// promotion and demotion zones and the reward of each place; the overall tab asks for the whole league,
/// ranked by tier. A click on another player leaves for that player's stronghold.
class LeagueRankingPanel : public PanelOf<class LeagueRankingPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<LeagueRankingPanel>& type);

  static constexpr int kGroupMode = 1;
  static constexpr int kSecondaryMode = 2;
  static constexpr int kOverallMode = 3;

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  std::vector<std::string> PreloadAssetPaths() override;

  void OnInitPanel() override;
  void OnAssetsReady() override;
  void CloseSelf() override;
  void OnClosed() override;

  void ShowMode(int newMode);
  void ShowGroup();
  void ShowSecondary();
  void ShowOverall();

  int Mode() const { return mode; }
  /// Null until the view was first built.
  const std::optional<std::vector<rules::LeagueEntry>>& GroupEntries() const { return groupEntries; }
  const std::optional<std::vector<rules::LeagueEntry>>& OverallEntries() const { return overallEntries; }
  /// The top places that go up a tier; 0 for no zone.
  int PromotionCount() const { return promotionCount; }
  /// The places after this one go down a tier; 0 for no zone.
  int DemotionStart() const { return demotionStart; }

 private:
  void FillGroupList();
  void FillRankList(const std::optional<std::vector<rules::LeagueEntry>>& entries);
  void FillList(const std::vector<rules::LeagueEntry>& entries, const char* cellPrefab);
  void OnCellNeedsData(const EventArgs& args);
  void FillGroupCell(GameObject& cell, const rules::LeagueEntry& entry);
  void FillRankCell(GameObject& cell, const rules::LeagueEntry& entry);
  void OnEntryClicked(GameObject& cell);
  void OnSecondaryAnswer(const ResponseEnvelope& answer);
  void OnOverallAnswer(const ResponseEnvelope& answer);
  std::string RewardOf(int rank) const;
  RecyclingScrollView& List();

  int mode = 0;
  std::optional<std::vector<rules::LeagueEntry>> groupEntries;
  std::optional<std::vector<rules::LeagueEntry>> secondaryEntries;
  std::optional<std::vector<rules::LeagueEntry>> overallEntries;
  std::vector<Shared<LeagueRewardRow>> rewardRows;
  Shared<LeagueTierRow> tierRow;
  int promotionCount = 0;
  int demotionStart = 0;
  Ref<ItemList> tabBar;
};

/// The entries of a ranking answer in the order of their places.
std::vector<rules::LeagueEntry> EntriesByRank(const rules::GameMessage& answer);
/// The overall order: the highest tier first, then by place; the places are then counted anew from 1.
std::vector<rules::LeagueEntry> RankOverall(const rules::GameMessage& answer);

}  // namespace game
