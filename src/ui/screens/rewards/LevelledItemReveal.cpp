/*
 * Reveals equipment by driving two fill masks in opposite directions, with a scan line that
 * follows the edge between them. `Show` looks up the row and prepares the pictures, and
 * `PlayReveal` starts the tweens, whose callbacks carry the rest. When the fill is done, the model
 * for the row's quality is taken from `models` or loaded, and showing it clears `busy` and starts
 * the wait before the final event. Models are hidden and kept between reveals, not destroyed.
 */
#include "ui/screens/rewards/LevelledItemReveal.h"

#include "base/Describe.h"
#include "base/Format.h"
#include "core/ObjectNames.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/screens/rewards/RewardStaging.h"
#include "views/LevelledItemRevealPrefabView.h"

namespace game {
namespace {

/// By grade; grade 0 leaves the number out.
constexpr char kModelPrefab[] = "GearAura{0}";
constexpr int kWipeSound = 86001004;
constexpr float kWipeSeconds = 4;
constexpr float kLingerSeconds = 2;

constexpr float kScanLineX = 2;
constexpr float kWipeBottom = -405;
constexpr float kWipeHeight = 750;

}  // namespace

void CurveHolder::Describe(TypeBuilder<CurveHolder>& type) {
  type.Base<Behaviour>().Field("curve", &CurveHolder::curve);
}

void LevelledItemReveal::Show(int equipmentId) {
  const Shared<EquipmentRow> found = ConfigTables::GetRow<EquipmentRow>(equipmentId);
  if (!found) return;
  // Assigned only after the check, so an unknown id leaves the row of the last reveal as it was.
  row = found;
  busy = true;
  View().GearName()->SetActive(false);
  View().ResultGroup()->SetActive(false);
  // Must be read before `PlayReveal`, which eases both masks with it.
  fillCurve = View().WipeCurve()->GetComponent<CurveHolder>()->curve;
  UiUtil::LoadSpriteInto(View().ArtA()->GetImage(), row->secondPicture, {}, UiUtil::kNativeSize);
  UiUtil::LoadSpriteInto(View().ArtB()->GetImage(), row->firstPicture, {}, UiUtil::kNativeSize);
  PlayReveal();
}

void LevelledItemReveal::PlayReveal() {
  GetGameObject().SetActive(true);
  View().ScanLine()->SetActive(true);
  // A model kept from an earlier reveal would otherwise stand there during the wipe.
  HideModels();
  PlaySound(kWipeSound);
  PlayOnce(View().FirstEffect(), AnimationName::Intro);
  PlayOnce(View().SecondEffect(), RewardAnimation::Start);
  PlayOnce(View().ThirdEffect(), RewardAnimation::Start, AnimationName::Loop);

  Image& maskA = *View().FillMaskA()->GetImage();
  Image& maskB = *View().FillMaskB()->GetImage();
  maskA.SetFillAmount(1);
  maskB.SetFillAmount(0);
  // Both masks share one duration and one curve, so their edges stay together. The callbacks hang
  // on the second alone and thus run once for the pair.
  Tweens::FillAmount(maskA, 0, kWipeSeconds).SetEase(fillCurve);
  Tweens::FillAmount(maskB, 1, kWipeSeconds)
      .SetEase(fillCurve)
      .OnUpdate({this, &LevelledItemReveal::OnFillUpdate})
      .OnComplete({this, &LevelledItemReveal::OnFillDone});
}

void LevelledItemReveal::OnFillUpdate() {
  // Runs from 1 down to 0 as the second mask fills. The line goes from 750 - 405 = 345 at the
  // start, through 375 - 405 = -30 at half, to -405 at the end.
  const float unwiped = 1 - View().FillMaskB()->GetImage()->FillAmount();
  View().ScanLine()->GetTransform()->SetLocalPosition({kScanLineX, unwiped * kWipeHeight + kWipeBottom, 0});
}

void LevelledItemReveal::OnFillDone() {
  View().ScanLine()->SetActive(false);
  PlayOnce(View().FirstEffect(), AnimationName::Intro, AnimationName::Loop);

  // Quality 4 gives "GearAura4", quality 0 gives "GearAura". The result is also the key in
  // `models`.
  const std::string path =
      Format(kModelPrefab, row->quality > 0 ? std::to_string(row->quality) : std::string());
  if (const Ref<GameObject> model = models.GetOr(path)) {
    ShowModel(*model);
  } else {
    // The path is captured by value, because the callback may run after this method has returned.
    // The name and stars below do not wait for the load, but `busy` stays set until `ShowModel`.
    LoadAsset(path, View().ModelParent()->GetTransform(), {this, [this, path](GameObject& loaded) {
                                                             models.Set(path, loaded);
                                                             UiUtil::SetLayerRecursive(loaded, LayerName::Ui);
                                                             ShowModel(loaded);
                                                           }});
  }

  View().GearName()->SetActive(true);
  UiUtil::SetText(View().GearName()->GetText(), row->GetNameText());
  View().ResultGroup()->SetActive(true);
  UiUtil::ShowStarRow(View(), row->param2);
}

void LevelledItemReveal::ShowModel(GameObject& model) {
  PlayGraphicAnimation(model, 0, AnimationName::Loop, /*loop=*/true);
  busy = false;
  StartCoroutine(RevealDoneRoutine());
}

Routine LevelledItemReveal::RevealDoneRoutine() {
  co_await WaitForSeconds(kLingerSeconds);
  DispatchEvent(EventName::RevealFinishedEvent);
}

void LevelledItemReveal::HideModels() {
  for (const auto& [path, model] : models) UiUtil::SetActiveIfChanged(model, false);
}

void LevelledItemReveal::Hide() {
  // Also ends a wait in `RevealDoneRoutine`, so a reveal hidden during those 2 seconds sends no
  // `RevealFinishedEvent`.
  StopAllCoroutines();
  HideModels();
  busy = false;
  GetGameObject().SetActive(false);
}

}  // namespace game
