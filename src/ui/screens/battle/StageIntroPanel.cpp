/*
 * Shows a wave's title card and lets it be closed only when its title has opened. Initialise fills
 * the card from the wave's intro text, OnShowEnd pops the title group open, and the end of that
 * tween calls EnableClose, which binds the click.
 */
#include "ui/screens/battle/StageIntroPanel.h"

#include "base/Describe.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "battle/controller/BattleController.h"
#include "core/ListText.h"
#include "core/ui/UiUtil.h"
#include "data/rows/StageRows.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "views/StageIntroPanelPrefabView.h"

namespace game {
namespace {

/// The parts of `WaveRow::introText`.
enum IntroPart { IconSuffix, TitleText, Picture };

constexpr char kStageIconPrefix[] = "Icon";
constexpr float kPopSeconds = 0.5f;
constexpr Color kDimmed{0, 0, 0, 0.7f};

}  // namespace

void StageIntroPanel::Describe(TypeBuilder<StageIntroPanel>& type) { type.Base<UIPanelBase>(); }

void StageIntroPanel::Initialise() {
  // The parts stand in the order of IntroPart: "3|500|Gate" gives the sprite Icon3, the title text
  // 500 and the picture Gate.
  const std::vector<std::string> parts = Split(Battle().wave->introText, ListText::ItemSeparator);
  UiUtil::SetTextById(View().TitleText()->GetText(), ParseInt(At(parts, TitleText)));
  UiUtil::SetTextById(View().LevelText()->GetText(), TextId::ShortLevel, {Battle().GetStageConfig()->level});
  UiUtil::LoadSpriteInto(View().StageIcon()->GetImage(), kStageIconPrefix + At(parts, IconSuffix));
  UiUtil::LoadSpriteInto(View().Picture()->GetImage(), At(parts, Picture), {}, UiUtil::kNativeSize);
}

void StageIntroPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  // The title widens from 0 to its own width. OutBack carries it a little too far before it
  // settles.
  Tweens::ScaleX(*View().TitleGroup()->GetTransform(), 0, kPopSeconds)
      .From()
      .SetEase(Ease::OutBack)
      .OnComplete({this, &StageIntroPanel::EnableClose});
}

void StageIntroPanel::EnableClose() {
  // The background darkens to 70% black in the same step that makes it clickable.
  View().Background()->GetImage()->SetColor(kDimmed);
  BindClick(View().Background(), &StageIntroPanel::OnCloseClicked, /*scaleOnPress=*/false);
}

}  // namespace game
