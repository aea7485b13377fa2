// What the player can do from the HUD: the skill button and aiming, the other buttons, and the keys.

#include <algorithm>

#include "battle/BattleSceneView.h"
#include "battle/GameplayModel.h"
#include "battle/actors/UnitActor.h"
#include "battle/ai/SwitchableBehaviourRegistry.h"
#include "battle/controller/BattleController.h"
#include "battle/units/UnitModel.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "services/GameSpeedControl.h"
#include "ui/screens/battle/BattleHud.h"
#include "ui/screens/battle/BattleScreenUtil.h"
#include "ui/screens/battle/StageConditionsPanel.h"
#include "ui/screens/battle/UnitDetailPanel.h"
#include "ui/screens/battle/UnitOptionPanel.h"
#include "views/BattleHudPrefabView.h"

namespace game {
namespace {

constexpr char kSpeedPattern[] = "×{0}";
/// For `BattleController::RequestMove`.
constexpr int kMoveThenAct = 1;
// The position of a key is the index of the slot it selects, so there must be at least as many
// keys as the party has slots.
constexpr KeyCode kPartyKeys[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4};

/// The values of `GameplayModel::auxValue1`.
enum AutoUse { Unset, StartedOff, StartedOn, SwitchedOn, SwitchedOff };

GameplayModel& Model() { return GameplayModel::Instance(); }
// The flag is kept in the model, not in the HUD. EnterAiming and LeaveAiming set it, and the
// button, the sprites and the keys all read it through here.
bool IsAiming() { return Model().auxFlag1; }
bool IsLocked() { return Model().ActionFlag() != 0; }
bool IsAutomatic(int side) { return GameRoot::Instance().IsControllerViewEnabled(side); }
// Asks about the side whose phase it is, which need not be the player's. CanTakeCommands adds that
// condition.
bool ActingSideTakesOrders() { return !IsAutomatic(Model().GetPhase()) && !IsLocked(); }

// Works on the battle's own selection, which is looked up apart from the hero on the card and may
// be none.
void RefreshPlanOfSelection() {
  if (const Ref<UnitModel> unit = Battle().selectedUnit) unit->RefreshActivePlanner();
}

}  // namespace

bool BattleHud::CanTakeCommands() {
  return Model().GetPhase() == Side::Player && ActingSideTakesOrders() && Model().clock >= 1;
}

// The skill button

void BattleHud::RefreshSpecialButton() {
  BattleHudPrefabView& nodes = View();
  const Ref<UnitModel> unit = GetCharacter();
  const bool hasAction = unit && unit->currentAction;
  // Comes before the early return, so the sprites follow the aiming state even when there is no
  // hero or no action to show.
  ApplyAimingSprites();
  nodes.HudSpecialArea()->SetActive(hasAction);
  if (!hasAction) return;

  nodes.HudSpecialIcon()->SetActive(true);
  UiUtil::LoadSpriteInto(nodes.HudSpecialIcon()->GetImage(), unit->currentAction->iconName);
  UiUtil::SetText(nodes.HudSpecialName()->GetText(), unit->currentAction->GetNameText());
  nodes.HudAimHiddenGroup()->SetActive(!IsAiming());
  // The order of these tests decides the face. Aiming wins over everything, as the button then
  // cancels. At a cost of 5, a hero with 5 energy who still can't use the action gets Ready, and
  // one with 3 gets Charging.
  if (IsAiming()) return ShowSpecialFace(SpecialFace::Cancel);
  if (unit->CanUseCurrentAction()) return ShowSpecialFace(SpecialFace::Use);
  if (unit->GetEnergy() >= unit->currentAction->energyCost) return ShowSpecialFace(SpecialFace::Ready);
  ShowSpecialFace(SpecialFace::Charging);
  ShowChargeLeft(*unit);
}

void BattleHud::ApplyAimingSprites() {
  BattleHudPrefabView& nodes = View();
  const auto dress = [](const Ref<ViewNode>& node, const std::string& sprite) {
    // Each sprite dressed here needs a twin for aiming: HudRound becomes HudRoundAiming.
    UiUtil::LoadSpriteInto(node->GetImage(), IsAiming() ? sprite + "Aiming" : sprite);
  };
  dress(nodes.HudFacingButton(), "HudRound");
  dress(nodes.HudUnitOptionButton(), "HudRound");
  dress(nodes.HudUnitHpFill(), "HudHealth");
  dress(nodes.HudUnitShieldGroup(), "HudShield");
  dress(nodes.HudThemeImageA(), "HudCard");
  dress(nodes.HudThemeImageB(), "HudCard");
}

void BattleHud::ShowSpecialFace(SpecialFace face) {
  using enum SpecialFace;
  BattleHudPrefabView& nodes = View();
  nodes.HudSpecialCharging()->SetActive(face == Charging);
  nodes.HudSpecialChargeText()->SetActive(face == Charging);
  nodes.HudSpecialChargeFill()->SetActive(face == Charging);
  nodes.HudSpecialReady()->SetActive(face == Ready);
  nodes.HudSpecialUse()->SetActive(face == Use);
  nodes.HudSpecialCancel()->SetActive(face == Cancel);

  const Ref<ViewNode> readyGlow = nodes.HudSpecialReadyGlow();
  const Ref<ViewNode> aimGlow = nodes.HudSpecialAimGlow();
  if (face != Cancel) aimGlow->SetActive(false);
  // These two faces have no glow at all; the aiming glow was already switched off above.
  if (face == Charging || face == Ready) return readyGlow->SetActive(false);
  if (readyGlow->GetGameObject()->ActiveSelf()) return;
  PlayGraphicAnimation((face == Use ? readyGlow : aimGlow)->GetGameObject(), 0, AnimationName::Intro,
                       /*loop=*/false, AnimationName::Loop);
}

// Text and fill show what is still missing, not what has been gathered. A cost of 5 with 2 energy
// gives the text 3 and a fill of 0.6, and the fill shrinks as energy comes in.
void BattleHud::ShowChargeLeft(const UnitModel& unit) {
  const int cost = unit.currentAction->energyCost;
  const int left = std::max(cost - unit.GetEnergy(), 0);
  // A fallen hero or an action without a cost shows a full fill and no number. The test also keeps
  // a cost of 0 out of the division.
  const bool counts = unit.IsActive() && cost > 0;
  UiUtil::SetText(View().HudSpecialChargeText()->GetText(), counts ? ToText(left) : "");
  View().HudSpecialChargeFill()->GetImage()->SetFillAmount(
      counts ? static_cast<float>(left) / static_cast<float>(cost) : 1);
}

// Aiming

void BattleHud::Refresh() {
  const Ref<UnitModel> unit = GetCharacter();
  if (!unit) return;
  // Kept in the field because Confirm relies on it, for the button as well as for the key. It has
  // to be worked out again whenever the aim changes, as TurnFacing does.
  specialReady = unit->CanUseSkill(ActionId::Current);
  View().HudConfirmButton()->SetActive(specialReady);
  View().HudConfirmDisabled()->SetActive(!specialReady);
}

void BattleHud::AimClicked() {
  const Ref<UnitModel> unit = GetCharacter();
  // EnterAiming makes none of these checks itself, so they have to be made before it is called.
  if (BattleController::IsActiveOnSideToAct(unit) && unit->CanUseCurrentAction() && !IsLocked())
    EnterAiming();
}

// Expects a hero on the card who has a current action, as both are dereferenced without a test.
void BattleHud::EnterAiming() {
  const Ref<UnitModel> unit = GetCharacter();
  // Set before the refreshes below, which read it to choose the cancel face and the aiming
  // sprites.
  Model().auxFlag1 = true;
  View().HudCommandArea()->SetActive(false);
  View().HudAimingArea()->SetActive(true);
  UiUtil::SetText(View().HudAimingText()->GetText(), unit->currentAction->GetDescText());
  Refresh();
  RefreshSpecialButton();
  Root().GetUiRootHolder()->ShowFadeOverlay();
  if (unit->view) unit->view->ShowStatusMark();
  RefreshPlanOfSelection();
  DispatchEvent(EventName::AimingModeChangedEvent, {unit, true});
}

void BattleHud::LeaveAiming(bool notify) {
  // Both are cleared first: the refresh below must no longer see aiming, and Confirm must refuse
  // until Refresh has found a target again.
  Model().auxFlag1 = specialReady = false;
  RefreshSpecialButton();
  View().HudCommandArea()->SetActive(true);
  View().HudAimingArea()->SetActive(false);
  Root().GetUiRootHolder()->HideFadeOverlay();

  // The HUD has been put back by this point, so aiming ends properly even when no hero is on the
  // card.
  const Ref<UnitModel> unit = GetCharacter();
  if (!unit) return;
  if (unit->view) unit->view->HideStatusMark();
  if (!notify) return;
  DispatchEvent(EventName::AimingModeChangedEvent, {unit, false});
  RefreshPlanOfSelection();
}

// The lock is tested along with `specialReady`, since an action may have started after the last
// refresh.
void BattleHud::Confirm() {
  if (!specialReady || IsLocked()) return;
  const Ref<UnitModel> unit = GetCharacter();
  ShowConfirmHint(true);
  Battle().RefreshCellMarks();
  // The event is held back here and sent by HideConfirmHint once the action is over, so the field
  // does not return to the basic attack while it runs.
  LeaveAiming(/*notify=*/false);
  // The destination is the hero's own `originCell`, so the request is for the action and not for a
  // change of place.
  Battle().RequestMove(unit->GetSerial(), unit->originCell, kMoveThenAct);
}

void BattleHud::ShowConfirmHint(bool show) { View().HudConfirmHint()->SetActive(show); }

void BattleHud::HideConfirmHint() {
  // Sends the event that Confirm held back. The hint is hidden even when no hero is left on the
  // card.
  if (const Ref<UnitModel> unit = GetCharacter())
    DispatchEvent(EventName::AimingModeChangedEvent, {unit, false});
  ShowConfirmHint(false);
}

// The other buttons

void BattleHud::TurnFacing() {
  const Ref<UnitModel> unit = GetCharacter();
  if (!unit || !ActingSideTakesOrders()) return;
  unit->SetFacing(!unit->IsFacingDefault());
  // Outside aiming, the turned hero shows the area of the basic action. While aiming it is the
  // current action's area, and the confirm button must be checked again because the targets depend
  // on the facing.
  if (!IsAiming()) return unit->ShowBaseActionArea();
  unit->ShowCurrentActionArea();
  Refresh();
}

void BattleHud::CycleSpeed() {
  if (Model().started) return;
  Root().GetGameSpeedControl().NextStep();
  RefreshSpeed();
}

// Applies the speed as well as showing it, so a call also puts the game back to the chosen speed.
void BattleHud::RefreshSpeed() {
  const GameSpeedControl& speed = Root().GetGameSpeedControl();
  speed.ApplySpeed();
  UiUtil::SetText(View().HudSpeedText()->GetText(), Format(kSpeedPattern, speed.GetCurrentSpeed()));
  View().HudSpeedUpMark()->SetActive(GameSpeedControl::GetStepIndex() > 0);
}

void BattleHud::AutoClicked() { SetAutoControl(!IsAutomatic(Side::Player)); }

// The first call in a battle is taken as its starting state, and later ones as switches. Off, then
// on, then off again records StartedOff, SwitchedOn and SwitchedOff.
void BattleHud::SetAutoControl(bool on) {
  Battle().GetSideControlHost().SetEnabled(Side::Player, on);
  View().HudAutoOnMark()->SetActive(on);
  // Where the stage decides, the player's own setting is left untouched.
  if (!autoFixed) GameSpeedControl::SetSwitch(on);
  OnBattleLockChanged();

  int& use = Model().auxValue1;
  if (use == Unset) {
    use = on ? StartedOn : StartedOff;
  } else {
    use = on ? SwitchedOn : SwitchedOff;
  }
}

// Does not end the turn itself; it only sends the request, and only while the acting side takes
// orders.
void BattleHud::EndTurnClicked() {
  if (ActingSideTakesOrders()) DispatchEvent(EventName::EndTurnRequestedEvent);
}

// Panels

void BattleHud::OpenHelp() { UiUtil::OpenPanelUnlessOwned(HelpId::Battle, /*skipWhenOwned=*/false); }

void BattleHud::OpenBattleInfo() { UIPanelManager::OpenPanel(PanelKey::BattleInfo); }

void BattleHud::OpenStageConditions() {
  UIPanelManager::Open(Calling(&StageConditionsPanel::ShowStage, GetUiState().selectedEntryId));
}

void BattleHud::OpenUnitOptions() {
  const Ref<UnitModel> unit = GetCharacter();
  if (!unit || !unit->unitTemplate) return;
  UIPanelManager::Open(Calling(&UnitOptionPanel::Setup, unit->GetCharacterId(), unit->GetSerial(), 0));
}

// Opens nothing for an empty card or a fallen unit, nor while commands are not taken, even though
// looking changes nothing in the battle.
void BattleHud::OpenDetail(int side) {
  const Ref<UnitModel> unit = UnitOnCard(side);
  if (!CanTakeCommands() || !unit || !unit->IsActive()) return;
  GetUiState().selectedUnitValue = unit->GetSerial();
  UIPanelManager::Open(Calling(&UnitDetailPanel::Setup, unit, unit->unitTemplate, unit->character->id));
}

// Keys

void BattleHud::Update() {
  // The keys answer under the same condition as the portraits. The controller is tested first,
  // because selecting a slot needs the battle.
  if (!Root().HasGameplayController() || !CanTakeCommands()) return;
  for (int slot = 0; slot < Count(partySlots); ++slot) {
    if (Input::GetKeyUp(kPartyKeys[slot])) SelectPartySlot(partySlots[slot]);
  }

  // Turning and aiming need an active hero; the party keys and Space work without one.
  if (const Ref<UnitModel> unit = GetCharacter(); unit && unit->IsActive()) {
    if (Input::GetKeyUp(KeyCode::Q)) TurnFacing();
    // The same key enters aiming and cancels it.
    if (Input::GetKeyUp(KeyCode::W)) IsAiming() ? CancelAimClicked() : AimClicked();
  }

  if (!Input::GetKeyUp(KeyCode::Space)) return;
  if (IsAiming()) {
    Confirm();
  } else if (View().HudEndTurnButton()->GetGameObject()->ActiveInHierarchy()) {
    EndTurnClicked();
  }
}

// Shared by the portraits and the number keys. It passes over empty slots, fallen units and the
// unit already selected. The choice goes out as an event with the unit's cell, and the HUD's own
// ids are not changed here.
void BattleHud::SelectPartySlot(const PartySlot& slot) {
  if (slot.unitId == 0) return;
  const Ref<UnitModel> unit = Battle().GetUnit(slot.unitId);
  if (!unit || !unit->IsActive() || unit == Battle().selectedUnit) return;
  DispatchEvent(EventName::SelectUnitAtCellEvent, {unit->originCell});
}

}  // namespace game
