#pragma once

#include "battle/Battle.h"
#include "core/GameBehaviour.h"

namespace game {

class TeamAiController;

/// The switch of each side's AI, which it starts when that side's phase begins. It holds the player's side
/// and the enemy's; for any other, all but `IsEnabled` throw `RangeError`.
class SwitchableBehaviourRegistry : public GameBehaviour {
 public:
  static void Describe(TypeBuilder<SwitchableBehaviourRegistry>& type);

  void Initialize();
  /// Switching on in the side's own acting time plays that phase at once.
  void SetEnabled(int side, bool enabled);
  bool IsEnabled(int side) const;
  /// Switched on, and not playing a phase.
  bool IsIdle(int side) const;
  TeamAiController& Get(int side) const;
  /// Of the side to act.
  TeamAiController& GetCurrent() const;

  /// Only the player's switch is stored; the enemy's is always on.
  static bool LoadSwitch(int side);
  static void SaveSwitch(int side, bool enabled);
  void RestoreSwitches();

  /// The player's switch survives only a quit in the middle of a battle.
  void Close() override;

 protected:
  void Start() override;

 private:
  void OnTeamTurnStarted(const EventArgs& args);

  OrderedMap<int, Ref<TeamAiController>> controllers;
};

}  // namespace game
