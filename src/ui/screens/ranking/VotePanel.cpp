/*
 * Lets the player pick a candidate and vote, either with a daily vote or with a number of tickets.
 * Both ways share selectedId, where 0 means that nobody is picked. The answers to the count
 * request and to both kinds of vote carry the counts, which replace the old ones before the list
 * is sorted and drawn again. Drawing waits until the counts have come and the panel is shown, in
 * whichever order that happens. Cells carry their candidate's id as a tag, from which the click
 * handlers read it.
 */
#include "ui/screens/ranking/VotePanel.h"

#include "base/Collections.h"
#include "base/Format.h"
#include "core/ConstantId.h"
#include "core/ObjectValueTags.h"
#include "core/PanelKey.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerProfile.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/framework/ReusedCells.h"
#include "ui/screens/roster/ProfilePanels.h"
#include "views/VoteCandidateCellPrefabView.h"
#include "views/VotePanelPrefabView.h"

namespace game {
namespace {

constexpr char kCellPrefab[] = "VoteCandidateCell";
constexpr char kBackdrop[] = "BackdropValley";
/// The shop tab of the ballots.
constexpr char kShopArgument[] = "4";
// Stands for a candidate without any count, as opposed to one whose count is 0.
constexpr char kNoCount[] = "-";
constexpr char kVotesLeftFormat[] = "{0} / {1}";

constexpr int kTitleText = 80434002;
constexpr int kCandidateText = 80434000;
constexpr int kFeatureClosedText = 80003031;
constexpr int kOtherVoterText = 80434006;
constexpr int kNoCandidateText = 80434007;
constexpr int kNoVotesLeftText = 80434008;
constexpr int kConfirmVoteText = 80434102;
constexpr int kNoTicketsText = 80434100;
constexpr int kVotedText = 80127036;
/// The key of a candidate's second count is this many times its id.
constexpr int kSecondCountFactor = 10;

}  // namespace

// The ranking's cells use this too. Cells are filled again for other candidates, so the object is
// also switched back on when there is a name.
void ShowPicture(Ref<Image> image, const std::string& name) {
  // Not every profile has the pictures of the vote.
  image->GetGameObject().SetActive(!name.empty());
  if (!name.empty()) UiUtil::LoadSpriteInto(image, name);
}

void VotePanel::Describe(TypeBuilder<VotePanel>& type) { type.Base<UIPanelBase>(); }

int VotePanel::HeaderMode() const { return kTitleText; }

std::string VotePanel::BackdropSpriteName() const { return kBackdrop; }

std::vector<std::string> VotePanel::PreloadAssetPaths() { return {kCellPrefab}; }

// Asks for the counts right at the start, without waiting for the panel to be shown; RefreshList
// copes with the answer coming before or after that.
void VotePanel::InitPanel() {
  UIPanelBase::InitPanel();
  PlayerRequests::Request134();
}

void VotePanel::RequestCounts() { PlayerRequests::Request134(); }

void VotePanel::OnInitPanel() {
  AddResponseListener(RequestKind::GetVoteCounts, {this, &VotePanel::OnCountsAnswer});
  AddResponseListener(RequestKind::CastDailyVote, {this, &VotePanel::OnDailyVoteAnswer});
  AddResponseListener(RequestKind::CastTicketVote, {this, &VotePanel::OnTicketVoteAnswer});
}

void VotePanel::Initialise() {
  BindClick(View().RankingButton(), &VotePanel::OpenRanking);
  BindClick(View().VoteButton(), &VotePanel::Vote);
  BindClick(View().TicketButton(), &VotePanel::OpenTicketPopup);
  BindClick(View().MinusButton(), &VotePanel::DecreaseQuantity);
  BindClick(View().PlusButton(), &VotePanel::IncreaseQuantity);
  BindClick(View().SendButton(), &VotePanel::SendTicketVote);
  BindClick(View().PopupCloseButton(), &VotePanel::CloseTicketPopup);
  BindClick(View().ShopButton(), &VotePanel::OpenShop);
  // The popup and its plus and minus buttons work through this pointer, so it has to be set before
  // any of them is used.
  slider = View().QuantitySlider()->GetComponent<Slider>();
  slider->onValueChanged += {this, &VotePanel::OnSliderChanged};
  ShowOwnedTickets();
  ShowVotesLeft();
}

void VotePanel::OnShowBegin() {
  UIPanelBase::OnShowBegin();
  viewReady = true;
  RefreshList();
}

void VotePanel::CloseSelf() { UIPanelManager::OpenPanel(PanelKey::Hub, {}, this); }

void VotePanel::RefreshList() {
  // Called both when the panel is shown and when counts arrive; the later of the two gets past
  // this line and draws the list.
  if (!dataReady || !viewReady) return;
  // Equal counts keep the order of the ids, which a stable sort by id first gives.
  const auto byId =
      OrderBy(ConfigTables::GetTable<ProfileRow>(), [](const Shared<ProfileRow>& row) { return row->id; });
  // With counts of 5 for id 7, 5 for id 3 and 9 for id 4, the order becomes 4, 3, 7.
  const auto candidates =
      OrderByDescending(byId, [this](const Shared<ProfileRow>& row) { return counts.GetOr(row->id); });
  Transform& list = *View().Candidates()->GetTransform();
  int index = 0;
  for (const Shared<ProfileRow>& candidate : candidates) {
    // Children already there are refilled in place, and a new cell is made only past the last one.
    // A refresh after a vote thus creates none as long as the table has as many rows as before.
    const Ref<GameObject> cell = index < list.ChildCount() ? Ref(list.GetChild(index).GetGameObject())
                                                           : InstantiateUnder(kCellPrefab, list);
    if (!cell) return;
    FillCell(cell->GetOrAddComponent<VoteCandidateCellPrefabView>(), candidate);
    ++index;
  }
}

void VotePanel::FillCell(VoteCandidateCellPrefabView& cell, const Shared<ProfileRow>& candidate) {
  GameObject& root = cell.GetGameObject();
  // The click handlers receive only the clicked object, so the id is put on the root for
  // SelectCandidate and on the button for OpenDetail.
  root.GetOrAddComponent<ObjectValueTags>().SetPrimaryInt(candidate->id);
  cell.DetailButton()->GetGameObject()->GetOrAddComponent<ObjectValueTags>().SetPrimaryInt(candidate->id);
  ShowPicture(cell.Picture()->GetImage(), candidate->secondPicture);
  UiUtil::SetTextById(cell.Title()->GetText(), kCandidateText,
                      {candidate->GetTitleText(), candidate->GetNameText()});
  const int* count = counts.Find(candidate->id);
  UiUtil::SetText(cell.Count()->GetText(), count ? std::to_string(*count) : kNoCount);
  cell.SelectionMark()->SetActive(selectedId == candidate->id);
  // Both counts lie in one map: candidate 12 has its first under 12 and its second under 120. No
  // profile's id may therefore be ten times another's. Without a second count its part of the cell
  // is hidden.
  const int* second = counts.Find(kSecondCountFactor * candidate->id);
  cell.SecondCount()->SetActive(second != nullptr);
  if (second) UiUtil::SetText(cell.SecondCountLabel()->GetText(), std::to_string(*second));
  BindClick(root, &VotePanel::SelectCandidate);
  BindClick(cell.DetailButton(), &VotePanel::OpenDetail);
}

// Moves the mark by comparing each cell's tag with the new id, so the list need not be sorted and
// filled again. A second click on the same candidate leaves it selected.
void VotePanel::SelectCandidate(GameObject& cell) {
  const int id = cell.GetOrAddComponent<ObjectValueTags>().GetPrimaryInt();
  if (id == selectedId) return;
  selectedId = id;
  Transform& list = *View().Candidates()->GetTransform();
  for (int index = 0; index < list.ChildCount(); ++index) {
    GameObject& child = list.GetChild(index).GetGameObject();
    child.GetOrAddComponent<VoteCandidateCellPrefabView>().SelectionMark()->SetActive(
        child.GetOrAddComponent<ObjectValueTags>().GetPrimaryInt() == selectedId);
  }
}

void VotePanel::OpenDetail(GameObject& button) {
  const int id = button.GetOrAddComponent<ObjectValueTags>().GetPrimaryInt();
  UIPanelManager::Open(Calling(&CharacterProfilePanel::Setup, id), InsteadOf::Panel(this));
}

void VotePanel::OpenRanking() {
  UIPanelManager::OpenPanel(PanelKey::Ranking, {}, nullptr, /*closeAll=*/true);
}

void VotePanel::OpenShop() {
  if (!CheckFeature()) return;
  UIPanelManager::OpenPanel(PanelKey::Shop,
                            ValuesOnly([](UIPanel& shop) { shop.ApplyArgument(kShopArgument); }), nullptr,
                            /*closeAll=*/true);
}

// Shows the message itself when the feature is closed, so callers only have to return.
bool VotePanel::CheckFeature() {
  if (GameRoot::IsFeatureOpen(ConstantId::VotingRule)) return true;
  ShowMessage(kFeatureClosedText);
  return false;
}

std::string VotePanel::PlayerIdentity() { return PlayerDataCache::Instance()->profile->playerId; }

int VotePanel::TicketsHeld() { return PlayerDataCache::Instance()->GetOwnedCount(ItemId::VoteTicket); }

// Goes through the reasons not to vote in turn and shows the first that applies. The question
// before voting is asked until it has been confirmed once; after that the request is sent straight
// away.
void VotePanel::Vote() {
  if (!CheckFeature()) return;
  const std::string identity = PlayerIdentity();
  // The player's own id is the default, so this passes while no voter has been stored. Once
  // OnDailyVoteAnswer has stored one, a player with another id is turned away.
  if (PlayerPrefs::GetString(VoterKey, identity) != identity) return ShowMessage(kOtherVoterText);
  if (selectedId == 0) return ShowMessage(kNoCandidateText);
  if (PlayerDataCache::Instance()->counterValue34 <= 0) return ShowMessage(kNoVotesLeftText);
  if (PlayerPrefs::GetInt(ConfirmedKey) == 1) return PlayerRequests::Request133(selectedId);
  ShowMessage(kConfirmVoteText, kDefaultLabel, {this, &VotePanel::OnVoteConfirmed}, kDefaultLabel);
}

// Saves the flag so that Vote does not ask again, then sends the vote that the question held back.
void VotePanel::OnVoteConfirmed() {
  PlayerPrefs::SetInt(ConfirmedKey, 1);
  PlayerPrefs::Save();
  PlayerRequests::Request133(selectedId);
}

void VotePanel::OpenTicketPopup() {
  if (!CheckFeature()) return;
  if (selectedId == 0) return ShowMessage(kNoCandidateText);
  const int held = TicketsHeld();
  // Without a ticket, the message leads to the shop on confirmation. The return also keeps the
  // slider's range valid below, where a maximum of 0 would lie under the minimum of 1.
  if (held < 1)
    return ShowMessage(kNoTicketsText, kDefaultLabel, {this, &VotePanel::OpenShop}, kDefaultLabel);

  View().TicketPopup()->SetActive(true);
  quantity = 1;
  GetItemCell(View().TicketItem()->GetGameObject(), ItemId::VoteTicket);
  UiUtil::SetText(View().TicketName()->GetText(), GameRoot::GetRowById(ItemId::VoteTicket)->GetNameText());
  slider->SetValueWithoutNotify(0);
  UiUtil::SetText(View().OwnedInPopup()->GetText(), std::to_string(held));
  ShowQuantity();
  slider->SetMinValue(1);
  slider->SetMaxValue(static_cast<float>(held));
}

void VotePanel::IncreaseQuantity() {
  // The number held is read afresh on each click. With 3 tickets, a quantity of 3 stays as it is.
  if (quantity >= TicketsHeld()) return;
  ++quantity;
  // The slider follows without notifying, so OnSliderChanged is not run for a change that was made
  // here.
  slider->SetValueWithoutNotify(static_cast<float>(quantity));
  ShowQuantity();
}

void VotePanel::DecreaseQuantity() {
  if (quantity <= 1) return;
  --quantity;
  slider->SetValueWithoutNotify(static_cast<float>(quantity));
  ShowQuantity();
}

void VotePanel::OnSliderChanged(float value) {
  // Rounds to the nearest whole ticket, where a bare cast would cut 2.9 down to 2.
  quantity = static_cast<int>(std::nearbyint(value));
  ShowQuantity();
}

// Only sends the request; OnTicketVoteAnswer closes the popup when the vote has been answered.
void VotePanel::SendTicketVote() { PlayerRequests::Request135(selectedId, quantity); }

void VotePanel::CloseTicketPopup() { View().TicketPopup()->SetActive(false); }

// Replaces the whole map, so a candidate missing from the new answer has no count any more.
// Callers refresh the list afterwards.
void VotePanel::TakeCounts(const ResponseEnvelope& answer) {
  counts = answer.message.values;
  dataReady = true;
}

void VotePanel::OnCountsAnswer(const ResponseEnvelope& answer) {
  TakeCounts(answer);
  RefreshList();
}

void VotePanel::OnDailyVoteAnswer(const ResponseEnvelope& answer) {
  // The voter is stored when the vote is answered, not when it is sent, so a request without an
  // answer does not bind later votes to this player.
  PlayerPrefs::SetString(VoterKey, PlayerIdentity());
  ShowHint(kVotedText);
  TakeCounts(answer);
  PlayCandidateSound();
  ShowVotesLeft();
  RefreshList();
}

// Differs from the daily vote in what it uses up: the popup closes and the tickets held are shown
// again, while the votes left stay as they are.
void VotePanel::OnTicketVoteAnswer(const ResponseEnvelope& answer) {
  ShowHint(kVotedText);
  TakeCounts(answer);
  CloseTicketPopup();
  PlayCandidateSound();
  ShowOwnedTickets();
  RefreshList();
}

// Goes by the candidate selected when the answer arrives. A missing profile, or a sound id of 0 or
// less, plays nothing.
void VotePanel::PlayCandidateSound() const {
  const Shared<ProfileRow> candidate = ConfigTables::GetRow<ProfileRow>(selectedId);
  if (candidate && candidate->voteSoundId > 0) PlaySound(candidate->voteSoundId);
}

void VotePanel::ShowOwnedTickets() {
  UiUtil::SetText(View().OwnedTickets()->GetText(), std::to_string(TicketsHeld()));
}

// Shows what is left against the daily allowance: 2 left of 3 reads "2 / 3".
void VotePanel::ShowVotesLeft() {
  UiUtil::SetText(View().VotesLeft()->GetText(),
                  Format(kVotesLeftFormat, PlayerDataCache::Instance()->counterValue34,
                         ConfigTables::GetConstant(ConstantId::VotesPerDay)));
}

void VotePanel::ShowQuantity() {
  UiUtil::SetText(View().QuantityLabel()->GetText(), std::to_string(quantity));
}

}  // namespace game
