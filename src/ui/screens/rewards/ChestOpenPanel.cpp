/*
 * Runs the opening of a chest as a small state machine kept in `step`. `Setup` boils the rewards
 * down to one number, `revealLevel`, which later picks the opening animation, its sound and the
 * moment the icon goes. Once shown, the chest loops and waits; the first click moves it to
 * Opening. The end of the animation or a second click then moves it to Done, closes the panel and
 * sends the event for the popup queue.
 */
#include "ui/screens/rewards/ChestOpenPanel.h"

#include <algorithm>

#include "base/Format.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/ItemRows.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "protocol/Records.h"
#include "services/AudioManager.h"
#include "ui/screens/rewards/RewardStaging.h"
#include "views/ChestOpenPanelPrefabView.h"

namespace game {
namespace {

constexpr int kHumSound = 86001046;
constexpr int kReminderSound = 86001047;
constexpr int kOpeningSoundChannel = 7;

constexpr float kIconDelay = 0.5f;
constexpr float kIconFadeSeconds = 0.3f;
constexpr float kReminderDelay = 3.4f;

struct Opening {
  int soundId;
  float secondsToHideIcon;
};

/// By reveal level. The first, which is silent, also serves for any that is not listed.
constexpr std::array<Opening, 5> kOpenings{
    {{0, 1}, {86001036, 2}, {86001037, 5.16f}, {86001038, 8}, {86001039, 9.1f}}};

}  // namespace

void ChestOpenPanel::Setup(int groupId, const std::vector<NoticeRecord>& entries) {
  UiUtil::LoadSpriteInto(View().Icon()->GetImage(), ConfigTables::GetRow<ItemInfoRow>(groupId)->iconName);
  // Starting from 0 means that an empty list, or one whose ids have no row, gives level 0. Rewards
  // with 2, 4 and 1 give 4.
  revealLevel = 0;
  for (const NoticeRecord& entry : entries) {
    if (const Shared<ConfigRow> row = GameRoot::GetRowById(entry.id))
      revealLevel = std::max(revealLevel, row->param5);
  }
}

void ChestOpenPanel::Initialise() {
  BindClick(View().ClickArea(), &ChestOpenPanel::OnChestClicked, /*scaleOnPress=*/false);
}

AnimationState& ChestOpenPanel::ChestState() {
  return *View().Chest()->GetComponent<SkeletonGraphic>()->State();
}

void ChestOpenPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  Root().GetAudioManager()->FadeMusic();
  PlaySound(kHumSound);
  step = Step::Waiting;
  PlayOnce(View().Chest(), AnimationName::Intro, AnimationName::Loop);
  StartTrackedCoroutine(ChestIntroRoutine());
}

Routine ChestOpenPanel::ChestIntroRoutine() {
  co_await WaitForSeconds(kIconDelay);
  FadeInFromWhite(View().Icon(), kIconFadeSeconds);
  // This wait follows the icon delay, so the reminder is due 0.5 + 3.4 = 3.9 seconds after the
  // routine starts. `step` is checked afterwards because the click may have come in the meantime.
  co_await WaitForSeconds(kReminderDelay);
  if (step == Step::Waiting) PlaySound(kReminderSound);
}

void ChestOpenPanel::OnChestClicked() {
  if (step != Step::Waiting) return;
  const Ref<AudioManager> audio = Root().GetAudioManager();
  audio->StopSound(kHumSound);
  audio->UnloadChannelClip(AudioChannel::Ambience);
  step = Step::Opening;

  BindClick(View().ClickArea(), &ChestOpenPanel::OnClickWhileOpening, /*scaleOnPress=*/false);
  PlayOnce(View().Chest(), Format(RewardAnimation::GradeRevealFormat, revealLevel));
  StartTrackedCoroutine(ChestOpenRoutine());
  ChestState().complete.Add({this, &ChestOpenPanel::OnOpenAnimationDone});
}

Routine ChestOpenPanel::ChestOpenRoutine() {
  // Level 3 plays 86001038 and hides the icon after 8 seconds. Level 5 lies outside the table, so
  // it takes the first entry: no sound, and the icon goes after 1 second.
  const Opening opening = kOpenings[HasIndex(kOpenings, revealLevel) ? revealLevel : 0];
  if (opening.soundId != 0) PlaySound(opening.soundId);
  co_await WaitForSeconds(opening.secondsToHideIcon);
  View().Icon()->SetActive(false);
}

void ChestOpenPanel::OnClickWhileOpening() {
  if (step != Step::Opening) return;
  Root().GetAudioManager()->UnloadChannelClip(kOpeningSoundChannel);
  // Takes the same way out as an animation that ends by itself, so both paths close the panel and
  // move the queue on alike.
  OnOpenAnimationDone();
}

void ChestOpenPanel::OnOpenAnimationDone() {
  step = Step::Done;
  // Unhooked before the panel closes, so that an animation which completes after a click cannot
  // come back here and send the queue event twice.
  ChestState().complete.Remove({this, &ChestOpenPanel::OnOpenAnimationDone});
  CloseSelf();
  DispatchEvent(EventName::PopupQueueNextEvent);
}

}  // namespace game
