/*
 * Gives the result screens their closing buttons. On waking, a banner reads the stage just played
 * and binds its buttons to the ways out. To fight again, it sends a message to its own object,
 * where a BattleLaunchCoordinator has been added; to leave, it sends CloseMessage to its parent,
 * the result screen. What the receiver needs to know travels through the UI state, in
 * selectedEntryId or returnPanelKey, so that must be written before the message is sent.
 */
#include "ui/screens/results/ResultBanners.h"

#include "base/Collections.h"
#include "core/EventName.h"
#include "core/MessageName.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/screens/battle/BattleLaunchCoordinator.h"
#include "ui/screens/results/BattleResultPanel.h"
#include "views/SpecialBannerPrefabView.h"
#include "views/StandardBannerPrefabView.h"

namespace game {
namespace {

constexpr int kHubText = 80410026;
constexpr int kStrongholdText = 80410027;
constexpr int kChallengeText = 80410028;
constexpr int kFieldText = 80432115;
constexpr int kTrialText = 80380217;
constexpr int kEventText = 80380069;

void CloseHost(const Component& banner) {
  // The banner has to sit directly under the screen's object for this to arrive. The `true`
  // becomes the `reopen` of LeaveResult.
  banner.GetTransform().Parent()->GetGameObject().SendMessage(MessageName::CloseMessage, true);
}

void CloseHostFor(const Component& banner, std::string_view returnPanelKey) {
  // Set first, because the screen reads the key while it leaves.
  GameBehaviour::GetUiState().returnPanelKey = returnPanelKey;
  CloseHost(banner);
}

}  // namespace

void StandardResultBanner::Awake() {
  playedStage = GetPlayedStage();
  // GoNext dereferences this result and relies on its button being hidden when no stage was found.
  nextStage = FirstOrDefault(ConfigTables::GetTable<StageConfigRow>(),
                             [this](const auto& candidate) { return IsNextStage(*candidate); });
  AddEventListener(EventName::RetryStageEvent, {this, &StandardResultBanner::Retry});
  GetGameObject().AddComponent<BattleLaunchCoordinator>();

  View().RetryButton()->SetActive(CanRetry());
  View().RetryUnavailable()->SetActive(!CanRetry());
  View().NextStageButton()->SetActive(nextStage != nullptr);
  View().NoNextStage()->SetActive(nextStage == nullptr);

  BindClick(View().HubButton(), &StandardResultBanner::BackToHub);
  BindClick(View().BackButton(), &StandardResultBanner::Back);
  BindClick(View().RetryButton(), &StandardResultBanner::Retry);
  BindClick(View().NextStageButton(), &StandardResultBanner::GoNext);
}

bool StandardResultBanner::CanRetry() {
  const auto chapter = ConfigTables::GetRow<StageGroupRow>(playedStage->groupId);
  // A NoRetry chapter refuses another try only after a victory, when the banner sits under a
  // BattleResultPanel. After a defeat the stage can be tried again.
  const bool wonOnlyOnce = chapter && chapter->groupKind == StageGroupKind::NoRetry;
  return !wonOnlyOnce || !GetComponentInParent<BattleResultPanel>();
}

bool StandardResultBanner::IsNextStage(const StageConfigRow& candidate) const {
  // The link runs backwards: after stage 11 comes the stage of the same group whose
  // previousStageId is 11, provided that HasEntry accepts it.
  return candidate.groupId == playedStage->groupId && candidate.previousStageId == playedStage->id &&
         HasEntry(candidate.id);
}

void StandardResultBanner::Back() { CloseHost(*this); }

void StandardResultBanner::BackToHub() { CloseHostFor(*this, PanelKey::Hub); }

void StandardResultBanner::GoNext() { StartStage(nextStage->id); }

void StandardResultBanner::Retry() { StartStage(playedStage->id); }

void StandardResultBanner::StartStage(int stageId) {
  // The message carries no stage id, so the selection has to change before it is sent.
  GetUiState().selectedEntryId = stageId;
  GetGameObject().SendMessage(MessageName::StartBattleMessage);
}

void SpecialResultBanner::Awake() {
  const Choice hub{&SpecialResultBanner::BackToHub, kHubText};
  switch (GetPlayedStage()->resultMode) {
    case ResultMode::Run: return Offer(hub, {&SpecialResultBanner::BackToField, kFieldText});
    case ResultMode::Trial: return Offer(hub, {&SpecialResultBanner::CloseSelf, kTrialText});
    case ResultMode::Event: return Offer(hub, {&SpecialResultBanner::CloseSelf, kEventText});
    // League battles end up here. This is the one branch that can start another battle, and so the
    // one that adds the coordinator.
    default:
      GetGameObject().AddComponent<BattleLaunchCoordinator>();
      return Offer({&SpecialResultBanner::RequestSelection, kStrongholdText},
                   {&SpecialResultBanner::ChallengeAgain, kChallengeText});
  }
}

void SpecialResultBanner::Offer(Choice first, Choice second) {
  BindClick(View().FirstButton(), first.action);
  BindClick(View().SecondButton(), second.action);
  UiUtil::SetTextById(View().FirstButtonText()->GetText(), first.textId);
  UiUtil::SetTextById(View().SecondButtonText()->GetText(), second.textId);
}

void SpecialResultBanner::BackToHub() { CloseHostFor(*this, PanelKey::Hub); }

void SpecialResultBanner::BackToField() { CloseHostFor(*this, PanelKey::FieldScreen); }

// No key is set here, so the return follows a key or callback that is already waiting, or else the
// group of the stage.
void SpecialResultBanner::CloseSelf() { CloseHost(*this); }

void SpecialResultBanner::ChallengeAgain() { GetGameObject().SendMessage(MessageName::ChallengeMessage); }

void SpecialResultBanner::RequestSelection() {
  // The listener is in place before the request goes out, and the answer removes it again. The
  // screen stays open until then.
  AddResponseListener(RequestKind::GetStronghold, {this, &SpecialResultBanner::OnSelectionAnswer});
  PlayerRequests::Request69(PlayerDataCache::Instance()->profile->playerId);
}

void SpecialResultBanner::OnSelectionAnswer(const ResponseEnvelope& answer) {
  RemoveResponseListener(RequestKind::GetStronghold);
  UiState& ui = GetUiState();
  // Both fields share one copy, which outlives the reference passed in. It must be stored before
  // CloseSelf starts to leave the screen.
  ui.currentAnswer = ui.savedAnswer = MakeShared<ResponseEnvelope>(answer);
  if (answer.message.stronghold) ui.answerSummaryValue = answer.message.stronghold->ownerValue;
  CloseSelf();
}

}  // namespace game
