#pragma once

#include "battle/Battle.h"
#include "core/GameBehaviour.h"

namespace game {

class UnitBrain;

/// Plays one side's phase: it runs the brains one after another, and then ends the turn. The component's
/// enabled flag is the side's AI switch.
class TeamAiController : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<TeamAiController>& type);

  /// Also starts the phase, if it can, or stops it.
  void SetEnabled(bool enabled);
  bool IsIdle() const { return Enabled() && !isRunning; }
  bool CanStartTurn() const;
  void TryStart();

  void StartTurn();
  void RunNext();
  void EndTurn(bool success);
  void StopAll();
  /// Has every unit approach its target at once, and leaves the acting to the player.
  void PositionAll();

  void CollectBrains();
  /// Lets those that have acted in an earlier phase act again.
  void AssignBrains();
  void BuildQueue();
  /// Null for an actor without one.
  static Ref<UnitBrain> GetBrain(UnitActor& actor);

  int team = Side::Enemy;
  std::vector<Ref<UnitBrain>> brains;

 protected:
  void Awake() override { RegisterEvents(); }
  void Update() override;

 private:
  void RegisterEvents();
  void OnUnitActed();
  void OnStopAi();

  /// The next to act is the last.
  std::vector<Ref<UnitBrain>> turnQueue;
  bool isRunning = false;
  /// The next unit was due while the battle was held.
  bool nextHeld = false;
};

}  // namespace game
