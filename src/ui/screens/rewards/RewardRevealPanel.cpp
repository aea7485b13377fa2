/*
 * Unveils the first reward of an answer in a timed sequence, and on the closing click queues
 * popups for the whole answer. Setup checks the answer, resets the view and fills in the reward;
 * the sequence then starts at once if the panel is open, or else from OnShowEnd. RevealSequence
 * runs its stages in order, leaving out the seal and the extras for rows that lack them. It binds
 * the click as its last step.
 */
#include "ui/screens/rewards/RewardRevealPanel.h"

#include "base/Format.h"
#include "core/ui/UiUtil.h"
#include "data/rows/ConfigRow.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/screens/rewards/RewardStaging.h"
#include "views/RewardRevealPanelPrefabView.h"

namespace game {
namespace {

namespace SealAnimation {
inline constexpr char Front[] = "front";
inline constexpr char FrontAlt[] = "frontAlt";
inline constexpr char Back[] = "back";
inline constexpr char BackAlt[] = "backAlt";
}  // namespace SealAnimation

/// The variant flag that takes the seal's other pair of animations.
constexpr int kAltSealVariant = 1;

constexpr int kCommonSound = 86001031;
constexpr int kRareSound = 86001032;
constexpr int kLegendSound = 86001033;
constexpr int kOtherSound = 86001035;

}  // namespace

void RewardRevealPanel::Describe(TypeBuilder<RewardRevealPanel>& type) { type.Base<UIPanelBase>(); }

// The variant is tested before the quality, so a row with one gives no sound even at quality 5.
// Qualities 0, 1 and anything above 5 share the last sound.
std::optional<int> RewardRevealPanel::RaritySoundOf(const ConfigRow& row) {
  if (row.param1 > 0) return std::nullopt;
  switch (row.quality) {
    case 2: return kCommonSound;
    case 3:
    case 4: return kRareSound;
    case 5: return kLegendSound;
    default: return kOtherSound;
  }
}

void RewardRevealPanel::Setup(GameMessage newAnswer) {
  answer = std::move(newAnswer);
  if (answer->notices.empty()) throw NullError("The answer to reveal has no rewards");
  const NoticeRecord& first = answer->notices.front();
  revealRow = GameRoot::GetRowById(first.id);
  if (!revealRow) throw NullError(fmt::format("The reward {} to reveal has no row", first.id));
  // Both checks come before this, so a call that throws leaves the view as it was.
  Reset();
  GetItemCell(View().CellHolder()->GetGameObject(), first.id, first.count);
  UiUtil::SetText(View().RewardName()->GetText(), revealRow->GetNameText());
  // The name fades from its current colour to white, so it has to start transparent.
  View().RewardName()->GetText()->SetColor(kTransparentWhite);
  if (isOpen) StartReveal();
}

void RewardRevealPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  if (revealRow) StartReveal();
}

void RewardRevealPanel::Reset() {
  PlayOnce(View().Reveal(), RewardAnimation::Closed);
  View().FirstExtra()->SetActive(false);
  View().SecondExtra()->SetActive(false);
  View().RewardName()->SetActive(false);
  Tweens::Kill(*View().RewardName()->GetText());
  // An older sequence would otherwise wake from its wait and show the name too early.
  revealRoutine.Stop();
  revealed = false;
}

void RewardRevealPanel::PlayRaritySound(const ConfigRow& row) {
  if (const std::optional<int> sound = RaritySoundOf(row)) PlaySound(*sound);
}

void RewardRevealPanel::StartReveal() {
  PlayRaritySound(*revealRow);
  revealRoutine = StartTrackedCoroutine(RevealSequence());
}

Routine RewardRevealPanel::RevealSequence() {
  using namespace RewardAnimation;
  // A copy of its own keeps the row alive over the waits, whatever `revealRow` holds by then.
  const Shared<ConfigRow> row = revealRow;
  if (row->typeCode == kSealedKind && row->param1 > 0) {
    // Variant 1 plays the alternative pair; 2 and above play the ordinary one.
    const bool alt = row->param1 == kAltSealVariant;
    PlayOnce(View().SealFront(), alt ? SealAnimation::FrontAlt : SealAnimation::Front);
    PlayOnce(View().SealBack(), alt ? SealAnimation::BackAlt : SealAnimation::Back);
    co_await WaitForSeconds(kSealSeconds);
  } else {
    View().SealFront()->SetActive(false);
  }
  // A level of 0 skips this stage along with its wait.
  if (const int extraLevel = row->param6; extraLevel > 0) {
    PlayOnce(View().FirstExtra(), Format(ExtraRevealFormatA, extraLevel));
    PlayOnce(View().SecondExtra(), Format(ExtraRevealFormatB, extraLevel),
             Format(FollowUpFormat, extraLevel));
    co_await WaitForSeconds(kExtraSeconds);
  }
  PlayOnce(View().Reveal(), Format(GradeRevealFormat, row->param5), Format(FollowUpFormat, row->param5));
  // With seal and extras the name comes after 6.5 + 0.3 + 0.8 = 7.6 seconds; with neither, after
  // 0.8.
  co_await WaitForSeconds(kGradeSeconds);
  View().RewardName()->SetActive(true);
  Tweens::Color(*View().RewardName()->GetText(), Color::White(), kNameFadeSeconds);
  revealed = true;
  BindClick(GetGameObject(), &RewardRevealPanel::OnClicked, /*scaleOnPress=*/false);
}

void RewardRevealPanel::OnClicked() {
  // Queued before closing, while the panel still holds the answer.
  if (answer) GameRoot::QueueMessagePopups(*answer);
  CloseSelf();
}

}  // namespace game
