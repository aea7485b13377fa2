/*
 * Introduces a character with a pose model, a portrait that may be animated, and a name, all
 * brought in by delayed calls. `Setup` resolves the chain of rows that everything else reads, so
 * it must come before the preload. `OnShowEnd` leads through `Replay` to `Present`, which builds
 * the models, hides the parts and starts the timeline. `busy` blocks closing until the timeline's
 * last step, after which a click moves the popup queue on.
 */
#include "ui/screens/rewards/NewUnitPanel.h"

#include <algorithm>

#include "base/Format.h"
#include "core/AssetPath.h"
#include "core/ObjectNames.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/MediaRows.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "model/PlayerDataCache.h"
#include "ui/screens/rewards/RewardStaging.h"
#include "views/NewUnitPanelPrefabView.h"

namespace game {
namespace {

constexpr int kArrivalSound = 86001030;
constexpr int kNewText = 80190027;
constexpr char kPoseIntroAnimation[] = "entrance";
constexpr char kTitleAnimation[] = "open2";

/// Above the panel's own pictures.
constexpr int kFrontSortingOffset = 2;
constexpr Vector3 kPosePosition{0, 0, -30};
constexpr float kPoseStartX = 417;

constexpr float kPoseSlideSeconds = 0.08f;
constexpr float kGlowFadeSeconds = 0.12f;
constexpr float kPortraitFadeSeconds = 0.2f;
constexpr float kNameFadeSeconds = 0.62f;
constexpr float kLingerSeconds = 1;

// Finds the first pair whose unit the equipment lists and removes it from the cache, so the same
// pair is not presented again. A second call for the same equipment therefore goes on to the next
// matching pair, or to the owner.
int TakeNewUnit(const EquipmentRow& equipment) {
  auto& newUnits = PlayerDataCache::Instance()->noticePairs;
  const auto found =
      std::ranges::find_if(newUnits, [&](const auto& won) { return ListsUnit(equipment, won.first); });
  // With no matching pair, the unit named by the equipment itself is shown and the cache stays as
  // it is.
  if (found == newUnits.end()) return equipment.ownerUnitId;
  // Copied before the erase, which makes `found` invalid.
  const int characterId = found->first;
  newUnits.erase(found);
  return characterId;
}

}  // namespace

void NewUnitPanel::Setup(int equipmentId) {
  poseRow = ConfigTables::GetRow<EquipmentRow>(equipmentId);
  // Each lookup from here on needs the one before: equipment to unit, unit to animation row and
  // outfit, outfit to effect.
  unitRow = ConfigTables::GetRow<CharacterRow>(TakeNewUnit(*poseRow));
  infoRow = ConfigTables::GetRow<CharacterAnimationRow>(unitRow->animationRowId);
  outfit = UiUtil::TryGetSkinRow(unitRow);
  // May be null for an outfit without an effect row; the preload, `Present` and `ShowSkinModel`
  // allow for that.
  animatedPortrait = ConfigTables::GetRow<EffectRow>(outfit->effectId);
}

std::string NewUnitPanel::PoseModelPath() const {
  return Format(TextFormat::ModelName, infoRow->modelName, outfit->variantNumber, poseRow->modelNumber);
}

std::vector<std::string> NewUnitPanel::PreloadAssetPaths() {
  std::vector<std::string> paths{PoseModelPath(), outfit->portraitSprite};
  if (animatedPortrait) paths.push_back(animatedPortrait->prefabPath);
  return paths;
}

void NewUnitPanel::OnLayerAssigned(UiLayer layer) {
  UIPanelBase::OnLayerAssigned(layer);
  // The order depends on the layer, so it is set once the layer is known. It lifts the front
  // canvas by 2 above the panel's base.
  View().Front()->GetComponent<Canvas>()->SetSortingOrder(SortingOrderBase() + kFrontSortingOffset);
}

void NewUnitPanel::Initialise() {
  BindClick(View().CloseArea(), &NewUnitPanel::OnCloseClicked, /*scaleOnPress=*/false);
}

void NewUnitPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  PlaySound(kArrivalSound);
  Replay();
}

void NewUnitPanel::Replay() {
  Reactivate();
  // Set before the timeline starts; `EndTimeline` clears it.
  busy = true;
  View().EndMarker()->SetActive(false);
  Present();
  UiUtil::SetTextById(View().NewLabel()->GetText(), kNewText);
}

void NewUnitPanel::Present() {
  // The member is emptied along with the old model. If the new outfit has no effect, `skinModel`
  // then stays null and `ShowSkinModel` does nothing.
  DestroyDetached(std::exchange(skinModel, nullptr));
  DestroyDetached(std::exchange(poseModel, nullptr));
  UiUtil::SetText(View().UnitName()->GetText(), unitRow->GetNameText());
  UiUtil::SetText(View().UnitDescription()->GetText(), unitRow->GetDescText());
  UiUtil::LoadSpriteInto(View().Portrait()->GetImage(), outfit->portraitSprite);
  PlacePoseModel();
  if (animatedPortrait) PlaceSkinModel();
  // Comes after the models are placed, because it hides them as well, and before the timeline,
  // which brings the parts in one by one.
  ResetView();
  StartTimeline();
}

