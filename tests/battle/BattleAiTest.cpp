/*
 * Checks how units act without the player: finding paths round rocks, walking up before attacking,
 * taking over a side and handing it back, picking targets by rule and scoring options. The battle
 * tests arrange a field, enter it and then play turns or let time pass, while others ask the
 * planner, the selector or the option set directly. Move ranges, terrain and the settings switch
 * are put in place before Enter.
 */
#include "battle/actors/UnitActor.h"
#include "battle/ai/AiOptions.h"
#include "battle/ai/SwitchableBehaviourRegistry.h"
#include "battle/ai/UnitBrain.h"
#include "battle/units/ActionPlanner.h"
#include "battle/units/MovePlanner.h"
#include "core/SceneName.h"
#include "core/settings/LocalSettingsStore.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "engine/assets/SceneManager.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class BattleAiTest : public BattleTest {
 protected:
  /// Gives the character two steps a phase, whatever the sample's balance.
  static void TakeTwoSteps(int characterId) {
    // Offsets from the unit, written as x*y: its own cell and the twelve others within two steps.
    // The shared row is changed, so this goes for whoever uses that character.
    ConfigTables::GetRow<CharacterRow>(characterId)->moveCells =
        "0*0|1*0|2*0|-1*0|-2*0|0*1|0*2|0*-1|0*-2|1*1|1*-1|-1*1|-1*-1";
  }

  static UnitBrain& BrainOf(int characterId) {
    UnitBrain& brain = *Unit(characterId).view->GetComponent<UnitBrain>();
    brain.Initialize();
    return brain;
  }
};

TEST_F(BattleAiTest, RocksCutTheReachAndPathsGoRoundThem) {
  TakeTwoSteps(kBram);
  SetTerrain(Arrange({{kBram, {0, 0}}, {kWren, {0, 1}}}, {{kImp, {7, 3}}}), {1, 0}, kRock);
  Enter();
  // He passes Wren but cannot share her cell, and the way round the rock to (2, 0) leaves his range.
  EXPECT_THAT(Unit(kBram).actionableCells, UnorderedElementsAre(Cell(0, 0), Cell(0, 2), Cell(1, 1)));

  const MovePlanner& planner = Unit(kBram).GetPathFinder();
  EXPECT_THAT(planner.FindPath({0, 0}, {2, 0}, true), IsEmpty());
  // Without the limit to his range the way takes four steps, twice what he has, which is why the
  // limited search found none. The path leaves out the starting cell.
  EXPECT_THAT(planner.FindPath({0, 0}, {2, 0}, false),
              ElementsAre(Cell(0, 1), Cell(1, 1), Cell(2, 1), Cell(2, 0)));
  EXPECT_THAT(planner.FindPath({1, 1}, {2, 2}, false), ElementsAre(Cell(2, 1), Cell(2, 2)));
}

TEST_F(BattleAiTest, AnEnemyWalksUpAndThenAttacks) {
  TakeTwoSteps(kImp);
  Arrange({{kBram, {0, 1}}}, {{kImp, {5, 1}}});
  Enter();
  PlayTurn();
  // Two steps bring the Imp from column 5 to 3, still too far to strike. The next two take it next
  // to Bram, and it attacks in that same turn.
  EXPECT_EQ(Unit(kImp).currentCell, Cell(3, 1));
  EXPECT_EQ(Unit(kBram).damageTaken, 0);
  PlayTurn();
  EXPECT_EQ(Unit(kImp).currentCell, Cell(1, 1));
  EXPECT_GT(Unit(kBram).damageTaken, 0);
}

TEST_F(BattleAiTest, AnEnemyThatCannotGetAnyNearerStillEndsItsTurn) {
  TakeTwoSteps(kImp);
  WaveRow& wave = Arrange({{kBram, {0, 1}}}, {{kImp, {5, 1}}});
  // Rocks in all four rows close column 4, so no step brings the Imp nearer. The turn must still
  // end, or the clock would stand still.
  for (const float y : {0, 1, 2, 3}) SetTerrain(wave, {4, y}, kRock);
  Enter();
  PlayTurn();
  EXPECT_EQ(Model().clock, 2);
  EXPECT_EQ(Unit(kImp).currentCell, Cell(5, 1));
}

TEST_F(BattleAiTest, TheSwitchTakesOverAPhaseHandsItBackAndIsOffAfterTheBattle) {
  Arrange({{kBram, {0, 1}}}, {{kBrute, {7, 1}}});
  Enter();
  SwitchableBehaviourRegistry& sides = Battle().GetSideControlHost();
  sides.SetEnabled(Side::Player, true);
  EXPECT_FALSE(sides.IsIdle(Side::Player));
  RunFrames(5);
  // Switched off after five frames, before the side has ended its turn. The clock therefore stays
  // at 1 and the player has the input back.
  sides.SetEnabled(Side::Player, false);
  RunSeconds(10);
  EXPECT_EQ(Model().clock, 1);
  EXPECT_FALSE(BattleController::IsInputLocked());

  sides.SetEnabled(Side::Player, true);
  ASSERT_TRUE(RunUntil([] { return Model().clock > 1; }));
  EXPECT_TRUE(SwitchableBehaviourRegistry::LoadSwitch(Side::Player));
  // Leaving the battle's scene must also clear the stored switch, which was still on a moment ago.
  SceneManager::LoadScene(SceneName::Secondary);
  RunFrames(3);
  EXPECT_FALSE(SwitchableBehaviourRegistry::LoadSwitch(Side::Player));
  EXPECT_FALSE(GameRoot::Instance().IsControllerViewEnabled(Side::Enemy));
}

