#pragma once

#include <array>

#include "core/GameBehaviour.h"

namespace game {

/// Turns the player's "start" into a battle: it sends the request, and on the answer fills the `UiState` with
/// the two parties and leaves for the battle. A screen that starts battles adds one to its own object.
class BattleLaunchCoordinator : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<BattleLaunchCoordinator>& type);

  /// Hears `MessageName::StartBattleMessage`. The stage and the party are those chosen in the `UiState`.
  void StartBattle();
  /// Hears `MessageName::ChallengeMessage`: attacks the stronghold shown.
  void Challenge();
  static void BuildEnemyParty(const ResponseEnvelope& answer);

  static Shared<StageConfigRow> CurrentStage();
  static Shared<PartyRecord>& CurrentFormation();
  /// Of the stronghold shown; 0 without one.
  static int CurrentAreaKey();

  /// The characters that last set out against a stronghold; 0 is an empty slot.
  std::array<int, 4> partyUnitIds{};

 protected:
  void Awake() override;

 private:
  void OnStageStartAnswer();
  void OnStrongholdStartAnswer(const ResponseEnvelope& answer);
  void OnDirectStartAnswer();
  void TakeStrongholdParty();
};

}  // namespace game
