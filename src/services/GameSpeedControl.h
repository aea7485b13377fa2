#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "core/Game.h"

namespace game {

/// The speed of battles and the wish for automatic play, both stored for each player; a freeze for dramatic
/// moments; and the factors that tune the AI. See `GameRoot::GetGameSpeedControl`.
class GameSpeedControl {
 public:
  float valueC = 0.5f;     ///< How far a threat spreads, for the AI.
  double freezeStart = 0;  ///< In game time; 0 while no freeze runs.
  bool running = true;     ///< False from a freeze until `MarkRunning`.

  /// Reads the constants. Throws when one of the AI's is missing.
  void LoadSpeedSteps();

  // Before the sign-in the step is the first and the switch off, and changes are dropped. None of these
  // applies the speed.
  static int GetStepIndex();
  static void SetStepIndex(int index);
  /// After the last comes the first, for which it gives false.
  bool NextStep() const;
  void SetLastStep() const;
  static void ResetStep() { SetStepIndex(0); }
  /// The time scale of the stored step.
  float GetCurrentSpeed() const;

  void ApplySpeed() const;
  static void ResetTimeScale();

  /// Whether the player wants automatic battles.
  static bool GetSwitch();
  static void SetSwitch(bool on);

  /// The AI's factors on attack and on danger, by a unit's first and second option, from 1. Both throw
  /// `RangeError` for a level without one.
  float GetValueA(int firstLevel) const { return valueTableA.Get(firstLevel - 1); }
  float GetValueB(int secondLevel) const { return valueTableB.Get(secondLevel - 1); }

  /// All but stops the game for a second. Call `UpdateFreeze` every frame while `freezeStart` is above 0.
  void Freeze();
  void UpdateFreeze();
  void MarkRunning() { running = true; }

 private:
  OrderedMap<int, float> valueTableA;
  OrderedMap<int, float> valueTableB;
  std::vector<float> steps;
};

}  // namespace game
