#pragma once

#include <array>

#include "battle/Battle.h"
#include "ui/framework/Panel.h"

namespace game {

class RosterUnitToggle;

/// The battle's heads-up display: the cards of the hero and the enemy last focused, the party, the turn, the
/// commands and the banner of each phase. Its topics each have a source file beside this one.
class BattleHud : public WidgetOf<class BattleHudPrefabView> {
 public:
  static void Describe(TypeBuilder<BattleHud>& type);

  /// Once for each battle, as it starts. Leaves the HUD hidden.
  void SetupBattle();
  /// Shows which wave this is, and puts both cards away.
  void ShowStageGoal();
  void ShowTurnCounter();
  /// Without the turn's number.
  void ShowTurnLimit();

  /// The hero and the enemy on the cards; null for none.
  Ref<UnitModel> GetCharacter() const;
  Ref<UnitModel> GetTargetUnit() const;

  // The cards and the party

  void RefreshFacing();
  /// Ignores a unit that is on neither card.
  void RefreshStatusIcons(Ref<UnitModel> unit);
  void RefreshParty();

  // Commands

  static bool CanTakeCommands();
  /// Only the confirm button: whether the aimed action has a target from here.
  void Refresh();
  void RefreshFull() { RefreshSpecialButton(); }
  void RefreshSpecialButton();
  void EnterAiming();
  /// With `notify` the field goes back to showing the hero's basic attack.
  void LeaveAiming(bool notify);
  /// The hint lies over the commands while a confirmed action runs.
  void ShowConfirmHint(bool show);
  /// For when that action is over.
  void HideConfirmHint();
  void SetAutoControl(bool on);
  void RefreshSpeed();

  /// The serials of the units on the cards; 0 for none.
  int selectedUnitId = 0;
  int targetUnitId = 0;
  /// The stage plays itself, whatever the player prefers.
  bool autoFixed = false;
  std::vector<Ref<RosterUnitToggle>> autoToggles;

 protected:
  // Not `Start`: the battle may hide the HUD before its first frame.
  void Awake() override { Init(); }
  void Update() override;

 private:
  /// What the two cards have in common.
  struct Card {
    Ref<GameObject> panel;
    Ref<Image> classIcon;
    Ref<TextLabel> name;
    Ref<TextLabel> level;
    Ref<TextLabel> hpText;
    Ref<Image> hpFill;
    Ref<Image> hpTrail;
    Ref<GameObject> shieldGroup;
    Ref<TextLabel> shieldText;
    Ref<Image> shieldFill;
  };
  struct PartGauge {
    Ref<GameObject> slot;
    Ref<Image> icon;
    Ref<Image> fill;
    Ref<Image> back;
  };
  struct PartySlot {
    Ref<GameObject> selected;
    Ref<GameObject> normal;
    /// A serial; 0 for an empty slot.
    int unitId = 0;
  };
  enum class SpecialFace { Charging, Ready, Use, Cancel };
  /// Whom the mark in the end-turn button's place says the player waits for.
  enum class Waiting { TurnOpening, Heroes, Enemy };

  // BattleHud.cpp
  void Init();
  void OnBattleLockChanged();
  void ShowWaitingNote(Waiting waiting);
  void BuildAutoToggles();
  void OnUnitFocused(const EventArgs& args);
  void OnUnitHpChanged(const EventArgs& args);
  void OnUnitShieldChanged(const EventArgs& args);
  void OnUnitPartsChanged(const EventArgs& args);
  /// The side whose card shows the unit.
  std::optional<int> CardShowing(int serial) const;
  void OnTurnPhaseChanged(const EventArgs& args);
  Routine PhaseBannerRoutine(int side, int turn);

  // BattleHudCards.cpp
  void FindCards();
  Ref<UnitModel> UnitOnCard(int side) const;
  void ShowUnitPanel();
  void ShowTargetPanel();
  void FillCard(int side);
  void AnimateHp(int side);
  /// When the trail arrives, the card of a fallen unit goes.
  void RunTrail(int side, float share);
  void AnimateShield(int side);
  void RefreshTargetParts(bool animate);
  void FillStatusIcons(const UnitModel& unit, Ref<Transform> row);
  void BindStatusIcon(GameObject& icon, const StatusEffect& status, int side);
  void BuildPartySlots();
  void GreyPartySlots();

  // BattleHudCommands.cpp
  void ApplyAimingSprites();
  void ShowSpecialFace(SpecialFace face);
  void ShowChargeLeft(const UnitModel& unit);
  void AimClicked();
  void CancelAimClicked() { LeaveAiming(true); }
  void Confirm();
  void TurnFacing();
  void CycleSpeed();
  void AutoClicked();
  void EndTurnClicked();
  void OpenHelp();
  void OpenStageConditions();
  void OpenUnitOptions();
  void OpenBattleInfo();
  void OpenUnitDetail() { OpenDetail(Side::Player); }
  void OpenTargetDetail() { OpenDetail(Side::Enemy); }
  void OpenDetail(int side);
  void SelectPartySlot(const PartySlot& slot);

  /// By side.
  std::array<Card, 2> cards;
  std::array<PartGauge, 3> partGauges;
  std::vector<PartySlot> partySlots;
  /// The aimed action can be confirmed.
  bool specialReady = false;
};

}  // namespace game
