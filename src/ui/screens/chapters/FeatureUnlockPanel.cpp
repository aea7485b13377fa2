/*
 * Plays a timed reveal of an unlocked chapter and accepts a confirmation when it has finished. The
 * chapter must be set, by id or by argument, before the panel is shown, because showing it fills
 * the title and starts the coroutine. `canConfirm` links the two halves: the coroutine raises it
 * at its end, and confirming lowers it.
 */
#include "ui/screens/chapters/FeatureUnlockPanel.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "core/SkeletonClips.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"
#include "model/PlayerRequests.h"
#include "views/FeatureUnlockPanelPrefabView.h"

namespace game {
namespace {

// In seconds.
constexpr float kBannerDelay = 0.5f;
constexpr float kBannerTime = 2.6f;
constexpr float kTitleFadeTime = 0.1f;
constexpr float kTitleTime = 0.18f;
constexpr float kHintDelay = 0.5f;

constexpr float kCharactersPerSecond = 30;

}  // namespace

void FeatureUnlockPanel::Setup(int chapterId) { chapter = ConfigTables::GetRow<StageGroupRow>(chapterId); }

void FeatureUnlockPanel::ApplyArgument(std::string_view argument) { Setup(ParseInt(argument)); }

void FeatureUnlockPanel::OnInitPanel() {
  // The whole panel is the click target, so scaling on press would shrink everything on screen.
  BindClick(GetGameObject(), &FeatureUnlockPanel::OnConfirm, /*scaleOnPress=*/false);
}

void FeatureUnlockPanel::OnShowBegin() {
  UIPanelBase::OnShowBegin();
  Refresh();
  StartReveal();
}

void FeatureUnlockPanel::Refresh() {
  UiUtil::SetText(View().Description()->GetText(), "");
  UiUtil::SetText(View().TitleLine()->GetText(), chapter->GetTitleText() + " · " + chapter->GetNameText());
  // The starting colour of the later fade to `revealColor`.
  View().TitleLine()->GetText()->SetColor(nameColor);
  for (const auto& part : {View().Description(), View().TitleLine(), View().ContinueHint(), View().Banner()})
    part->SetActive(false);
}

// The title appears after 0.5 + 2.6 = 3.1 seconds and the description 0.18 seconds later. A
// description of 60 characters types for 2 seconds, so the hint follows at 5.78 seconds.
Routine FeatureUnlockPanel::PlayReveal() {
  co_await WaitForSeconds(kBannerDelay);
  PlayGraphicAnimation(View().Banner()->GetGameObject(), 0, AnimationName::Intro, false, AnimationName::Loop);
  co_await WaitForSeconds(kBannerTime);

  View().TitleLine()->SetActive(true);
  Tweens::Color(*View().TitleLine()->GetText(), revealColor, kTitleFadeTime);
  co_await WaitForSeconds(kTitleTime);

  const std::string description = GameRoot::GetText(chapter->introTextId);
  const float typingTime = static_cast<float>(CharacterCount(description)) / kCharactersPerSecond;
  View().Description()->SetActive(true);
  UiUtil::AnimateText(View().Description()->GetText(), description, typingTime);
  co_await WaitForSeconds(typingTime + kHintDelay);

  View().ContinueHint()->SetActive(true);
  canConfirm = true;
}

void FeatureUnlockPanel::OnConfirm() {
  // Clicks during the reveal are dropped. Testing and clearing the flag in one step means that a
  // second click sends no second request.
  if (!std::exchange(canConfirm, false)) return;
  PlayerRequests::Request103(chapter->id);
  CloseSelf();
}

}  // namespace game
