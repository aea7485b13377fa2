/*
 * Hosts the battle's HUD, announcer, skill feed and cut-in, and reacts to three events that drive
 * the banner strip, the HUD's visibility and the letterbox. `Awake` attaches the parts to nodes of
 * the view, and `OnInitPanel` then connects the events to handlers that use those parts.
 */
#include "ui/screens/battle/BattleTransitionPanel.h"

#include "base/Describe.h"
#include "battle/GameplayModel.h"
#include "core/ui/UiUtil.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/screens/battle/BattleAnnouncer.h"
#include "ui/screens/battle/BattleHud.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "ui/screens/battle/SkillBannerFeed.h"
#include "ui/screens/battle/SkillCutIn.h"
#include "views/BattleTransitionPanelPrefabView.h"

namespace game {
namespace {

constexpr Vector3 kStripRest{329, -300, 0};
constexpr float kStripStartX = 1000;
constexpr Vector3 kStripTextRest{63, 32, 0};
constexpr float kStripTextStartX = 500;
constexpr float kStripTextDelay = 1;
constexpr float kSlideSeconds = 0.6f;

Tween SlideIn(Transform& target, float startX, Vector3 rest) {
  // A slide that is still running would go on moving the target, so it is stopped first. The
  // target is then put at rest because `From` ends the move at the current position: the strip
  // runs from x 1000 to 329.
  Tweens::Kill(target);
  target.SetLocalPosition(rest);
  return Tweens::LocalMoveX(target, startX, kSlideSeconds).From();
}

}  // namespace

void BattleTransitionPanel::Describe(TypeBuilder<BattleTransitionPanel>& type) { type.Base<UIPanelBase>(); }

std::vector<std::string> BattleTransitionPanel::PreloadAssetPaths() { return {AssetPath::StatusIconPrefab}; }

void BattleTransitionPanel::Awake() {
  hud = View().Hud()->GetGameObject()->GetOrAddComponent<BattleHud>();
  announcer = View().Announcer()->GetGameObject()->GetOrAddComponent<BattleAnnouncer>();
  skillFeed = View().SkillFeed()->GetGameObject()->GetOrAddComponent<SkillBannerFeed>();
  View().CutIn()->GetGameObject()->GetOrAddComponent<SkillCutIn>();
  strip = View().Strip()->GetGameObject();
  stripText = View().StripText()->GetText();
  // The strip stays hidden until a banner event asks for it.
  strip->SetActive(false);
  UIPanelBase::Awake();
}

void BattleTransitionPanel::OnInitPanel() {
  AddEventListener(EventName::BattleBannerEvent, {this, &BattleTransitionPanel::OnBannerEvent});
  AddEventListener(EventName::BattleHudVisibleEvent, {this, &BattleTransitionPanel::OnUiToggle});
  AddEventListener(EventName::BattleExtraToggleEvent, {this, &BattleTransitionPanel::OnExtraToggle});
}

void BattleTransitionPanel::OnBannerEvent(const EventArgs& args) {
  const bool show = args.Get<bool>(0);
  UiUtil::SetActiveIfChanged(strip, show);
  // Hiding needs just the first argument; the text is read on showing alone.
  if (!show) return;

  UiUtil::SetText(stripText, args.Get<std::string>(1));
  // The text would otherwise stand in view during its delay. The strip is in place after 0.6 s,
  // and the text appears at 1 s and settles at 1.6 s.
  View().StripText()->SetActive(false);
  SlideIn(strip->GetTransform(), kStripStartX, kStripRest);
  SlideIn(stripText->GetTransform(), kStripTextStartX, kStripTextRest)
      .SetDelay(kStripTextDelay)
      .OnStart({this, [this] { View().StripText()->SetActive(true); }});
}

void BattleTransitionPanel::OnUiToggle(const EventArgs& args) {
  // Once the battle has started, this event no longer shows or hides the HUD.
  if (GameplayModel::Instance().started) return;
  const bool show = args.Get<bool>(0);
  View().Hud()->SetActive(show);
  if (!show) return;
  hud->RefreshParty();
  hud->RefreshSpeed();
}

void BattleTransitionPanel::OnExtraToggle(const EventArgs& args) {
  View().Letterbox()->SetActive(args.Get<bool>(0));
}

}  // namespace game
