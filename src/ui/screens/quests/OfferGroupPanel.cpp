/*
 * Shows one group of offers, a main one with its sub-offers, and a second panel with the details
 * of a single offer. Refresh chooses the group anew, fills the view and writes offer ids into the
 * value tags of the buttons and cells, and the click handlers read the id back from there.
 * Progress comes from the player's quest records, while names, targets and rewards come from the
 * tables. A claim's answer leads back to Refresh, so the panel may move on to another group or
 * close.
 */
#include "ui/screens/quests/OfferGroupPanel.h"

#include "base/Collections.h"
#include "base/Parse.h"
#include "core/FunctionNavigator.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "engine/ui/Image.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ReusedCells.h"
#include "views/OfferDetailPanelPrefabView.h"
#include "views/OfferGroupPanelPrefabView.h"
#include "views/OfferSubCellPrefabView.h"

namespace game {
namespace {

constexpr int kSubProgressText = 80369002;
constexpr int kProgressText = 80007011;
constexpr int kFinishedText = 80003105;
constexpr int kCloseText = 80110031;
constexpr int kGoText = 80103060;

// Null when the player has no record of the offer, which the callers show as no progress.
const QuestRecord* RecordOf(int offerId) { return PlayerDataCache::Instance()->quests.Find(offerId); }

int OfferIdOf(GameObject& object) { return GameBehaviour::GetValueTags(object).GetPrimaryInt(); }

}  // namespace

void OfferGroupPanel::Describe(TypeBuilder<OfferGroupPanel>& type) { type.Base<UIPanelBase>(); }

std::vector<std::string> OfferGroupPanel::PreloadAssetPaths() { return {kSubOfferCell}; }

void OfferGroupPanel::OnInitPanel() {
  AddResponseListener(RequestKind::ClaimQuestReward, {this, &OfferGroupPanel::OnOfferBought});
}

void OfferGroupPanel::Initialise() { BindClick(View().CloseButton(), &OfferGroupPanel::OnCloseClicked); }

// The part of the bar to fill, 0.75 for 3 of 4. A limit of 0 gives an empty bar instead of a
// division by zero. The result isn't capped at 1.
float OfferGroupPanel::Fill(int count, int limit) {
  return limit > 0 ? static_cast<float>(count) / static_cast<float>(limit) : 0;
}

void OfferGroupPanel::SelectGroup() {
  selectedGroup = nullptr;
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  for (const Shared<OfferGroupRow>& group : ConfigTables::GetTable<OfferGroupRow>()) {
    if (player.IsQuestOpenById(group->mainOfferId, QuestState::Claimed, /*checkRequirement=*/true)) continue;
    if (!selectedGroup || selectedGroup->sortOrder == 0 || group->sortOrder < selectedGroup->sortOrder)
      selectedGroup = group;
  }
  // Without a group the former main offer and sub-offers stay as they were. Refresh closes the
  // panel in that case, before it would use them.
  if (!selectedGroup) return;
  mainOffer = ConfigTables::GetRow<QuestDataRow>(selectedGroup->mainOfferId);
  subOffers.clear();
  for (const int id : TextListParser::ParseIntList(selectedGroup->subOfferIds)) {
    // An id without a row is dropped, so the list may be shorter than the one in the table.
    if (const Shared<QuestDataRow> offer = ConfigTables::Store().TryGetRowAs<QuestDataRow>(id))
      subOffers.push_back(offer);
  }
}

void OfferGroupPanel::Refresh() {
  SelectGroup();
  if (!selectedGroup) return CloseSelf();
  UiUtil::LoadSpriteInto(View().Banner()->GetImage(), selectedGroup->bannerSprite);
  UiUtil::SetText(View().Title()->GetText(), selectedGroup->GetNameText());

  const QuestRecord* main = RecordOf(selectedGroup->mainOfferId);
  // One of the two buttons shows at a time: buy when the main offer's target is reached, details
  // otherwise, also when there is no record.
  const bool ready = main && main->state == QuestState::Reached;
  View().BuyButton()->SetActive(ready);
  View().DetailsButton()->SetActive(!ready);
  // Both buttons get the id, since either may be the one pressed and the handlers know the offer
  // only by this tag.
  for (const Ref<ViewNode>& button : {View().BuyButton(), View().DetailsButton()})
    GetValueTags(*button->GetGameObject()).SetPrimaryInt(selectedGroup->mainOfferId);
  if (ready) BindClick(View().BuyButton(), &OfferGroupPanel::OnBuyClicked);
  BindClick(View().DetailsButton(), &OfferGroupPanel::OnDetailsClicked);

  FillCells<OfferSubCellPrefabView>(*View().SubOffers()->GetTransform(), kSubOfferCell, subOffers,
                                    [this](auto& cell, const auto& offer) { FillSubOfferCell(cell, offer); });
}

void OfferGroupPanel::FillSubOfferCell(OfferSubCellPrefabView& cell, const Shared<QuestDataRow>& offer) {
  GameObject& root = cell.GetGameObject();
  GetValueTags(root).SetPrimaryInt(offer->id);
  const auto rewards = TextListParser::ParseIntPairs(offer->rewards);
  if (!rewards.empty()) {
    // The cell has room for one reward, so only the first pair is shown. The detail panel lists
    // them all.
    const auto& [itemId, count] = *rewards.begin();
    GetItemCell(cell.RewardSlot()->GetGameObject(), itemId, count);
    const Shared<ConfigRow> item = GameRoot::GetRowById(itemId);
    const std::string itemName = item ? item->GetNameText() : "";
    UiUtil::SetText(cell.ItemName()->GetText(), itemName);
    UiUtil::SetText(cell.ItemNameShadow()->GetText(), itemName);
  }
  UiUtil::SetText(cell.OfferName()->GetText(), offer->GetNameText());
  UiUtil::SetText(cell.OfferNameShadow()->GetText(), offer->GetNameText());

  const QuestRecord* record = RecordOf(offer->id);
  const Ref<Image> fill = cell.ProgressFill()->GetImage();
  cell.ReadyMarker()->SetActive(record && record->state == QuestState::Reached);
  cell.FinishedMarker()->SetActive(record && record->state == QuestState::Claimed);
  // Bound for all states first; the branch for a reached offer takes it away again below.
  ClickListener& rootClick = BindClick(root, &OfferGroupPanel::OnDetailsClicked);
  if (!record) {
    fill->SetFillAmount(0);
  } else if (record->state == QuestState::Reached) {
    fill->SetFillAmount(1);
    // The marker is an object of its own, so it needs its own tag: OnBuyClicked reads the id from
    // the object pressed, not from the cell around it.
    GetValueTags(*cell.ReadyMarker()->GetGameObject()).SetPrimaryInt(offer->id);
    BindClick(cell.ReadyMarker(), &OfferGroupPanel::OnBuyClicked);
    // A reached offer is claimed through its marker, so a press on the rest of the cell no longer
    // opens the details.
    rootClick.onClick = {};
  } else if (record->state != QuestState::Claimed) {
    fill->SetFillAmount(Fill(record->progress, offer->targetCount));
  }
  UiUtil::SetTextById(cell.Progress()->GetText(), kSubProgressText,
                      {record ? record->progress : 0, offer->targetCount});
}

void OfferGroupPanel::OnBuyClicked(GameObject& object) {
  const int id = OfferIdOf(object);
  const QuestRecord* record = RecordOf(id);
  // The record is looked up again at the press, because the state may have changed since the
  // button was drawn. Nothing is sent unless the offer is still at Reached.
  if (record && record->state == QuestState::Reached) PlayerRequests::Request48(id);
}

void OfferGroupPanel::OnDetailsClicked(GameObject& object) {
  // The panel's argument travels as text, and ApplyArgument turns it back into a number. The
  // action keeps its own copy of the string.
  const std::string id = std::to_string(OfferIdOf(object));
  UIPanelManager::OpenPanel(PanelKey::OfferDetail,
                            ValuesOnly([id](UIPanel& panel) { panel.ApplyArgument(id); }));
}

// Listeners of the event are told before this panel redraws itself, and Refresh comes last because
// it may close the panel.
void OfferGroupPanel::OnOfferBought(const ResponseEnvelope& answer) {
  GameRoot::QueueAnswerPopups(answer);
  DispatchEvent(EventName::OfferGroupChangedEvent);
  Refresh();
}

// The detail

void OfferDetailPanel::Describe(TypeBuilder<OfferDetailPanel>& type) { type.Base<UIPanelBase>(); }

// Text that isn't a number and an id without a row both leave the offer null and log a warning.
// The argument may arrive before the view is ready, and then only the offer is stored.
void OfferDetailPanel::ApplyArgument(std::string_view argument) {
  const std::optional<int> id = TryParseInt(argument);
  offer = id ? ConfigTables::Store().TryGetRowAs<QuestDataRow>(*id) : nullptr;
  if (!offer) Log::Warning("{}: there is no offer {}", PanelKey::OfferDetail, argument);
  if (IsReady()) Refresh();
}

void OfferDetailPanel::Initialise() { BindClick(View().CloseButton(), &OfferDetailPanel::OnCloseClicked); }

void OfferDetailPanel::Refresh() {
  if (!offer) return;
  UiUtil::SetText(View().Title()->GetText(), offer->GetNameText());
  UiUtil::SetText(View().Description()->GetText(), offer->GetDescText());
  const QuestRecord* record = RecordOf(offer->id);
  const bool done = record && record->state != QuestState::Open;
  // Once the record has left the Open state the target itself is shown, whatever the progress
  // says: 12 of 10 reads as 10 of 10. An open offer shows its own progress, and one without a
  // record shows 0.
  const int shown = done ? offer->targetCount : record ? record->progress : 0;
  UiUtil::SetTextById(View().ProgressLabel()->GetText(), kProgressText, {shown, offer->targetCount});

  const Ref<ViewNode> button = View().ActionButton();
  const bool finished = record && record->state == QuestState::Claimed;
  SetEnabledLook(button->GetGameObject(), !finished, /*includeChildren=*/true);
  if (finished) {
    UiUtil::SetTextById(View().ActionLabel()->GetText(), kFinishedText);
    // The button of a claimed offer stays visible but greyed, and its action is empty.
    BindClick(button, [] {});
  } else if (offer->link.empty()) {
    UiUtil::SetTextById(View().ActionLabel()->GetText(), kCloseText);
    BindClick(button, &OfferDetailPanel::OnCloseClicked);
  } else {
    UiUtil::SetTextById(View().ActionLabel()->GetText(), kGoText);
    BindClick(button, &OfferDetailPanel::OnLinkClicked);
  }
  FillItemCells(*View().Rewards()->GetTransform(), TextListParser::ParseIntPairs(offer->rewards));
}

void OfferDetailPanel::OnLinkClicked() {
  // Closing all panels is handed over as a callback, so the navigator decides when it runs and
  // this method doesn't close anything itself.
  Root().GetFunctionNavigator().FollowLink(offer->link, [] { UIPanelManager::CloseAllPanels(); }, this);
}

}  // namespace game
