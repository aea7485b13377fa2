/*
 * Sums up a run: how far it came, the leader's portrait, whether it was won, and the rewards.
 * Refresh fills the panel, and the reveal starts once both the filling and the show animation are
 * done. When the reveal's tweens end, the claim is sent; its answer fills the reward cells and at
 * last shows the close button. BattleOutcomePanel watches for this panel to close before it leads
 * on to the hub.
 */
#include "ui/screens/run/FieldResultPanel.h"

#include <algorithm>

#include "content/ContentConfigManager.h"
#include "core/AssetPath.h"
#include "core/RowIds.h"
#include "core/SkeletonClips.h"
#include "core/ui/UiUtil.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/StageRows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "ui/screens/run/RunState.h"
#include "views/FieldResultPanelPrefabView.h"

namespace game {
namespace {

constexpr int kReachedText = 80010107;
constexpr int kLostHeadingText = 80990320;
constexpr int kNothingBroughtText = 80990321;
// Refresh and OnShowEnd each count as one step.
constexpr int kPreparationSteps = 2;
constexpr float kLeadInSeconds = 1.1f;
constexpr float kRevealSeconds = 0.2f;

// Where they slide in from.
constexpr float kHeadingStartX = 462;
constexpr float kTitleStartX = 604;
constexpr float kRewardsLabelStartX = 84;
constexpr float kPortraitStartX = -830;

/// The member in the lowest slot.
int FindLeader(const rules::ProgressSnapshot& run) {
  const std::vector<SnapshotMember> members = run.members.Values();
  // Slots 3, 1 and 2 give the member in slot 1; a run without members gives None.
  return members.empty() ? CharacterId::None : std::ranges::min(members, {}, &SnapshotMember::slot).unitId;
}

/// A lost watch's leader shows the weary twin of its figure, where its art has one.
std::string LeaderFigure(const SkinRow& outfit, bool won) {
  if (won) return outfit.portraitSprite;
  std::string weary = outfit.portraitSprite + AssetName::WearySuffix;
  // Falls back to the usual figure when no weary one is loaded.
  return ContentConfigManager::Instance()->TryGetLoaded(weary) ? weary : outfit.portraitSprite;
}

Tween FadeIn(const Ref<ViewNode>& node) {
  // From() turns the tween round: it starts at alpha 0 and ends at the value the node has now.
  return Tweens::Fade(*node->GetComponent<Graphic>(), 0, kRevealSeconds).From().SetEase(Ease::Linear);
}

Tween SlideIn(const Ref<ViewNode>& node, float startX) {
  // Runs from startX to the node's own place, so the layout in the prefab sets where it comes to
  // rest.
  return Tweens::AnchoredMoveX(*node->GetRectTransform(), startX, kRevealSeconds).From();
}

}  // namespace

void FieldResultPanel::RegisterListeners() {
  AddResponseListener(RequestKind::ClaimRunReward, {this, &FieldResultPanel::OnClaimAnswer});
}

void FieldResultPanel::Initialise() {
  BindClick(View().CloseButton(), &FieldResultPanel::OnCloseClicked);
  Refresh();
}

void FieldResultPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  MarkStepDone();
}

void FieldResultPanel::Refresh() {
  const Shared<rules::ProgressSnapshot> run = RunRecord();
  const Shared<AreaRow> area = FindArea(run->difficulty);
  // The depth counts from 0, so a resultDepth of 4 is shown as 5. An unknown area leaves its name
  // empty.
  UiUtil::SetTextById(View().Title()->GetText(), kReachedText,
                      {area ? area->GetNameText() : std::string(), run->resultDepth + 1});

  // Without an outfit the portrait and its shadow keep the sprites they have.
  if (const Shared<SkinRow> outfit = FindWornOutfit(FindLeader(*run))) {
    const std::string figure = LeaderFigure(*outfit, run->completed);
    for (const auto& portrait : {View().PortraitShadow(), View().Portrait()})
      UiUtil::LoadSpriteInto(portrait->GetImage(), figure, {}, UiUtil::kNativeSize);
  }
  ShowOutcome(run->completed);
  // Hidden until the claim is answered, so the player cannot close the panel before the rewards
  // are shown.
  View().CloseButton()->SetActive(false);
  View().RevealGroup()->SetActive(false);
  MarkStepDone();
}

// A lost or given-up watch must not greet the player with the dawn of a won one.
void FieldResultPanel::ShowOutcome(bool won) {
  FieldResultPanelPrefabView& view = View();
  view.Dawn()->SetActive(won);
  view.Dusk()->SetActive(!won);
  // A won run keeps the heading that the prefab brings.
  if (!won) UiUtil::SetTextById(view.Text_80432145()->GetText(), kLostHeadingText);
  SetEnabledLook(view.Portrait()->GetGameObject(), won);
}

void FieldResultPanel::MarkStepDone() {
  // Whichever step comes second starts the reveal, so the order of the two does not matter.
  if (++stepsDone >= kPreparationSteps) StartCoroutine(RevealRoutine());
}

Routine FieldResultPanel::RevealRoutine() {
  // ShowOutcome has made the dawn active only for a won run, so a lost one plays no intro here.
  if (View().Dawn()->IsActive())
    PlayGraphicAnimation(View().Dawn()->GetGameObject(), 0, AnimationName::Intro, /*loop=*/false);
  co_await WaitForSeconds(kLeadInSeconds);

  FieldResultPanelPrefabView& view = View();
  // Activated before the tweens, which animate the nodes from their start values.
  view.RevealGroup()->SetActive(true);
  const Ref<ViewNode> heading = view.Text_80432145();
  const Ref<ViewNode> rewardsLabel = view.Text_80432146();
  // All run together for 0.2 seconds, and the claim waits for the last of them. The shadow only
  // fades, while the portrait also slides in from x = -830.
  Tweens::Join({FadeIn(heading), FadeIn(view.Title()), FadeIn(rewardsLabel), FadeIn(view.Portrait()),
                FadeIn(view.PortraitShadow()), SlideIn(heading, kHeadingStartX),
                SlideIn(view.Title(), kTitleStartX), SlideIn(rewardsLabel, kRewardsLabelStartX),
                SlideIn(view.Portrait(), kPortraitStartX)})
      .OnComplete({this, &FieldResultPanel::SendClaim});
}

void FieldResultPanel::SendClaim() { PlayerRequests::Request98(); }

void FieldResultPanel::OnClaimAnswer(const ResponseEnvelope& answer) {
  // Rises with each reward, so that every one gets a cell of its own.
  int index = 0;
  for (const NoticeRecord& reward : answer.message.notices)
    GetItemCell(View().Rewards()->GetGameObject(), reward.id, reward.count, true, false, {}, false, index++);
  // A watch that earned nothing says so in its box.
  const bool broughtNothing = answer.message.notices.empty();
  View().NothingText()->SetActive(broughtNothing);
  if (broughtNothing) UiUtil::SetTextById(View().NothingText()->GetText(), kNothingBroughtText);
  // Shown even when nothing was earned, as it is the way out of the panel.
  View().CloseButton()->SetActive(true);
}

}  // namespace game
