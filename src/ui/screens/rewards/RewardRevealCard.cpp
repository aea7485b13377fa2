/*
 * Reveals one reward on a card: an effect for some rows, then the badge, then the grade. Setup
 * fills the card and calls Reveal, which goes straight to PlayGrade or takes the way through an
 * effect and EffectWaitRoutine. Both ways meet in GradeRevealRoutine, which sends the closing
 * event. `busy` is true only for rows with an effect, from Setup until just before that event.
 * Hide stops the routines and clears the marks and effects before the card is used again.
 */
#include "ui/screens/rewards/RewardRevealCard.h"

#include <algorithm>

#include "base/Format.h"
#include "core/AssetPath.h"
#include "core/ui/UiUtil.h"
#include "data/rows/ConfigRow.h"
#include "engine/render/Renderer.h"
#include "ui/screens/rewards/RewardStaging.h"
#include "views/RewardRevealCardPrefabView.h"

namespace game {
namespace {

constexpr char kBackgroundSprite[] = "RevealCard{0}";
constexpr char kBadgeSprite[] = "CornerBadge{0}";
constexpr char kEffectPrefab[] = "RevealEffect{0}";

/// The `typeCode` of the rows that have a plain frame and no glow.
constexpr int kPlainKind = 10;
constexpr int kGradeCount = 6;
/// The last serves all higher grades too.
constexpr int kGradeGroupCount = 5;
constexpr float kIconSize = 1.5f;
constexpr int kEffectSortingOrder = UIPanelManager::LayerToSortingOrder(UiLayer::TopBar) + 60;

constexpr float kEffectSeconds = 3.1f;
constexpr float kGradeDelay = 0.33f;
constexpr float kLingerSeconds = 3;

}  // namespace

void RewardRevealCard::Setup(int rowId) {
  const Shared<ConfigRow> found = GameRoot::GetRowById(rowId);
  if (!found) return;
  row = found;
  busy = HasRevealEffect(*row);

  const char* background = row->typeCode == kPlainKind ? TextFormat::ItemFrameSprite : kBackgroundSprite;
  UiUtil::LoadSpriteInto(View().Background()->GetImage(), Format(background, row->quality));
  UiUtil::SetText(View().RewardName()->GetText(), row->GetNameText());
  UiUtil::LoadSpriteInto(View().Icon()->GetImage(), row->iconName, {}, kIconSize);
  UiUtil::ShowStarRow(View(), row->param2);
  // Only EffectWaitRoutine shows the badge again, so a row without an effect has none.
  View().Badge()->SetActive(false);
  Reveal();
}

void RewardRevealCard::Reveal() {
  GetGameObject().SetActive(true);
  if (!HasRevealEffect(*row)) return PlayGrade();

  const int tier = row->param3;
  // An effect that was loaded before is only switched on again. Its sorting order has been raised
  // already.
  if (const Ref<GameObject> effect = tierEffects.GetOr(tier)) return ShowEffect(*effect);
  LoadAsset(Format(kEffectPrefab, tier), View().EffectParent()->GetTransform(),
            {this, [this, tier](GameObject& effect) {
               // The load may finish after Reveal has returned, so `tier` is captured by value.
               tierEffects.Set(tier, effect);
               OnEffectLoaded(effect);
             }});
}

void RewardRevealCard::OnEffectLoaded(GameObject& effect) {
  for (const auto& renderer : effect.GetComponentsInChildren<Renderer>(true))
    renderer->SetSortingOrder(renderer->SortingOrder() + kEffectSortingOrder);
  ShowEffect(effect);
}

void RewardRevealCard::ShowEffect(GameObject& effect) {
  effect.SetActive(true);
  StartTrackedCoroutine(EffectWaitRoutine());
}

Routine RewardRevealCard::EffectWaitRoutine() {
  // A fixed wait; the effect itself does not report its end.
  co_await WaitForSeconds(kEffectSeconds);
  if (row->param1 != 0) {
    View().Badge()->SetActive(true);
    UiUtil::LoadSpriteInto(View().Badge()->GetImage(), Format(kBadgeSprite, row->param1));
  }
  PlayGrade();
}

void RewardRevealCard::PlayGrade() {
  // Quality 2 shows group 2, while 4 and 5 both show group 4. The grade marks still tell those two
  // apart, as there are six of them.
  const int shownGroup = std::min(row->quality, kGradeGroupCount - 1);
  for (int group = 0; group < kGradeGroupCount; ++group) {
    const Ref<ViewNode> node = View().GetNode(Format("GradeGroup{0}", group));
    group == shownGroup ? PlayOnce(node, AnimationName::Intro) : node->SetActive(false);
  }
  StartTrackedCoroutine(GradeRevealRoutine());
}

Routine RewardRevealCard::GradeRevealRoutine() {
  co_await WaitForSeconds(kGradeDelay);
  ShowGradeMarks(row->quality, /*withGlow=*/row->typeCode != kPlainKind);
  // With an effect the event comes 3.1 + 0.33 + 3 = 6.43 seconds after the effect is shown;
  // without one, after 0.33.
  if (busy) co_await WaitForSeconds(kLingerSeconds);
  // Cleared before the event, so a listener that asks IsBusy can already move on.
  busy = false;
  DispatchEvent(EventName::RevealFinishedEvent);
}

void RewardRevealCard::ShowGradeMarks(int grade, bool withGlow) {
  for (int mark = 0; mark < kGradeCount; ++mark) {
    View().GetNode(Format("GradeNumber{0}", mark))->SetActive(mark == grade);
    View().GetNode(Format("GradeGlow{0}", mark))->SetActive(mark == grade && withGlow);
  }
}

void RewardRevealCard::Hide() {
  StopAllCoroutines();
  ShowGradeMarks(-1, /*withGlow=*/false);
  for (const auto& [tier, effect] : tierEffects) UiUtil::SetActiveIfChanged(effect, false);
  GetGameObject().SetActive(false);
}

}  // namespace game
