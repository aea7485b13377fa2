/*
 * Stages the face-off out of the unit slots and the shown record that the UI state already holds.
 * OnAssetsReady places the versus effect and lets Prepare build the card rows, draw a featured
 * unit for each side and load the two figures. OnShowEnd then starts Play, which slams the names
 * in and sets the timer for GoToBattle. That opens the transition panel, and the start of its
 * showing calls OnTransitionOpened, which loads the battle scene.
 */
#include "ui/screens/league/StrongholdBattleIntroPanel.h"

#include "core/ObjectNames.h"
#include "core/PanelKey.h"
#include "core/SceneName.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "core/ui/UiUtilRows.h"
#include "data/ConfigTables.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/MediaRows.h"
#include "engine/assets/SceneManager.h"
#include "engine/math/Random.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerProfile.h"
#include "protocol/RivalRecords.h"
#include "services/AudioManager.h"
#include "ui/screens/league/StrongholdChangePanel.h"
#include "views/IntroUnitCardPrefabView.h"
#include "views/StrongholdBattleIntroPanelPrefabView.h"

namespace game {
namespace {

constexpr char kIntroAnimation[] = "intro";
constexpr int kLevelText = 80110069;
// Both offsets are added to the panel's sorting base: with a base of 100 the cards draw at 80 and
// the effect at 90, so the cards lie under the effect and both lie under the panel.
constexpr int kCardOrderOffset = -20;
constexpr int kEffectOrderOffset = -10;
constexpr float kNameSlamScale = 2;
constexpr float kNameSlamSeconds = 0.8f;

/// The outfit that the unit wears, or its character's own.
Shared<SkinRow> OutfitOf(const UnitTemplate& unit) {
  return unit.skinId > 0 ? ConfigTables::GetRow<SkinRow>(unit.skinId) : UiUtil::TryGetSkinRow(unit.row);
}

}  // namespace

void StrongholdBattleIntroPanel::Describe(TypeBuilder<StrongholdBattleIntroPanel>& type) {
  type.Base<UIPanelBase>();
}

// OnAssetsReady builds the same localised name again to instantiate the effect, so the two calls
// have to agree.
std::vector<std::string> StrongholdBattleIntroPanel::PreloadAssetPaths() {
  return {UiUtil::LocalizeAssetName(kIntroEffect), kUnitCard};
}

void StrongholdBattleIntroPanel::OnInitPanel() {
  // The panel stays open behind the transition until this event; StrongholdPanel, for one, sends
  // it once it has been shown.
  AddEventListener(EventName::LoadingScreenHideEvent, {this, [this] { OnCloseClicked(); }});
}

void StrongholdBattleIntroPanel::OnAssetsReady() {
  effect = InstantiateUnder(UiUtil::LocalizeAssetName(kIntroEffect), View().EffectParent()->GetTransform());
  if (effect) {
    UiUtil::SetLayerRecursive(*effect, LayerName::Ui);
    if (const Ref<Canvas> canvas = effect->GetComponent<Canvas>())
      canvas->SetSortingOrder(SortingOrderBase() + kEffectOrderOffset);
  }
  Prepare();
}

void StrongholdBattleIntroPanel::Prepare() {
  if (const Ref<Canvas> cards = View().CardCanvas()->GetComponent<Canvas>())
    cards->SetSortingOrder(SortingOrderBase() + kCardOrderOffset);
  const UiState& state = GetUiState();
  FillTeam(*View().AttackRow()->GetTransform(), state.unitSlotsA, featuredAttacker);
  FillTeam(*View().DefendRow()->GetTransform(), state.unitSlotsB, featuredDefender);
  LoadUnitModel(View().AttackerModel()->GetTransform(), featuredAttacker, 0);
  LoadUnitModel(View().DefenderModel()->GetTransform(), featuredDefender, -1);
  ShowUnitPicture(View().AttackerPicture(), featuredAttacker);
  ShowUnitPicture(View().DefenderPicture(), featuredDefender);
  UiUtil::SetText(View().PlayerName()->GetText(), PlayerDataCache::Instance()->profile->displayName);
  UiUtil::SetText(View().OpponentName()->GetText(), state.shownRecord ? state.shownRecord->ownerName : "");
  // The names stay hidden until Play, so that they first appear with their slam.
  View().PlayerName()->SetActive(false);
  View().OpponentName()->SetActive(false);
}

// Adds a card for each filled slot and draws the featured unit in the same pass. The first unit
// found is the default, and each later one replaces the current choice with a chance of 0.25. In a
// full team of four the first stays with about 0.42 (0.75 cubed), the second wins with 0.14, the
// third with 0.19 and the last with 0.25. An empty team leaves featured null.
void StrongholdBattleIntroPanel::FillTeam(Transform& row, const std::array<Shared<UnitTemplate>, 4>& team,
                                          Shared<UnitTemplate>& featured) {
  for (const Shared<UnitTemplate>& unit : team) {
    if (!unit) continue;
    if (!featured) featured = unit;
    if (Random::Value() < kReplaceChance) featured = unit;
    if (const Ref<GameObject> card = InstantiateUnder(kUnitCard, row)) FillUnitCard(*card, *unit);
  }
}

void StrongholdBattleIntroPanel::FillUnitCard(GameObject& card, const UnitTemplate& unit) {
  IntroUnitCardPrefabView& view = card.GetOrAddComponent<IntroUnitCardPrefabView>();
  const Shared<SkinRow> skin = OutfitOf(unit);
  if (skin) UiUtil::LoadSpriteInto(view.HeadIcon()->GetImage(), skin->headIcon);
  view.LevelLabel()->SetActive(true);
  view.FrameMarker()->SetActive(true);
  for (const Ref<ViewNode>& marker :
       {view.Marker1(), view.Marker2(), view.Marker3(), view.Marker4(), view.Marker5()})
    marker->SetActive(false);
  UiUtil::SetTextById(view.LevelLabel()->GetText(), kLevelText, {unit.GetLevel()});
}

void StrongholdBattleIntroPanel::LoadUnitModel(Ref<Transform> parent, const Shared<UnitTemplate>& unit,
                                               int orderOffset) {
  if (!unit) return;
  const Shared<SkinRow> skin = OutfitOf(*unit);
  if (!skin || skin->effectId <= 0) return;
  const Shared<EffectRow> model = ConfigTables::GetRow<EffectRow>(skin->effectId);
  if (!model) return;
  // With equal row offsets the defender's -1 puts it one step behind the attacker, which settles
  // the order where the two figures overlap.
  const int order = model->sortingOffset + orderOffset + SortingOrderBase();
  // The row is captured as a shared pointer, so it is still alive when the load finishes.
  LoadAsset(model->prefabPath, parent, {this, [model, order](GameObject& loaded) {
                                          UiUtil::PlaceEffectModel(loaded, *model, order);
                                          PlayGraphicAnimation(loaded, 0, model->animation, model->loop == 1,
                                                               model->nextAnimation);
                                        }});
}

void StrongholdBattleIntroPanel::ShowUnitPicture(const Ref<ViewNode>& picture,
                                                 const Shared<UnitTemplate>& unit) {
  const Shared<SkinRow> skin = unit ? OutfitOf(*unit) : nullptr;
  // The test on effectId is the reverse of the one in LoadUnitModel, so a unit never gets both a
  // model and a picture.
  const bool shown = skin && skin->effectId <= 0 && !skin->portraitSprite.empty();
  picture->SetActive(shown);
  if (shown) UiUtil::LoadSpriteInto(picture->GetImage(), skin->portraitSprite);
}

void StrongholdBattleIntroPanel::OnShowEnd() {
  UIPanelBase::OnShowEnd();
  Play();
}

void StrongholdBattleIntroPanel::Play() {
  if (effect) PlayGraphicAnimation(effect, 0, kIntroAnimation, false);
  for (const Ref<ViewNode>& name : {View().PlayerName(), View().OpponentName()}) {
    name->SetActive(true);
    // From turns the tween round: the name starts at scale 2 and shrinks to its own scale within
    // 0.8 seconds.
    Tweens::Scale(*name->GetTransform(), kNameSlamScale, kNameSlamSeconds).From();
  }
  StartDelayed({this, &StrongholdBattleIntroPanel::GoToBattle}, std::max(0.0f, HoldTime - 1));
}

void StrongholdBattleIntroPanel::GoToBattle() {
  // The timer is set again before the panel opens, so the opening repeats: first 2 seconds after
  // Play, then at 5, 8 and so on while this panel's timers run. The battleLoads check keeps the
  // repeats from loading the scene again.
  StartDelayed({this, &StrongholdBattleIntroPanel::GoToBattle}, HoldTime);
  ++transitionsOpened;
  UIPanelManager::OpenPanel(PanelKey::BattleTransition,
                            {this, [this](UIPanel& screen) {
                               screen.showBegan += {this, &StrongholdBattleIntroPanel::OnTransitionOpened};
                             }});
}

void StrongholdBattleIntroPanel::OnTransitionOpened() {
  // The battle screen may be shown again while a slow load is under way; a second load would start it over.
  if (battleLoads > 0) return;
  // Counted before the load begins, so that a further showing already finds the guard set.
  ++battleLoads;
  if (const Ref<AudioManager> audio = Root().GetAudioManager()) audio->FadeMusic();
  DispatchEvent(EventName::TopBarBackAreaShownEvent, {false});
  SceneManager::LoadScene(SceneName::RecordScene);
}

}  // namespace game