TEST_F(BattleAiTest, SwitchedOnDuringAWalkItTakesOverOnArrival) {
  Arrange({{kBram, {0, 1}}}, {{kBrute, {7, 1}}});
  Enter();
  // This walk takes time and locks the input, so the switch goes on while the side cannot act yet;
  // it has to take over once the walk is done.
  Unit(kBram).SetPosition({1, 1}, true);
  ASSERT_TRUE(BattleController::IsInputLocked());
  Battle().GetSideControlHost().SetEnabled(Side::Player, true);
  EXPECT_TRUE(RunUntil([] { return Model().clock > 1; }));
}

TEST_F(BattleAiTest, HeroesApproachByThemselvesWhenThePlayerWantsThat) {
  TakeTwoSteps(kBram);
  LocalSettingsStore::SetBehaviourSwitch(true);
  Arrange({{kBram, {0, 1}}}, {{kBrute, {7, 1}}});
  Enter();
  RunSeconds(5);
  EXPECT_EQ(Unit(kBram).currentCell, Cell(2, 1));
  // The approach only moves the hero two cells; ending the turn is left to the player.
  EXPECT_EQ(Model().clock, 1);
}

TEST_F(BattleAiTest, RulesPickTheirTargets) {
  TakeTwoSteps(kBram);
  Arrange({{kBram, {3, 1}}}, {{kImp, {1, 1}}, {kBrute, {5, 1}}}).objectsText = fmt::format("{}*1*3*3", kTrap);
  Enter();
  // Both foes stand two cells away, so distance cannot tell them apart; the single hit point makes
  // the Brute the least and the Imp the greatest.
  Unit(kBrute).SetHitPoints(1);
  UnitBrain& brain = BrainOf(kBram);
  brain.UseBasicAbility();
  // Builds a rule by hand and runs only the selection, without letting the unit act on it.
  const auto select = [&](int source, int selection, std::string parameter) {
    const auto rule = MakeShared<AiRuleRow>();
    rule->source = source;
    rule->selection = selection;
    rule->parameter = std::move(parameter);
    return brain.selector.Select(nullptr, rule);
  };

  EXPECT_THAT(select(0, 20, "Least")->GetUnits(), ElementsAre(Ref(Unit(kBrute))));
  EXPECT_THAT(select(0, 20, "Greatest")->GetUnits(), ElementsAre(Ref(Unit(kImp))));
  EXPECT_THAT(select(0, 1, std::to_string(kImp))->GetUnits(), ElementsAre(Ref(Unit(kImp))));
  EXPECT_EQ(select(1, 1, std::to_string(kTrap))->anchor, Cell(3, 3));
  // Finding nobody who fits is a normal outcome, an empty result without a complaint.
  EXPECT_FALSE(select(0, 22, std::to_string(UnitState::Stunned)));
  EXPECT_FALSE(select(2, 1, std::to_string(kRock)));

  // Each of the next three parameters does not suit its selection and is complained about. The
  // first two give no target, while the third still yields Bram's own cell.
  const ExpectedError complaint("Rule 0");
  EXPECT_FALSE(select(0, 1, "Greatest"));
  EXPECT_FALSE(select(0, 0, "Middling"));
  EXPECT_EQ(select(0, 21, "Middling")->anchor, Cell(3, 1));
  EXPECT_EQ(complaint.Count(), 3);
}

TEST_F(BattleAiTest, OptionsAddUpByCellAndFacing) {
  Arrange({{kBram, {0, 0}}}, {{kImp, {7, 3}}});
  Enter();
  AiOptionSet options;
  const auto add = [&](Cell cell, FacingMode kind, float score) {
    options.Add({MakeShared<AiOption>(nullptr, cell, kind, score)});
  };
  // An option that scores nothing is not picked, even when it is the only one.
  add({5, 0}, FacingMode::Keep, 0);
  EXPECT_FALSE(options.PickBest());

  // The threat lowers only the first way of facing, which leaves 4 and 6.
  add({1, 0}, FacingMode::Left, 10);
  add({1, 0}, FacingMode::Right, 6);
  add({1, 0}, FacingMode::Keep, -6);
  // Cell (2, 0) comes to 8 - 3 = 5, although the threat is added before the facing it lowers. The
  // 6 on cell (1, 0) therefore wins for now.
  add({2, 0}, FacingMode::Keep, -3);
  add({2, 0}, FacingMode::Left, 8);
  Shared<AiOption> best = options.PickBest();
  EXPECT_EQ(std::tuple(best->cell, best->kind, best->score), std::tuple(Cell(1, 0), FacingMode::Right, 6));

  // Adds to the facing already there instead of making a new one: 5 + 2 = 7 now beats 6, and the
  // pick still faces left.
  add({2, 0}, FacingMode::Reapply, 2);
  best = options.PickBest();
  EXPECT_EQ(std::tuple(best->cell, best->kind, best->score), std::tuple(Cell(2, 0), FacingMode::Left, 7));
}

}  // namespace
}  // namespace game
