/*
 * Plays a short cut-in when SkillCutInEvent arrives. Play takes the unit and its outfit from the
 * event, mirrors the cut-in to match the unit's facing and chooses between an animated portrait
 * and a still picture. For either, a Show method sets the nodes up and a coroutine times them and
 * hides them again. Both coroutines end in Finish, which gives the unit's actor its normal time
 * scale back, so the unit is kept as a field until then.
 */
#include "ui/screens/battle/SkillCutIn.h"

#include "base/Describe.h"
#include "battle/actors/UnitActor.h"
#include "battle/units/UnitModel.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/MediaRows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "util/ui/RectTransformUtil.h"
#include "views/SkillCutInPrefabView.h"

namespace game {
namespace {

constexpr float kImageHoldSeconds = 0.6f;
constexpr float kImageZoom = 3;

Vector2 ParsePosition(std::string_view text) {
  const Vector3 position = GameBehaviour::ParseVector(text);
  return {position.x, position.y};
}

}  // namespace

void SkillCutIn::Describe(TypeBuilder<SkillCutIn>& type) {
  type.Base<GameBehaviour>().Field("imageFadeTime", &SkillCutIn::imageFadeTime);
}

void SkillCutIn::Start() { AddEventListener(EventName::SkillCutInEvent, {this, &SkillCutIn::Play}); }

void SkillCutIn::Play(const EventArgs& args) {
  unit = args.Get<Ref<UnitModel>>(0);
  const auto outfit = args.Get<Shared<SkinRow>>(1);
  const bool facesRight = unit->IsFacingDefault();
  View().CutInRoot()->SetActive(true);
  // A scale of -1 in x mirrors all that lies under the root, so the parts below need no facing of
  // their own.
  View().CutInRoot()->GetTransform()->SetLocalScale({facesRight ? 1.f : -1.f, 1, 1});
  if (!facesRight) DispatchEvent(EventName::FacingEvent, {false});

  // An outfit with an effect id above 0 has an animated portrait; with 0 or less it shows its
  // picture.
  const bool animated = outfit->effectId > 0;
  View().CutInImage()->SetActive(!animated);
  View().CutInHolder()->SetActive(true);
  if (animated) {
    const auto portrait = ConfigTables::GetRow<EffectRow>(outfit->effectId);
    ShowCharacter(*portrait);
    StartTrackedCoroutine(CharacterRoutine(portrait->oneShotDelay), /*runOnHost=*/true);
  } else {
    ShowImage(*outfit);
    StartTrackedCoroutine(ImageRoutine(), /*runOnHost=*/true);
  }
}

void SkillCutIn::ShowCharacter(const EffectRow& portrait) {
  // The old portrait is kept only if it comes from the same prefab. As CharacterRoutine destroys
  // it at the end, that happens just when a cut-in starts before the last one is over.
  if (characterPath != portrait.prefabPath) DestroyDetached(std::exchange(character, nullptr));
  characterPath = portrait.prefabPath;
  if (!character) character = InstantiateUnder(characterPath, View().CutInHolder()->GetTransform());
  // Without a portrait there is nothing to place, but Play still starts the routine, so Finish is
  // reached all the same.
  if (!character) return;

  View().CutInHolder()->GetRectTransform()->SetAnchoredPosition(ParsePosition(portrait.offsetText));
  // A scale of 0 or less in the row counts as 1, or the portrait would vanish or be flipped.
  const float scale = portrait.scale > 0 ? portrait.scale : 1;
  character->GetTransform().SetLocalScale({scale, scale, 1});
  // The portrait may be of either animation type: the second call is made only when the first
  // reports that it could not play.
  if (!PlayGraphicAnimation(character, 0, portrait.animation, /*loop=*/false)) {
    PlaySkeletonAnimation(character, 0, portrait.animation, /*loop=*/false);
  }
}

Routine SkillCutIn::CharacterRoutine(float seconds) {
  co_await WaitForSeconds(seconds);
  DestroyDetached(std::exchange(character, nullptr));
  View().CutInHolder()->SetActive(false);
  Finish();
  DispatchEvent(EventName::FacingEvent);
}

void SkillCutIn::ShowImage(const SkinRow& outfit) {
  const Ref<Image> image = View().CutInImage()->GetImage();
  RectTransform& rect = *View().CutInImage()->GetRectTransform();
  // ImageRoutine hides the picture halfway through its fade and zoom, so these may still run when
  // the next one comes, and would go on changing the colour and scale set below.
  Tweens::Kill(image->GetGameObject());
  // With the pivot in the lower left corner the offset places that corner. ImageRoutine counts on
  // this when it moves the pivot.
  rect.SetPivot({0, 0});
  rect.SetAnchoredPosition(ParsePosition(outfit.portraitOffset));
  rect.SetLocalScale({1, 1, 1});
  image->SetColor(Color::White());
  UiUtil::LoadSpriteInto(image, outfit.portraitSprite, {image, [image] { AspectUtil::FitToSprite(*image); }},
                         UiUtil::kNativeSize);
}

Routine SkillCutIn::ImageRoutine() {
  co_await WaitForSeconds(kImageHoldSeconds);

  // It swells about its middle, and must not jump when its pivot goes there.
  const Ref<RectTransform> rect = View().CutInImage()->GetRectTransform();
  rect->SetPivot({0.5f, 0.5f});
  // Half the size makes up for the pivot's move from corner to middle: a picture of 400 by 600 at
  // (100, 50) goes to (300, 350) and stays put on the screen.
  rect->SetAnchoredPosition(rect->AnchoredPosition() + rect->SizeDelta() / 2);
  Tweens::Fade(*View().CutInImage()->GetImage(), 0, imageFadeTime);
  Tweens::Scale(*rect, kImageZoom, imageFadeTime);
  // Only half the fade is waited for. With the default of 0.6 the picture goes after 0.6 + 0.3 =
  // 0.9 seconds.
  co_await WaitForSeconds(imageFadeTime / 2);

  View().CutInImage()->SetActive(false);
  Finish();
}

void SkillCutIn::Finish() {
  // The unit or its view may be null by now; the cut-in is hidden in either case.
  if (unit && unit->view) unit->view->TrySetTimeScale(1);
  View().CutInRoot()->SetActive(false);
}

}  // namespace game
