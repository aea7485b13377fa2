#pragma once

#include <string>
#include <vector>

#include "data/rows/QuestRows.h"
#include "ui/framework/Panel.h"

namespace game {

class OfferSubCellPrefabView;

/// A group of offers: its main offer, taken when it is ready and else shown in detail, and the offers that
/// lead up to it, each with its progress. The group is the first open one by order; once every group's main
/// offer is finished, the panel closes.
class OfferGroupPanel : public PanelOf<class OfferGroupPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<OfferGroupPanel>& type);

  static constexpr char kSubOfferCell[] = "OfferSubCell";

  std::vector<std::string> PreloadAssetPaths() override;
  void OnInitPanel() override;
  void Initialise() override;
  void OnAssetsReady() override { Refresh(); }

  void SelectGroup();
  void Refresh();

  /// Null when no group is open.
  const Shared<OfferGroupRow>& SelectedGroup() const { return selectedGroup; }
  /// The share of a sub-offer's target that its count has reached; 0 without a target.
  static float Fill(int count, int limit);

 private:
  void FillSubOfferCell(OfferSubCellPrefabView& cell, const Shared<QuestDataRow>& offer);
  void OnBuyClicked(GameObject& object);
  void OnDetailsClicked(GameObject& object);
  void OnOfferBought(const ResponseEnvelope& answer);

  Shared<OfferGroupRow> selectedGroup;
  std::vector<Shared<QuestDataRow>> subOffers;
  Shared<QuestDataRow> mainOffer;
};

/// One offer: what it asks, how far the player has come and what it gives, with one button that closes the
/// panel, leads to where the offer is done, or is greyed when the offer is finished.
class OfferDetailPanel : public PanelOf<class OfferDetailPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<OfferDetailPanel>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  /// The offer's id as text.
  void ApplyArgument(std::string_view argument) override;
  void Initialise() override;
  void OnAssetsReady() override { Refresh(); }
  void Refresh();

  const Shared<QuestDataRow>& Offer() const { return offer; }

 private:
  void OnLinkClicked();

  Shared<QuestDataRow> offer;
};

}  // namespace game
