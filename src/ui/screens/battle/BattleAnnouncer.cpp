/*
 * Shows two kinds of overlay on a battle. A banner is loaded when first asked for, kept in
 * `banners` and replayed from there; when its animation completes, it is hidden and the battle's
 * triggers start. Captions are loaded for each request, placed over a world position and kept in a
 * list until `ClearCaptions` destroys them.
 */
#include "ui/screens/battle/BattleAnnouncer.h"

#include "base/Describe.h"
#include "battle/BattleSceneView.h"
#include "battle/controller/BattleController.h"
#include "core/ConstantId.h"
#include "core/ui/UiUtil.h"
#include "engine/motion/Tweens.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/BattleScreenUtil.h"

namespace game {
namespace {

struct BannerKind {
  const char* prefab;
  int soundConstant;
};
// `banners` uses the same index, so the order here must match `ShowFirstBanner` and
// `ShowSecondBanner`.
constexpr BannerKind kBanners[] = {
    {"EliteWaveBanner", ConstantId::FirstBannerSound},
    {"BossWaveBanner", ConstantId::SecondBannerSound},
};
constexpr Vector3 kBannerScale{1.4f, 1.4f, 1};

constexpr char kCaptionPrefab[] = "FloatingCaption";
constexpr Vector2 kCaptionSize{180, 44};
constexpr float kUnrollSeconds = 0.5f;

void PlayBanner(GameObject& banner) {
  GameBehaviour::PlayGraphicAnimation(banner, 0, AnimationName::Intro, /*loop=*/false);
}

}  // namespace

void BattleAnnouncer::Describe(TypeBuilder<BattleAnnouncer>& type) { type.Base<GameBehaviour>(); }

void BattleAnnouncer::ShowBanner(int index, bool show) {
  if (!show) return UiUtil::SetActiveIfChanged(banners[index], false);

  if (banners[index]) {
    PlayBanner(*banners[index]);
  } else {
    LoadAsset(kBanners[index].prefab, Root().GetUiRootHolder()->hudChildC->GetTransform(),
              {this, [this, index](GameObject& banner) { OnBannerLoaded(index, banner); }});
  }
  PlaySoundByConstant(kBanners[index].soundConstant);
}

void BattleAnnouncer::OnBannerLoaded(int index, GameObject& banner) {
  banners[index] = banner;
  banner.GetTransform().SetLocalScale(kBannerScale);
  LocalizeLabels(banner);
  // Subscribed on loading and not in `PlayBanner`, or each replay would add a handler and the
  // triggers would start more than once.
  banner.GetComponent<SkeletonGraphic>()->State()->complete += {this, [this, index] { OnBannerDone(index); }};
  PlayBanner(banner);
}

void BattleAnnouncer::OnBannerDone(int index) {
  ShowBanner(index, false);
  Battle().StartBattleTriggers();
}

void BattleAnnouncer::ShowCaption(std::string text, Vector3 worldPosition) {
  // Text and position are captured by value, since the prefab may arrive after `ShowCaption` has
  // returned.
  const auto place = [this, text, worldPosition](GameObject& caption) {
    captions.emplace_back(caption);
    caption.GetTransform().SetPosition(Root().GetUiRootHolder()->WorldToUiPoint(worldPosition));
    caption.AddComponent<FloatingCaption>().Setup(text);
  };
  LoadAsset(kCaptionPrefab, GetTransform(), {this, place});
}

void BattleAnnouncer::ClearCaptions() {
  // The exchange empties the list first, so it holds no reference to a destroyed caption.
  for (const Ref<GameObject>& caption : std::exchange(captions, {})) DestroyDetached(caption);
}

void FloatingCaption::Describe(TypeBuilder<FloatingCaption>& type) { type.Base<GameBehaviour>(); }

void FloatingCaption::Setup(std::string text) {
  back = FindOwnChildComponent<Image>("CaptionBack");
  caption = FindOwnChildComponent<TextLabel>("CaptionText");
  UiUtil::SetText(caption, std::move(text));
  // The text is set at once, but its object is activated only when the back has reached 180 by 44.
  Tweens::SizeDelta(*back->GetTransform().AsRect(), kCaptionSize, kUnrollSeconds)
      .OnComplete({this, [this] { caption->GetGameObject().SetActive(true); }});
}

}  // namespace game
