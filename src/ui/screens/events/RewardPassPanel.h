#pragma once

#include <string>
#include <vector>

#include "data/rows/QuestRows.h"
#include "model/PlayerRecords.h"
#include "ui/framework/ItemList.h"

namespace game {

class OfferEntryPrefabView;
class PassLevelCellPrefabView;
class RecyclingScrollView;

/// A season's reward pass: a track of levels with a free and a premium reward each, claimed as they come
/// due, and a shop of the pass's offers. The premium track opens with a purchase; a level can be bought for
/// an item.
class RewardPassPanel : public PanelOf<class RewardPassPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<RewardPassPanel>& type);

  static constexpr char kLevelCell[] = "PassLevelCell";
  static constexpr char kOfferCell[] = "OfferEntry";
  static constexpr int kPassEventKind = 14;
  static constexpr int kPremiumState = 16;
  /// The track glides to its target at this many units a second for each cell of the way.
  static constexpr float kScrollSpeedFactor = 200;

  /// What a level's entry says of one track.
  enum class Claim { NotYet = 0, Due = 2, Claimed = 3 };
  static Claim FreeClaim(int flags);
  static Claim PremiumClaim(int flags);

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override;
  std::vector<std::string> PreloadAssetPaths() override;

  void InitPanel() override;
  void OnInitPanel() override;
  void Initialise() override;
  void OnAssetsReady() override;
  void CloseSelf() override;

  void LoadRecord();
  void RefreshHeader();
  void FillTrack();
  void RefreshTrackCells();
  void BuildOfferList();
  void ShowOffers();
  void RefreshBadges();

  /// The level index that the track scrolled to; 0 before it found one.
  int ScrollTarget() const { return scrollTarget; }
  const std::vector<Shared<QuestDataRow>>& Offers() const { return offers; }

 private:
  const TimedEventRecord* Record() const;
  Shared<PassLevelRow> CurrentLevelRow() const;
  void FillLevelCell(PassLevelCellPrefabView& cell, const Shared<PassLevelRow>& row);
  void FillOfferCell(OfferEntryPrefabView& cell, const Shared<QuestDataRow>& offer);
  void OnCellFill(const EventArgs& args);
  void OnRewardClicked(GameObject& widget);
  void OnClaimAll();
  void OnBuyLevel();
  void OnUnlockPremium();
  void ShowTrackPage();
  void ShowShopPage();
  void GoToShopTab();
  void OpenPreview();
  void OnLevelBought(const ResponseEnvelope& answer);
  void OnRewardsClaimed(const ResponseEnvelope& answer);
  void OnOfferBought(const ResponseEnvelope& answer);
  void OnActivityChanged();
  void OnOffersChanged();
  RecyclingScrollView& Track();

  Shared<TimedEventRow> passRow;
  int scrollTarget = 0;
  std::vector<Shared<QuestDataRow>> offers;
  Ref<ItemList> tabList;
  Ref<ItemList::Entry> trackTab;
  Ref<ItemList::Entry> shopTab;
};

/// What the pass's two tracks hold at their best: two rows of items under a title each.
class PassPreviewPanel : public PanelOf<class PassPreviewPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<PassPreviewPanel>& type);

  static constexpr int kGroup = 1000;

  UiLayer Layer() const override { return UiLayer::Popup; }
  void Initialise() override;
  void OnAssetsReady() override { Refresh(); }
  void Refresh();
};

}  // namespace game
