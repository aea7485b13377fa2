#pragma once

#include <optional>
#include <unordered_map>

#include "battle/Battle.h"

namespace game {

class SkillAreaShape;

/// The battle's clock and flags, and the way to its cells, skills and HUD. There is one for the whole game.
class GameplayModel {
 public:
  static GameplayModel& Instance() { return WorldState<GameplayModel>(); }

  /// Clears the flags and the cached areas; the clock and the input lock stay.
  void Reset();
  /// Ends the battle.
  void MarkStarted(int winner);

  int GetTurn() const;
  /// The side to act.
  int GetPhase() const;
  bool IsUnitsPhase(Ref<UnitModel> unit) const;

  /// The input lock: 0 only in a side's acting time, and then not during a walk.
  int ActionFlag() const { return actionFlag; }
  void SetActionFlag(int value);

  int GetPlayerCounter();
  void SetPlayerCounter(int value);

  Shared<SkillAreaShape> GetSkillArea(int skillId);

  // Null outside the grid, and outside a battle.
  static Ref<FieldCell> GetActorAtCell(Cell cell);
  static Ref<FieldCellView> GetActorBodyAtCell(Cell cell);
  static Ref<GameObject> GetObjectAtCell(Cell cell);
  /// A free cell, by the battle's rolls.
  static std::optional<Cell> TryPickActorCell();
  /// One of them, by the battle's rolls. An empty list gives a default value, and uses no roll.
  template <class T>
  static T ResolveThroughService(const std::vector<T>& choices) {
    return choices.empty() ? T{} : At(choices, RollIndex(Count(choices)));
  }

  /// How many waves the stage has.
  static int CountListItems(const StageConfigRow& stage);
  /// Whether the wave's victory condition names the number.
  static bool ControllerTextContains(int value);
  /// Whether the chosen stage is a league battle.
  static bool IsProgressComplete();

  static bool IsUiReady() { return bool(Hud()); }
  /// Null unless the battle screen is up.
  static Ref<BattleHud> Hud();

  static Shared<BattleSkill> CreateSkill(int skillId, SkillOwner owner);
  /// These add the names of the assets that showing it needs.
  static void CollectSkillAssets(int skillId, std::vector<std::string>& paths);
  static void CollectSkillListAssets(const std::vector<int>& skillIds, std::vector<std::string>& paths);
  static void CollectEffectAsset(int effectId, std::vector<std::string>& paths);

  static Ref<HitNumberPopup> SpawnOverheadBar();
  static void DespawnOverheadBar(Ref<HitNumberPopup> popup);
  static void DestroyOverheadBarPool();

  /// In turns: 1.0 is the player's phase of the first, 1.5 the enemy's.
  float clock = 0;
  /// A unit's action is under way.
  bool phaseBusy = false;
  /// The HUD is aiming an energy action.
  bool auxFlag1 = false;
  /// A press on the field is being tracked.
  bool dragging = false;
  /// The battle's END has begun.
  bool started = false;
  /// The battle is over.
  bool startMark = false;
  /// The side that won.
  int startValue = 0;
  /// Whether automatic play was used.
  int auxValue1 = 0;
  /// The turns of all waves so far.
  int auxValue2 = 0;

 private:
  static int RollIndex(int count);

  int actionFlag = 0;
  int playerCounter = 0;
  std::unordered_map<int, Shared<SkillAreaShape>> skillAreas;
};

}  // namespace game