void NewUnitPanel::PlacePoseModel() {
  poseModel = InstantiateUnder(PoseModelPath(), View().PoseHolder()->GetTransform());
  poseModel->SetName(PoseModelPath());
  poseModel->GetTransform().SetLocalPosition(kPosePosition);
  poseModel->GetTransform().SetLocalScale({infoRow->modelScale, infoRow->modelScale, 1});
  UiUtil::SetLayerRecursive(*poseModel, LayerName::Ui);
  // The model is drawn by a renderer of its own, so it needs its own sorting order to stand in
  // front of the panel's pictures.
  poseModel->GetComponent<Renderer>()->SetSortingOrder(UIPanelManager::LayerToSortingOrder(Layer()) +
                                                       kFrontSortingOffset);
}

void NewUnitPanel::PlaceSkinModel() {
  skinModel = InstantiateUnder(animatedPortrait->prefabPath, View().SkinHolder()->GetTransform());
  skinModel->SetName(animatedPortrait->prefabPath);
  // A scale of 0 or less counts as 1, as the model would otherwise vanish or be mirrored; 0.8
  // stays 0.8.
  const float scale = animatedPortrait->scale > 0 ? animatedPortrait->scale : 1;
  const Vector3 offset = ParseVector(animatedPortrait->offsetText);
  skinModel->GetTransform().SetLocalScale({scale, scale, 1});
  skinModel->GetRectTransform().SetAnchoredPosition({offset.x, offset.y});
}

void NewUnitPanel::ResetView() {
  UiUtil::SetActiveIfChanged(skinModel, false);
  UiUtil::SetActiveIfChanged(poseModel, false);
  NewUnitPanelPrefabView& view = View();
  for (const auto& node :
       {view.Portrait(), view.Glow(), view.TitleFlare(), view.Banner(), view.Sparkle(), view.Flash()})
    node->SetActive(false);
  view.Sparkle()->GetComponent<SkeletonGraphic>()->SetEnabled(false);
}

void NewUnitPanel::StartTimeline() {
  // All delays count from this moment and not from each other. The pose slides from 0.12 to 0.2
  // seconds, the glow fades in from 0.22 to 0.34, and the portrait follows from 0.36 to 0.56.
  StartDelayed({this, &NewUnitPanel::ShowPoseModel}, 0.12f);
  StartDelayed({this, &NewUnitPanel::ShowGlow}, 0.22f);
  StartDelayed({this, &NewUnitPanel::ShowSkinModel}, 0.28f);
  StartDelayed({this, &NewUnitPanel::ShowPortrait}, 0.36f);
  StartDelayed({this, &NewUnitPanel::ShowName}, 0.54f);
  StartDelayed({this, &NewUnitPanel::ShowTitle}, 1);
  StartDelayed({this, &NewUnitPanel::ShowBanner}, 1.16f);
}

void NewUnitPanel::ShowPoseModel() {
  // `From` turns the tween round: the model starts at x 417 and slides to where `PlacePoseModel`
  // put it, at x 0.
  Tweens::LocalMoveX(poseModel->GetTransform(), kPoseStartX, kPoseSlideSeconds).From();
  PlaySkeletonAnimation(poseModel, 0, kPoseIntroAnimation, /*loop=*/false,
                        UiUtil::GetAnimationName(*infoRow, CharacterAnimationKind::Idle));
}

void NewUnitPanel::ShowGlow() { FadeInFromWhite(View().Glow(), kGlowFadeSeconds); }

void NewUnitPanel::ShowSkinModel() {
  if (!skinModel) return;
  PlayGraphicAnimation(skinModel, 0, animatedPortrait->animation, animatedPortrait->loop == 1,
                       animatedPortrait->nextAnimation);
}

void NewUnitPanel::ShowPortrait() { FadeInFromWhite(View().Portrait(), kPortraitFadeSeconds); }

void NewUnitPanel::ShowName() {
  FadeInFromWhite(View().Flash(), kNameFadeSeconds);
  FadeInFromWhite(View().UnitName(), kNameFadeSeconds);
}

void NewUnitPanel::ShowTitle() {
  View().Sparkle()->SetActive(true);
  View().NewLabel()->SetActive(true);
  PlayOnce(View().TitleFlare(), kTitleAnimation);
  // `ResetView` switched off both the node and this component, so both have to be switched on
  // again.
  View().Sparkle()->GetComponent<SkeletonGraphic>()->SetEnabled(true);
}

void NewUnitPanel::ShowBanner() {
  View().Banner()->SetActive(true);
  if (infoRow->voiceSoundId > 0) PlaySound(infoRow->voiceSoundId);
  // Starts when the banner appears, so the panel can be closed 1.16 + 1 = 2.16 seconds after the
  // timeline began.
  StartDelayed({this, &NewUnitPanel::EndTimeline}, kLingerSeconds);
}

void NewUnitPanel::EndTimeline() {
  View().EndMarker()->SetActive(true);
  busy = false;
}

void NewUnitPanel::OnCloseClicked(Ref<GameObject>) {
  // The click area is bound from the start, so clicks during the timeline do arrive and are
  // dropped here.
  if (busy) return;
  CloseSelf();
  DispatchEvent(EventName::PopupQueueNextEvent);
}

}  // namespace game
