/*
 * Plays the reveal of one reward: a sound and backdrop by quality, optional extras, the opening
 * animation after a short delay, and last the name fading in. Show prepares the view and plays at
 * once if the panel is already open; otherwise OnShowEnd starts the reveal. Reset comes first in
 * Show and stops what is left of the reveal before, so one panel can serve reward after reward.
 * Both buttons only send PopupQueueNextEvent, the skip button with a true argument.
 */
#include "ui/screens/rewards/RewardNoticePanel.h"

#include "base/Format.h"
#include "core/ui/UiUtil.h"
#include "data/rows/ConfigRow.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/Records.h"
#include "ui/screens/rewards/RewardStaging.h"
#include "views/RewardNoticePanelPrefabView.h"

namespace game {
namespace {

constexpr int kVariantSound = 86001034;

struct RarityLook {
  const char* backdropColor;
  int soundId;
};

/// By `quality`. The first also serves for any that is not listed.
constexpr std::array<RarityLook, 6> kRarityLooks{{{"#0e1830", 86001035},
                                                  {"#0e1830", 86001035},
                                                  {"#0f2f2c", 86001031},
                                                  {"#10294a", 86001032},
                                                  {"#0e1830", 86001032},
                                                  {"#3a2610", 86001033}}};

constexpr float kOpenDelay = 0.3f;
constexpr float kNameDelay = 0.8f;
constexpr float kNameFadeSeconds = 0.5f;

const RarityLook& LookOf(const ConfigRow& row) {
  // A quality of 6 lies past the six entries and takes the first one.
  return kRarityLooks[HasIndex(kRarityLooks, row.quality) ? row.quality : 0];
}

}  // namespace

void RewardNoticePanel::Initialise() {
  BindClick(View().ContinueButton(), &RewardNoticePanel::OnContinueClicked, /*scaleOnPress=*/false);
  BindClick(View().SkipButton(), &RewardNoticePanel::OnSkipClicked);
}

void RewardNoticePanel::Show(const NoticeRecord& entry) {
  row = GameRoot::GetRowById(entry.id);
  Reset();
  GetItemCell(View().CellHolder()->GetGameObject(), entry.id, entry.count);
  UiUtil::SetText(View().RewardName()->GetText(), row->GetNameText());
  // The fade in NoticeRevealRoutine starts from the current colour, so the name has to be
  // transparent by then. Reset has already killed the older fade, which would otherwise keep
  // changing the colour.
  View().RewardName()->GetText()->SetColor(kTransparentWhite);
  if (isOpen) Play();
}

void RewardNoticePanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  // The row is null when the panel opened before Show was called; Show then plays by itself.
  if (row) Play();
}

void RewardNoticePanel::Reset() {
  PlayOnce(View().Wrapping(), RewardAnimation::Closed);
  View().ContinueButton()->SetActive(true);
  View().FirstExtra()->SetActive(false);
  View().SecondExtra()->SetActive(false);
  View().RewardName()->SetActive(false);
  Tweens::Kill(*View().RewardName()->GetText());
  revealRoutine.Stop();
}

void RewardNoticePanel::PlayRaritySound() const {
  // A row with a variant has one sound of its own, whatever its quality.
  PlaySound(row->param1 > 0 ? kVariantSound : LookOf(*row).soundId);
}

void RewardNoticePanel::Play() {
  using namespace RewardAnimation;
  PlayRaritySound();
  View().Backdrop()->GetImage()->SetColor(Color::Parse(LookOf(*row).backdropColor).value());
  PlayOnce(View().Rarity(), Format(RarityRevealFormat, row->quality),
           Format(RarityFollowUpFormat, row->quality));
  // Reset has hidden both extras, so a level of 0 leaves them hidden.
  if (const int extraLevel = row->param6; extraLevel > 0) {
    PlayOnce(View().FirstExtra(), Format(ExtraRevealFormatA, extraLevel));
    PlayOnce(View().SecondExtra(), Format(ExtraRevealFormatB, extraLevel),
             Format(FollowUpFormat, extraLevel));
  }
  // The handle is kept so that Reset can stop the routine while it waits.
  revealRoutine = StartTrackedCoroutine(NoticeRevealRoutine());
}

Routine RewardNoticePanel::NoticeRevealRoutine() {
  co_await WaitForSeconds(kOpenDelay);
  PlayOnce(View().Wrapping(), Format(RewardAnimation::GradeRevealFormat, row->param5),
           Format(RewardAnimation::FollowUpFormat, row->param5));
  // Counted from Play, the name appears after 0.3 + 0.8 = 1.1 seconds and is fully white at 1.6.
  co_await WaitForSeconds(kNameDelay);
  View().RewardName()->SetActive(true);
  Tweens::Color(*View().RewardName()->GetText(), Color::White(), kNameFadeSeconds);
}

void RewardNoticePanel::OnContinueClicked() { DispatchEvent(EventName::PopupQueueNextEvent); }

void RewardNoticePanel::OnSkipClicked() { DispatchEvent(EventName::PopupQueueNextEvent, {true}); }

}  // namespace game
