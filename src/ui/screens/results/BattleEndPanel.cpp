/*
 * Runs the screen of a lost battle: the banner and the intro are built hidden or idle in
 * Initialise, the intro starts with its sound when the panel begins to show, and its end brings up
 * the button, the notice and the banner.
 */
#include "ui/screens/results/BattleEndPanel.h"

#include "base/Describe.h"
#include "core/SkeletonClips.h"
#include "core/ui/UiUtil.h"
#include "protocol/AnswerFlag.h"
#include "views/BattleEndPanelPrefabView.h"

namespace game {
namespace {

constexpr int kDefeatSound = 86001003;

}  // namespace

void BattleEndPanel::Describe(TypeBuilder<BattleEndPanel>& type) { type.Base<BattleResultScreen>(); }

std::string BattleEndPanel::IntroPath() const { return UiUtil::LocalizeAssetName(AssetPath::EndIntroPrefab); }

void BattleEndPanel::Initialise() {
  View().EndNotice()->SetActive(false);
  View().ContinueButton()->SetActive(false);
  View().SpecialRewardArea()->SetActive(false);
  CreateBanner();
  CreateIntro(*View().EndIntroHolder());
}

void BattleEndPanel::OnShowBegin() {
  UIPanelBase::OnShowBegin();
  PlayIntro(kDefeatSound);
}

void BattleEndPanel::OnIntroFinished() {
  View().ContinueButton()->SetActive(true);
  View().EndNotice()->SetActive(GetResultMode() != ResultMode::Run);
  // A league battle also shows its gain. GetCounter gives 0 when the battle had no answer, so the
  // label then reads "+0".
  if (GetResultMode() == ResultMode::League) {
    View().SpecialRewardArea()->SetActive(true);
    ShowGain(*View().SpecialGainText(), GetCounter(rules::AnswerFlag::Counter17));
  }
  ShowBanner();
}

}  // namespace game
