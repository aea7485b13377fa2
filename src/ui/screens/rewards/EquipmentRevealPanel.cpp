/*
 * Stages the reveal of one equipment row as a timed sequence: effects, a cross-wipe between its
 * two pictures, a finishing effect, the name, and at last the area to click on. `Setup` must run
 * first, since the preload list, the pictures and the routine all read `selectedEquipment`. The
 * click then either hands over to `NewUnitPanel` or closes the panel and moves the popup queue on
 * itself.
 */
#include "ui/screens/rewards/EquipmentRevealPanel.h"

#include <algorithm>

#include "base/Format.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/rewards/NewUnitPanel.h"
#include "ui/screens/rewards/RewardStaging.h"
#include "views/EquipmentRevealPanelPrefabView.h"

namespace game {
namespace {

constexpr int kWipeSound = 86001029;

constexpr float kSoundDelay = 0.5f;
constexpr float kWipeDelay = 0.2f;
constexpr float kWipeSeconds = 3.53f;
// Counted from the start of the wipe, not from its end: 4.23 - 3.53 leaves 0.7 seconds between the
// full second picture and the finishing effect.
constexpr float kFinishDelay = 4.23f;
constexpr float kNameDelay = 0.8f;
constexpr float kNameFadeSeconds = 0.5f;
constexpr float kContinueDelay = 1;

}  // namespace

void EquipmentRevealPanel::Setup(int equipmentId) {
  selectedEquipment = ConfigTables::GetRow<EquipmentRow>(equipmentId);
}

std::vector<std::string> EquipmentRevealPanel::PreloadAssetPaths() {
  return {selectedEquipment->firstPicture, selectedEquipment->secondPicture};
}

void EquipmentRevealPanel::OnAssetsReady() {
  View().FinishingEffect()->SetActive(false);
  UiUtil::SetText(View().GearName()->GetText(), selectedEquipment->GetNameText());
  // The name is set now but stays invisible until `RevealRoutine` tweens its colour to white.
  View().GearName()->GetText()->SetColor(kTransparentWhite);
  UiUtil::LoadSpriteInto(View().Picture1()->GetImage(), selectedEquipment->firstPicture, {},
                         UiUtil::kNativeSize);
  UiUtil::LoadSpriteInto(View().Picture2()->GetImage(), selectedEquipment->secondPicture, {},
                         UiUtil::kNativeSize);
}

void EquipmentRevealPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  StartCoroutine(RevealRoutine());
}

Routine EquipmentRevealPanel::RevealRoutine() {
  PlayOnce(View().EffectA(), RewardAnimation::Start, AnimationName::Loop);
  PlayOnce(View().EffectB(), RewardAnimation::Start);
  PlayOnce(View().EffectC(), Format(RewardAnimation::RarityRevealFormat, selectedEquipment->quality));
  const Ref<Image> fading = View().Picture1()->GetImage();
  const Ref<Image> rising = View().Picture2()->GetImage();
  // The fills are reset here and not in `OnAssetsReady`, because `ExtraHookB` starts this routine
  // too and the wipe has to begin from the first picture again.
  fading->SetFillAmount(1);
  rising->SetFillAmount(0);
  co_await WaitForSeconds(kSoundDelay);

  PlaySound(kWipeSound);
  co_await WaitForSeconds(kWipeDelay);

  // The two fills run in opposite directions at the same linear pace, so they add up to 1
  // throughout: halfway through, both stand at 0.5.
  Tweens::FillAmount(*fading, 0, kWipeSeconds).SetEase(Ease::Linear);
  Tweens::FillAmount(*rising, 1, kWipeSeconds).SetEase(Ease::Linear);
  co_await WaitForSeconds(kFinishDelay);

  PlayOnce(View().FinishingEffect(), AnimationName::Intro, AnimationName::Loop);
  co_await WaitForSeconds(kNameDelay);

  Tweens::Color(*View().GearName()->GetText(), Color::White(), kNameFadeSeconds);
  // The name's fade of 0.5 seconds falls within this wait, so the full name stands for another 0.5
  // seconds before clicks count.
  co_await WaitForSeconds(kContinueDelay);

  View().ContinueArea()->SetActive(true);
  BindClick(View().ContinueArea(), &EquipmentRevealPanel::OnContinueClicked, /*scaleOnPress=*/false);
  if (selectedEquipment->param4 != 0) PlaySound(selectedEquipment->param4);
}

void EquipmentRevealPanel::OnContinueClicked() {
  DispatchEvent(EventName::EquipmentViewClosed);
  // This only looks for a pair that belongs to the equipment. The pair has to stay in the cache,
  // as `NewUnitPanel::Setup` searches the same list and removes it there.
  const bool broughtUnit =
      std::ranges::any_of(PlayerDataCache::Instance()->noticePairs,
                          [this](const auto& won) { return ListsUnit(*selectedEquipment, won.first); });
  // That panel moves the queue on in its turn.
  if (broughtUnit)
    return UIPanelManager::Open(Calling(&NewUnitPanel::Setup, selectedEquipment->id), InsteadOf::Panel(this));
  CloseSelf();
  DispatchEvent(EventName::PopupQueueNextEvent);
}

}  // namespace game
