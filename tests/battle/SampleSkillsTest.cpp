/*
 * Runs the skills of the sample data on a small field, first nearly all of them in a row just to
 * see them finish, then some of them for exact results. The later tests act through Act or
 * PlayTurn, so energy, turn order and triggers take part as they do in a battle.
 */
#include "battle/SkillTest.h"
#include "battle/field/FieldCell.h"

namespace game {
namespace {

using namespace sample;

constexpr int kCinderImp = 10100006;

using SampleSkillsTest = SkillTest;

// A missing animation, effect or row shows as an error line, and a skill that never ends as a wait in vain.
TEST_F(SampleSkillsTest, EverySkillRunsToItsEnd) {
  Begin({{kBram, {2, 1}}, {kWren, {1, 1}}}, {{kHexer, {3, 1}}, {kBrute, {4, 1}}, {kWarden, {6, 1}}});
  const UnitList everyone = Battle().units.Values();
  const CellList places = Select(everyone, [](const auto& unit) { return unit->currentCell; });
  for (const Shared<SkillRow>& skill : ToVector(ConfigTables::GetTable<SkillRow>())) {
    if (skill->triggerType == Trigger::Death) continue;
    SCOPED_TRACE(skill->id);
    // Everyone leaves before anyone is put back, because a skill may have moved one unit onto the
    // starting cell of another.
    for (const Ref<UnitModel>& unit : everyone) unit->LeaveCell();
    for (int i = 0; i < Count(everyone); ++i) {
      UnitModel& unit = *everyone[i];
      for (const int statusId : unit.statuses.Keys())
        unit.RemoveState(*ConfigTables::GetRow<StatusRow>(statusId));
      SetNumbers(unit);
      // Below the full 1000, so that healing skills have something to restore.
      unit.SetHitPoints(900);
      unit.SetPosition(places[i], false);
    }
    Unit(kBram).chosenTargets = {Ref(Unit(kHexer))};
    Use(Unit(kBram), *skill);
  }
}

TEST_F(SampleSkillsTest, BramsChargeSpendsHisEnergyAndDrivesAFoeIntoTheNext) {
  Begin({{kBram, {1, 1}}}, {{kImp, {2, 1}}, {kArcher, {4, 1}}});
  UnitModel& bram = Unit(kBram);
  // Without enough energy the action is refused, and the refusal does not use up Bram's turn.
  EXPECT_FALSE(Act(bram, ActionId::Current));
  bram.SetEnergy(3);
  ASSERT_TRUE(Act(bram, ActionId::Current));
  // The strike takes 150. The archer at (4, 1) then stops the imp at (3, 1), and that collision
  // costs another 50.
  EXPECT_EQ(Unit(kImp).GetHitPoints(), 1000 - 150 - 50);
  EXPECT_EQ(std::pair(bram.currentCell, Unit(kImp).currentCell), std::pair(Cell(2, 1), Cell(3, 1)));
  EXPECT_EQ(bram.GetEnergy(), 0);
  EXPECT_FALSE(bram.CanAct());
}

TEST_F(SampleSkillsTest, PikeFinishesOffAnImpButOnlyEnragesABrute) {
  Begin({{kPike, {2, 1}}}, {{kImp, {3, 1}}, {kBrute, {1, 1}}});
  for (const int victim : {kImp, kBrute}) {
    Unit(victim).SetHitPoints(400);
    // The imp stands to the right of Pike and the brute to the left, so he must turn between the
    // two.
    Unit(kPike).SetFacing(victim == kImp);
    Unit(kPike).SetEnergy(3);
    ASSERT_TRUE(Act(Unit(kPike), ActionId::Current));
  }
  EXPECT_FALSE(Unit(kImp).IsActive());
  // The blow takes 140 from the brute, and its attack rises from 100 to 130.
  EXPECT_EQ(Unit(kBrute).GetHitPoints(), 260);
  EXPECT_EQ(Unit(kBrute).GetRoundedAttribute4(), 130);
  EXPECT_TRUE(Unit(kPike).HasState(UnitState::Hidden));
}

TEST_F(SampleSkillsTest, TheWardensWarningShowsOnlyUntilItsDarknessHasFallen) {
  Begin({{kBram, {0, 0}}}, {{kWarden, {7, 2}}});
  // Keeps the Warden in its place, so that nothing but the darkness reaches Bram in these three
  // turns.
  Give(Unit(kBram), Unit(kWarden), AddStatus(UnitState::Rooted));
  const GameObject& warning =
      BattleController::GetCell({0, 0})->GetTransform().Find("StackMarkerTemplate")->GetGameObject();
  // It starts with 1 energy of 3, and so acts in its third phase.
  for (const auto& expected : {std::pair(false, 1000), {true, 1000}, {false, 730}}) {
    PlayTurn();
    EXPECT_EQ(std::pair(warning.ActiveSelf(), Unit(kBram).GetHitPoints()), expected);
  }
}

TEST_F(SampleSkillsTest, ACinderImpBurstsOverFriendAndFoeAndThenLeavesItsCell) {
  Begin({{kBram, {1, 1}}}, {{kCinderImp, {2, 1}}, {kImp, {3, 2}}});
  Unit(kCinderImp).SetHitPoints(1);
  ASSERT_TRUE(Act(Unit(kBram), ActionId::Base));
  // The burst takes 70 from both Bram and the imp, whose cell at (3, 2) touches (2, 1) only at a
  // corner.
  EXPECT_EQ(Unit(kBram).GetHitPoints(), 930);
  EXPECT_EQ(Unit(kImp).GetHitPoints(), 930);
  EXPECT_FALSE(BattleController::GetCell({2, 1})->occupant);
}

}  // namespace
}  // namespace game
