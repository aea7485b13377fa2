/*
 * Drives the battle HUD from events: `Init` binds buttons and listeners, `SetupBattle` adds what
 * depends on the chosen stage, and the handlers then redraw what an event concerns.
 * `selectedUnitId` and `targetUnitId` hold the serials of the units on the player's and the
 * enemy's card, with 0 for none, and unit events are matched against them before a card is
 * animated. A change of phase starts a banner coroutine, which at its end shows the command area
 * and lets the battle go on.
 */
#include "ui/screens/battle/BattleHud.h"

#include <cmath>

#include "base/Describe.h"
#include "battle/GameplayModel.h"
#include "battle/controller/BattleController.h"
#include "battle/units/UnitModel.h"
#include "core/ConstantId.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"
#include "services/GameSpeedControl.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "ui/screens/battle/RosterUnitToggle.h"
#include "views/BattleHudPrefabView.h"

namespace game {
namespace {

constexpr char kHitPointsLabel[] = "HP";
constexpr char kTurnLimitPrefix[] = "-/";
constexpr char kAutoToggleNode[] = "AutoToggle{0}";

constexpr char kPlayerPhaseAnimation[] = "player";
constexpr char kEnemyPhaseAnimation[] = "enemy";
constexpr int kPlayerPhaseSound = 86001009;
constexpr int kEnemyPhaseSound = 86001010;
constexpr float kBannerOpeningSeconds = 0.5f;
constexpr float kBannerReadingSeconds = 1.2f;
constexpr float kPauseAfterBanner = 0.2f;

}  // namespace

void BattleHud::Describe(TypeBuilder<BattleHud>& type) { type.Base<GameBehaviour>(); }

void BattleHud::Init() {
  BattleHudPrefabView& nodes = View();
  FindCards();
  ShowConfirmHint(true);
  UiUtil::SetText(nodes.HudFixedLabel()->GetText(), kHitPointsLabel);
  // Hidden here whatever the prefab says; `PhaseBannerRoutine` shows the command area again, and
  // `OnBattleLockChanged` the auto mark.
  for (const auto& node : {nodes.HudCommandArea(), nodes.HudAimingArea(), nodes.HudUnitPanel(),
                           nodes.HudTargetPanel(), nodes.HudAutoRunningMark()}) {
    node->SetActive(false);
  }

  BindClick(nodes.HudEndTurnButton(), &BattleHud::EndTurnClicked);
  BindClick(nodes.HudSpecialUse(), &BattleHud::AimClicked);
  BindClick(nodes.HudSpecialCancel(), &BattleHud::CancelAimClicked);
  BindClick(nodes.HudStageConditionsButton(), &BattleHud::OpenStageConditions);
  BindClick(nodes.HudConfirmButton(), &BattleHud::Confirm);
  BindClick(nodes.HudFacingButton(), &BattleHud::TurnFacing);
  BindClick(nodes.HudHelpButton(), &BattleHud::OpenHelp);
  BindClickWithUnlock(nodes.HudUnitOptionButton(), ConstantId::UnitOptionsRule, &BattleHud::OpenUnitOptions);

  AddEventListener(EventName::TurnPhaseChangedEvent, {this, &BattleHud::OnTurnPhaseChanged});
  AddEventListener(EventName::ActionFlagChanged, {this, &BattleHud::OnBattleLockChanged});
  AddEventListener(EventName::UnitShieldChanged, {this, &BattleHud::OnUnitShieldChanged});
  AddEventListener(EventName::UnitHitPointsChanged, {this, &BattleHud::OnUnitHpChanged});
  AddEventListener(EventName::UnitPartsChangedEvent, {this, &BattleHud::OnUnitPartsChanged});
  AddEventListener(EventName::UnitFocusedEvent, {this, &BattleHud::OnUnitFocused});
}

void BattleHud::SetupBattle() {
  BattleHudPrefabView& nodes = View();
  const auto stage = ConfigTables::GetRow<StageConfigRow>(GetUiState().selectedEntryId);
  nodes.HudStageConditionsButton()->SetActive(!stage->entryList.empty());

  BindClick(nodes.HudUnitDetailButton(), &BattleHud::OpenUnitDetail, /*scaleOnPress=*/false);
  BindClick(nodes.HudTargetDetailButton(), &BattleHud::OpenTargetDetail, /*scaleOnPress=*/false);
  BindClick(nodes.HudInfoButton(), &BattleHud::OpenBattleInfo);
  BindClickWithUnlock(nodes.HudSpeedButton(), ConstantId::SpeedRule, &BattleHud::CycleSpeed);

  autoFixed = GameplayModel::IsProgressComplete();
  nodes.HudAutoFixedMark()->SetActive(autoFixed);
  // With `autoFixed` the button gets no handler here, and the next line turns automatic control on
  // whatever `GetSwitch` says.
  if (!autoFixed)
    BindClickWithUnlock(nodes.HudAutoButton(), ConstantId::AutoPlayRule, &BattleHud::AutoClicked);
  SetAutoControl(autoFixed || GameSpeedControl::GetSwitch());
  RefreshSpeed();
  DispatchEvent(EventName::BattleHudVisibleEvent, {false});
}

Ref<UnitModel> BattleHud::GetCharacter() const { return UnitOnCard(Side::Player); }
Ref<UnitModel> BattleHud::GetTargetUnit() const { return UnitOnCard(Side::Enemy); }

Ref<UnitModel> BattleHud::UnitOnCard(int side) const {
  const int serial = side == Side::Player ? selectedUnitId : targetUnitId;
  // The controller is checked before `Battle()` is used, so callers must expect null both for an
  // empty card and outside a battle.
  return serial > 0 && Root().HasGameplayController() ? Battle().GetUnit(serial) : nullptr;
}

std::optional<int> BattleHud::CardShowing(int serial) const {
  // Empty cards hold 0, so without this check a serial of 0 would match one of them.
  if (serial <= 0) return std::nullopt;
  if (serial == targetUnitId) return Side::Enemy;
  if (serial == selectedUnitId) return Side::Player;
  return std::nullopt;
}

void BattleHud::OnBattleLockChanged() {
  BattleHudPrefabView& nodes = View();
  const bool automatic = Root().IsControllerViewEnabled(Side::Player);
  const bool playersMove = CanTakeCommands();
  nodes.HudAutoRunningMark()->SetActive(automatic);
  nodes.HudSpecialArea()->SetActive(!automatic);
  nodes.HudManualGroup()->SetActive(!automatic);
  nodes.HudEndTurnButton()->SetActive(playersMove);
  // While automatic play is off, either this mark or the end-turn button is visible, not both.
  nodes.HudEnemyPhaseMark()->SetActive(!automatic && !playersMove);
  // Once the player has had the turn, the lock is the heroes' doing until the enemy's turn.
  if (playersMove) ShowWaitingNote(Waiting::Heroes);
  // Built when automatic play is first seen; an attempt that finds no battle or units adds none,
  // so the next lock change tries again.
  if (automatic && autoToggles.empty()) BuildAutoToggles();
}

void BattleHud::ShowWaitingNote(Waiting waiting) {
  View().HudTurnOpensNote()->SetActive(waiting == Waiting::TurnOpening);
  View().HudHeroesActNote()->SetActive(waiting == Waiting::Heroes);
  View().HudEnemyActsNote()->SetActive(waiting == Waiting::Enemy);
}

void BattleHud::BuildAutoToggles() {
  if (!Root().HasGameplayController() || Battle().PlayerUnitsOfKindZero().empty()) {
    View().HudAutoRunningMark()->SetActive(false);
    return;
  }
  const UiState::UnitSlots& party = GetUiState().unitSlotsA;
  for (int slot = 0; slot < Count(party); ++slot) {
    const Ref<ViewNode> node = View().GetNode(Format(kAutoToggleNode, slot));
    // An empty slot hides its node and adds no toggle, so an index in `autoToggles` is not a slot
    // number: with slots 0 and 2 filled, the second toggle belongs to "AutoToggle2".
    node->SetActive(bool(party[slot]));
    if (!party[slot]) continue;
    RosterUnitToggle& toggle = node->GetGameObject()->GetOrAddComponent<RosterUnitToggle>();
    toggle.Setup(slot, View(), Battle().FindUnitByRecord(*party[slot]));
    autoToggles.emplace_back(toggle);
  }
}

void BattleHud::OnUnitFocused(const EventArgs& args) {
  // The event may carry no argument, another type or a null unit; both cards then stay as they
  // are.
  if (args.Count() == 0 || !args[0].Is<Ref<UnitModel>>()) return;
  const auto unit = args.Get<Ref<UnitModel>>(0);
  if (!unit) return;
  const int serial = unit->GetSerial();
  if (unit->GetSide() == Side::Player) {
    // The exchange stores the serial and tells whether it is new: focusing the same unit twice
    // opens its panel once, but `RefreshParty` runs both times.
    if (std::exchange(selectedUnitId, serial) != serial) ShowUnitPanel();
    RefreshParty();
  } else if (std::exchange(targetUnitId, serial) != serial) {
    ShowTargetPanel();
  }
}

void BattleHud::OnUnitHpChanged(const EventArgs& args) {
  const int serial = args.Get<int>(0);
  const Ref<UnitModel> unit = Battle().GetUnit(serial);
  if (!unit) return;
  // A fallen unit greys the party slots even when it is not on the card; only the animation
  // depends on `CardShowing`.
  if (unit->GetSide() == Side::Player && unit->GetHitPoints() == 0) GreyPartySlots();
  if (const auto side = CardShowing(serial)) AnimateHp(*side);
}

void BattleHud::OnUnitShieldChanged(const EventArgs& args) {
  if (const auto side = CardShowing(args.Get<int>(0))) AnimateShield(*side);
}

void BattleHud::OnUnitPartsChanged(const EventArgs& args) {
  // A unit on neither card gives an empty optional, which equals no side, so nothing is redrawn
  // for it.
  if (CardShowing(args.Get<int>(0)) == Side::Enemy) RefreshTargetParts(/*animate=*/true);
}

void BattleHud::ShowStageGoal() {
  // The sign of `roundCounter` is dropped, so 3 and -3 give the same text.
  UiUtil::SetText(View().HudGoalText()->GetText(),
                  BattleScreenUtil::WaveText(std::abs(GetUiState().roundCounter)));
  // Hiding the panels is not enough: with the old serials kept, focusing the same unit again would
  // count as no change and its panel would stay hidden.
  selectedUnitId = targetUnitId = 0;
  for (const Card& card : cards) UiUtil::SetActiveIfChanged(card.panel, false);
}

void BattleHud::ShowTurnCounter() {
  View().HudTurnText()->SetActive(true);
  UiUtil::SetText(View().HudTurnText()->GetText(),
                  BattleScreenUtil::OutOf(GameplayModel::Instance().GetTurn(), Battle().wave->turnLimit));
}

void BattleHud::ShowTurnLimit() {
  // A limit of 12 reads "-/12", in the same label that `ShowTurnCounter` overwrites.
  UiUtil::SetText(View().HudTurnText()->GetText(), kTurnLimitPrefix + ToText(Battle().wave->turnLimit));
}

void BattleHud::OnTurnPhaseChanged(const EventArgs& args) {
  // The battle waits for this routine, so it must outlast a hiding of the HUD.
  StartTrackedCoroutine(PhaseBannerRoutine(args.Get<int>(0), args.Get<int>(1)), /*runOnHost=*/true);
}

// Takes about 1.9 seconds: 0.5 for the opening, 1.2 with the turn number shown and 0.2 after the
// banner is hidden.
Routine BattleHud::PhaseBannerRoutine(int side, int turn) {
  const bool own = side == Side::Player;
  // The mark that stands in for the end-turn button names the turn that the banner names.
  ShowWaitingNote(own ? Waiting::TurnOpening : Waiting::Enemy);
  View().HudPhaseBanner()->SetActive(true);
  PlayGraphicAnimation(View().HudPhaseSkeleton()->GetGameObject(), 0,
                       own ? kPlayerPhaseAnimation : kEnemyPhaseAnimation, /*loop=*/false);
  PlaySound(own ? kPlayerPhaseSound : kEnemyPhaseSound);
  co_await WaitForSeconds(kBannerOpeningSeconds);

  UiUtil::SetText((own ? View().HudPlayerTurnText() : View().HudEnemyTurnText())->GetText(), ToText(turn));
  (own ? View().HudPlayerPhaseGroup() : View().HudEnemyPhaseGroup())->SetActive(true);
  co_await WaitForSeconds(kBannerReadingSeconds);

  // Both groups are hidden whichever was shown, so no number is left over for the next banner.
  View().HudPlayerPhaseGroup()->SetActive(false);
  View().HudEnemyPhaseGroup()->SetActive(false);
  View().HudPhaseSkeleton()->SetActive(false);
  View().HudPhaseBanner()->SetActive(false);
  co_await WaitForSeconds(kPauseAfterBanner);

  // The battle may have gone during the waits, and the steps below need its controller.
  if (!Root().HasGameplayController()) co_return;
  View().HudCommandArea()->SetActive(true);
  ShowTurnCounter();
  // Comes last, so the command area and the counter are updated before the phase's actions are
  // queued.
  Battle().QueuePhaseStartActions();
}

}  // namespace game
