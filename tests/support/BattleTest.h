#pragma once

#include <array>

#include "battle/GameplayModel.h"
#include "battle/controller/BattleController.h"
#include "battle/units/UnitModel.h"
#include "data/rows/StageRows.h"
#include "support/GameTest.h"
#include "support/SampleIds.h"

/// A signed-in player who has no tutorial left to see, and a real battle to enter:
///
///   Arrange({{kBram, {1, 1}}}, {{kImp, {2, 1}}}).turnLimit = 3;
///   Enter();
///   PlayTurn();
///   EXPECT_LT(Unit(kImp).GetHitPoints(), ...);
class BattleTest : public SignedInTest {
 protected:
  struct Placed {
    int characterId;
    game::Cell cell;
  };

  void SetUp() override;

  /// Makes the first stage one wave on plain ground, with every unit at its own strength. Change the row
  /// before `Enter`.
  game::WaveRow& Arrange(const std::vector<Placed>& heroes, const std::vector<Placed>& enemies);
  /// A further wave of that stage, which the party enters where it began.
  game::WaveRow& AddWave(const std::vector<Placed>& enemies);
  static void SetTerrain(game::WaveRow& wave, game::Cell cell, int cellTypeId);
  static game::StageConfigRow& Stage(int stageId = sample::kFirstStage);

  /// Starts the stage with `party`, and runs until the player may act. A stage that the rules would not let
  /// a new player start is entered without asking them, and they then refuse its result.
  void Enter(int stageId = sample::kFirstStage);
  /// Runs until the player may act, or the battle is over.
  void AwaitPlayerPhase();
  /// Ends the player's phase, and waits for the next.
  void PlayTurn();
  /// Lets the AI play the party to the battle's end, and answers the side that won.
  int PlayOut();

  static game::GameplayModel& Model() { return game::GameplayModel::Instance(); }
  /// Its last wave is decided.
  static bool IsOver();
  /// The first unit of that character, on the field or fallen.
  static game::UnitModel& Unit(int characterId);

  /// By slot; 0 is an empty one. Any hero will do, owned or not.
  std::array<int, 4> party{sample::kBram, sample::kWren, sample::kIsolde, sample::kTomas};

 private:
  void Await(const std::function<bool()>& condition, std::string_view what);

  std::vector<game::Cell> startCells;
  int nextWaveId = 27990001;
};
