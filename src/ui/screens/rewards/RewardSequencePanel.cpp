/*
 * Runs the ceremony for a set of rewards: an opening card chosen by the best of them, then one
 * reveal at a time, then the popup queue. Setup stores the rewards, OnShowBegin starts the card,
 * and MakeWaitRoutine calls RevealNext when the card is done. RevealNext also serves the next and
 * skip buttons; it lets FindNext place `nextIndex` and passes that reward to one of two widgets.
 * The next button is hidden during a notable reveal and returns with RevealFinishedEvent.
 */
#include "ui/screens/rewards/RewardSequencePanel.h"

#include "base/Describe.h"
#include "base/Format.h"
#include "data/rows/ConfigRow.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/screens/rewards/LevelledItemReveal.h"
#include "ui/screens/rewards/RewardRevealCard.h"
#include "ui/screens/rewards/RewardStaging.h"
#include "views/RewardSequencePanelPrefabView.h"

namespace game {
namespace {

constexpr char kCardPrefab[] = "RewardRevealCard";
constexpr char kLevelledPrefab[] = "LevelledItemReveal";

constexpr int kStartSound = 86001005;
constexpr int kDefaultRevealSound = 86001006;

// The card that opens the ceremony hints at the best reward.
constexpr int kNoCard = -1;
constexpr int kPlainCard = 0;
constexpr int kTopGradeCard = 1;
constexpr int kEquipmentCard = 2;
constexpr int kCardCount = 3;
constexpr int kTopGrade = 5;

int ChooseCard(const std::vector<NoticeRecord>& rewards) {
  int card = kPlainCard;
  for (const NoticeRecord& reward : rewards) {
    const Shared<ConfigRow> row = GameRoot::GetRowById(reward.id);
    if (!row) continue;
    // Equipment outranks everything, so the search can stop here. A top grade must look on,
    // because equipment may follow: qualities 3 and 5 give card 1, but with equipment after them
    // card 2.
    if (IsEquipment(*row)) return kEquipmentCard;
    if (row->quality >= kTopGrade) card = kTopGradeCard;
  }
  return card;
}

// These are the rewards that a skip still stops at, and that hide the next button while they are
// revealed.
bool IsNotable(const ConfigRow& row) { return IsEquipment(row) || HasRevealEffect(row); }

}  // namespace

void RewardSequencePanel::Describe(TypeBuilder<RewardSequencePanel>& type) {
  type.Base<UIPanelBase>()
      .Method("EndSequence", &RewardSequencePanel::EndSequence)
      .Method("ShowNextOnCard", &RewardSequencePanel::ShowNextOnCard)
      .Method("ShowNextOnLevelledReveal", &RewardSequencePanel::ShowNextOnLevelledReveal);
}

void RewardSequencePanel::Setup(const ResponseEnvelope& answer) {
  // Finish still sends its events, so an opener that waits for the end is told.
  if (answer.message.notices.empty()) return Finish();
  rewards = answer.message.notices;
  cardIndex = ChooseCard(rewards);
}

std::vector<std::string> RewardSequencePanel::PreloadAssetPaths() { return {kCardPrefab, kLevelledPrefab}; }

void RewardSequencePanel::Initialise() {
  // Comes before the buttons are bound, because RevealNext uses both widgets without a test.
  CreateWidgets();
  AddEventListener(EventName::RevealFinishedEvent, {this, &RewardSequencePanel::OnRevealFinished});
  BindClick(View().NextButton(), &RewardSequencePanel::RevealNext, /*scaleOnPress=*/false);
  BindClick(View().SkipButton(), &RewardSequencePanel::OnSkipClicked);
  ShowOnlyCard(kNoCard);
}

void RewardSequencePanel::CreateWidgets() {
  revealCard = InstantiateUnder(kCardPrefab, View().CardHolder()->GetTransform())
                   ->GetOrAddComponent<RewardRevealCard>();
  revealCard->Hide();
  levelledReveal = InstantiateUnder(kLevelledPrefab, View().LevelledHolder()->GetTransform())
                       ->GetOrAddComponent<LevelledItemReveal>();
  levelledReveal->Hide();
}

void RewardSequencePanel::OnShowBegin() {
  UIPanelBase::OnShowBegin();
  if (!rewards.empty()) StartSequence();
}

// The node names count from 1, so index 0 is "Card1".
Ref<ViewNode> RewardSequencePanel::Card(int index) { return View().GetNode(Format("Card{0}", index + 1)); }

void RewardSequencePanel::ShowOnlyCard(int index) {
  for (int card = 0; card < kCardCount; ++card) Card(card)->SetActive(card == index);
}

void RewardSequencePanel::StartSequence() {
  ShowOnlyCard(cardIndex);
  PlayOnce(Card(cardIndex), AnimationName::Intro);
  // The wait is read from the animation itself, so a longer or shorter one needs no change here.
  const float seconds = Card(cardIndex)
                            ->GetComponent<SkeletonGraphic>()
                            ->State()
                            ->Data()
                            .FindAnimation(AnimationName::Intro)
                            ->duration;
  PlaySound(kStartSound);
  // Finish sends the same event with true to undo this.
  DispatchEvent(EventName::TopBarBackAreaShownEvent, {false});
  StartTrackedCoroutine(MakeWaitRoutine(seconds));
}

Routine RewardSequencePanel::MakeWaitRoutine(float seconds) {
  co_await WaitForSeconds(seconds);
  // An early skip stops this routine through RevealNext, so the index is not set back in the
  // middle of the reveals.
  nextIndex = 0;
  View().NextButton()->SetActive(true);
  RevealNext();
}

Shared<ConfigRow> RewardSequencePanel::FindNext() {
  for (; nextIndex < Count(rewards); ++nextIndex) {
    const Shared<ConfigRow> row = GameRoot::GetRowById(rewards[nextIndex].id);
    // Returns without stepping past the reward. In skip mode, with two plain rewards before an
    // equipment, the index stops at 2; the ShowNext method then reads entry 2 and leaves 3 for the
    // next search.
    if (row && (!skipMode || IsNotable(*row))) return row;
  }
  return nullptr;
}

void RewardSequencePanel::RevealNext() {
  if (revealCard->IsBusy() || levelledReveal->IsBusy()) return;
  StopAllCoroutines();
  // A skip can come while the opening card still turns.
  ShowOnlyCard(kNoCard);
  revealCard->Hide();
  levelledReveal->Hide();

  const Shared<ConfigRow> row = FindNext();
  // A plain reveal keeps the button, so a click can cut it short. A notable one has to play to its
  // end.
  if (!row || IsNotable(*row)) View().NextButton()->SetActive(false);
  if (!row) return EndSequence();
  IsEquipment(*row) ? ShowNextOnLevelledReveal() : ShowNextOnCard();
  PlaySound(row->param4 != 0 ? row->param4 : kDefaultRevealSound);
}

void RewardSequencePanel::ShowNextOnCard() { revealCard->Setup(At(rewards, nextIndex++).id); }

void RewardSequencePanel::ShowNextOnLevelledReveal() { levelledReveal->Show(At(rewards, nextIndex++).id); }

void RewardSequencePanel::OnSkipClicked() {
  View().SkipButton()->SetActive(false);
  // Set even when RevealNext returns at once because a widget is busy. The running reveal then
  // finishes, and the skip takes effect at the next click.
  skipMode = true;
  RevealNext();
}

void RewardSequencePanel::OnRevealFinished() { View().NextButton()->SetActive(true); }

void RewardSequencePanel::EndSequence() {
  skipMode = false;
  View().SkipButton()->SetActive(true);
  // The whole list is queued, including rewards that a skip passed over.
  GameRoot::QueuePopups(rewards);
  Finish();
}

void RewardSequencePanel::Finish() {
  DispatchEvent(EventName::TopBarBackAreaShownEvent, {true});
  DispatchEvent(EventName::RewardSequenceFinishedEvent);
  // Closing comes last, after both events have been sent.
  CloseSelf();
}

}  // namespace game
