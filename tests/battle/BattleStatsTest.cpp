/*
 * Feeds a battle's statistics with kills, touches, turns and broken parts, then checks how stage
 * conditions are judged from them. Each condition is a type number with a text parameter, and the
 * answer is a state together with the measured value. The first test records everything before it
 * evaluates anything, so its whole table is read against one fixed history. The second covers
 * states that are easily mishandled, such as a hero without a weapon.
 */
#include "battle/BattleStats.h"

#include "battle/SkillTest.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldObject.h"
#include "core/UiState.h"
#include "data/UnitTemplate.h"
#include "support/ExpectedError.h"

namespace game {
namespace {

using namespace sample;
using enum ConditionStanding::State;
using testing::Pair;

class BattleStatsTest : public SkillTest {
 protected:
  static BattleStats& Stats() { return *GameRoot::Instance().battleStats; }

  // Builds a bare row for each question instead of looking one up, so a type can be tried with any
  // parameter. State and value come back as a pair, which lets one comparison cover both.
  static std::pair<ConditionStanding::State, float> Standing(int type, std::string parameter) {
    StageConditionRow condition;
    condition.typeCode = type;
    condition.parameter = std::move(parameter);
    const ConditionStanding standing = Stats().EvaluateCondition(condition);
    return {standing.state, standing.value};
  }
};

TEST_F(BattleStatsTest, ConditionsAndTheResultFollowWhatHappened) {
  constexpr int kThorns = 51000003, kMask = 11000001;
  Begin({{kBram, {1, 1}}, {kWren, {0, 0}}},
        {{kImp, {2, 1}}, {kArcher, {3, 1}}, {kHexer, {7, 0}}, {kBrute, {7, 3}}});
  // The statistics know units by serial and not by character id, so Bram's is kept for the calls
  // below.
  const int bram = Unit(kBram).GetSerial();
  const SkillRow& slay = AddFormulaSkill(SkillEffectKind::PhysicalDamage, "1*0|2*0", 10);
  // The skill reaches one and two cells ahead of Bram at (1, 1), which are the cells of the imp
  // and the archer. One use therefore fells both.
  Use(Unit(kBram), slay);
  const StatusRow& curse = AddStatus(AttributeId::Shown);
  for (const int victim : {kBram, kWren, kBrute}) Give(Unit(kHexer), Unit(victim), curse, 2);
  // Health drops by 750 and then recovers by 500, but type 1 below still measures 0.25: the lowest
  // point counts, not the present health.
  Unit(kBram).ChangeHitPoints(-750, nullptr, true);
  Unit(kBram).ChangeHitPoints(500, nullptr, true);
  // The hexer and Wren fall to a trap and the brute to terrain, which gives deaths without a skill
  // on both sides.
  Stats().OnUnitKilled(Unit(kHexer).GetSerial(), MakeShared<FieldObject>(kTrap, Cell(7, 0), 0), 0);
  Stats().OnUnitKilled(Unit(kBrute).GetSerial(), BattleController::GetCell({7, 3}), kThorns);
  Stats().OnUnitKilled(Unit(kWren).GetSerial(), MakeShared<FieldObject>(kTrap, Cell(0, 0), 0), 0);
  // Bram is counted twice and the brute once. The table expects 2 and not 3, so a foe's touches do
  // not help or harm the player's goals.
  for (const int serial : {bram, bram, Unit(kBrute).GetSerial()}) {
    Stats().CountFieldObjectTouch(serial, kTrap);
    Stats().CountCellTurn(serial, kThorns);
  }
  // The turns are given out of order, and the highest one stands: 7 meets a limit of 7 and breaks
  // a limit of 6.
  for (const int turn : {3, 7, 5}) Stats().AddBattleTime(turn);
  Stats().AddBrokenPart(kMask);

  struct Case {
    int type;
    std::string parameter;
    ConditionStanding::State state;
    float value;
  };
  const auto both = [](int id, int count) { return fmt::format("{}|{}", id, count); };
  // Open means not reached yet but still possible, as with 4 of the 5 kills asked for in "0|5".
  // Failed means that a limit is already broken. Limits are inclusive, so a value equal to the
  // parameter is Met.
  const Case cases[] = {
      {1, "0.25", Met, 0.25f},
      {1, "0.3", Failed, 0.25f},
      {2, "1", Met, 0},
      {3, "7", Met, 0},
      {3, "6", Failed, 7},
      {6, std::to_string(kWren), Met, 1},
      {6, std::to_string(kTomas), Failed, 0},
      {8, std::to_string(kWren), Failed, 0},
      {9, "40000101", Met, 1},
      {9, "40000102", Failed, 0},
      {10, both(kTrap, 1), Met, 1},
      {10, both(kTrap + 1, 0), Open, 0},
      {11, both(kTrap, 1), Failed, 2},
      {25, both(kTrap, 3), Open, 2},
      {12, both(kThorns, 2), Met, 2},
      {13, both(kThorns, 2), Met, 2},
      {14, both(curse.id, 1), Failed, 2},
      {17, "1|2", Met, 2},
      {17, "0|5", Open, 4},
      {18, std::to_string(kMask), Met, 1},
      {18, std::to_string(kMask + 1), Open, 0},
      {22, "0", Failed, 1},
      {22, "1", Met, 1},
      {26, both(kBram, 2), Met, 2},
      {26, both(kWren, 1), Open, 0},
      {28, both(slay.id, 2), Open, 1},
      {29, both(slay.id, 0), Failed, 1},
      {30, fmt::format("{}*{}*{}|2", kImp, kHexer, kWarden), Met, 2},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Standing(test.type, test.parameter), std::pair(test.state, test.value))
        << "type " << test.type << ": " << test.parameter;
  }

  // Those who fell to the skill are listed under their own ids. Those killed by the field are
  // listed under what killed them: two for the trap, one for the terrain, and no entry for the
  // hexer, the brute or Wren.
  OrderedMap<int, int> counts;
  Stats().BuildResultCounts(counts);
  EXPECT_THAT(counts, testing::UnorderedElementsAre(Pair(kImp, 1), Pair(kArcher, 1), Pair(kTrap, 2),
                                                    Pair(kThorns, 1)));
}

TEST_F(BattleStatsTest, OddConditionsAreJudgedWithoutFailing) {
  Begin({{kBram, {0, 0}}, {kWren, {0, 1}}}, {{kImp, {7, 3}}});
  GameBehaviour::GetUiState().unitSlotsA[0]->part = nullptr;
  EXPECT_THAT(Standing(9, "40000201"), Pair(Met, 1)) << "a hero without a weapon is passed over";

  // Half of Wren's health is gone, so with startMark set type 2 measures 0.5 and misses the 0.6
  // asked for.
  Unit(kWren).SetHitPoints(500);
  Model().startMark = true;
  EXPECT_THAT(Standing(2, "0.6"), Pair(Failed, 0.5f));

  // Declared before the call, so that the error reported for the unknown type is expected. The
  // evaluation still returns, with an open state and a value of 0.
  const ExpectedError unknown("type 4");
  EXPECT_THAT(Standing(4, "1"), Pair(Open, 0));
}

}  // namespace
}  // namespace game
