/*
 * Checks whom a skill reaches and when it may be used, by setting the text fields of skill rows
 * and comparing the outcome. The first test only computes target lists, so its cases leave the
 * units as they were. Others play whole actions and read the hit points left, where a plain strike
 * takes 100 because of the numbers that Begin hands out. Positions matter throughout: areas are
 * offsets from the user's cell unless a row says otherwise.
 */
#include "battle/SkillTest.h"
#include "battle/field/FieldCell.h"
#include "battle/units/FieldObstacle.h"

namespace game {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class TargetingTest : public SkillTest {
 protected:
  /// The characters that Bram would hit with it.
  static std::vector<int> Targets(const SkillRow& row) {
    // A new skill is made from the row at each call, and only its area is worked out. Nobody is
    // struck, so the health and marks set up by the test hold for the next case.
    const Shared<BattleSkill> skill = GameplayModel::CreateSkill(row.id, Ref(Unit(kBram)));
    skill->ComputeAreaPart(skill->IsFacingRight(), skill->IsFacingRight());
    return Select(skill->targets, [](const SkillTarget& target) { return UnitOf(target)->GetCharacterId(); });
  }
};

TEST_F(TargetingTest, RowsSayWhoIsHit) {
  // Row 1:  Hexer  Bram  Wren  Imp  Archer  rock  Brute
  Begin({{kBram, {1, 1}}, {kWren, {2, 1}}},
        {{kHexer, {0, 1}}, {kImp, {3, 1}}, {kArcher, {4, 1}}, {kBrute, {6, 1}}});
  BattleController::GetCell({5, 1})->ResetCellType(kRock);
  SetNumbers(Unit(kImp), {{AttributeId::BaseMaxHp, 100}});
  // The imp is at exactly half of its 100, the archer at 0.3 and the brute at 0.9. The two health
  // rules at 0.5 therefore differ on the imp alone: one includes equality and the other does not.
  Unit(kImp).SetHitPoints(50);
  Unit(kArcher).SetHitPoints(300);
  Unit(kBrute).SetHitPoints(900);
  const StatusRow& mark = AddStatus(AttributeId::Shown);
  // One mark on the imp, three on the archer and none on the brute put the units on both sides of
  // the limit of 2 in the status rules.
  Give(Unit(kBram), Unit(kImp), mark, 1);
  Give(Unit(kBram), Unit(kArcher), mark, 3);

  struct Case {
    // A pointer to a member, so that one loop can write the case's text into whichever field it is
    // about.
    std::string SkillRow::* field;
    std::string text;
    std::vector<int> hit;
    // With 0 the line ends at the first enemy, the imp. With 1 it passes units but ends at the
    // rock on (5, 1), before the brute, and with 2 it passes the rock as well.
    int lineMode = 2;
  };
  const Case cases[] = {
      {&SkillRow::targetText, "0|0|0", {kBram, kWren, kImp, kArcher, kBrute}},
      {&SkillRow::targetText, "0|2|0", {kBram, kWren}},
      {&SkillRow::targetText, "0|1|1", {kImp, kBrute}},
      {&SkillRow::targetText, "0|1|0", {kImp}, 0},
      {&SkillRow::targetText, "0|1|0", {kImp, kArcher}, 1},
      {&SkillRow::rangeText, "0|0|2", {kArcher}},
      {&SkillRow::rangeText, "0|0|3", {kBrute}},
      {&SkillRow::rangeText, "0|0|4", {kBrute}},
      {&SkillRow::hpConditions, "1*2*0.5", {kImp, kArcher}},
      {&SkillRow::hpConditions, "1*4*0.5", {kArcher}},
      {&SkillRow::targetStatusRules, fmt::format("0*{}*2", mark.id), {kImp}},
      {&SkillRow::targetStatusRules, fmt::format("1*{}*2", mark.id), {kArcher}},
      {&SkillRow::targetStatusRules, fmt::format("2*{}*0", mark.id), {kBrute}},
      {&SkillRow::allowedIds, std::to_string(kBrute), {kBrute}},
      {&SkillRow::firstArea, "all", {kHexer, kImp, kArcher, kBrute}},
  };
  for (const Case& test : cases) {
    // From Bram at (1, 1) these offsets cover (1, 1) to (6, 1), and 9*0 gives (10, 1), where
    // nobody stands. The hexer is behind him and is reached by the area "all" alone.
    SkillRow& skill = AddSkill(SkillKind::Status, "0*0|1*0|2*0|3*0|4*0|5*0|9*0");
    skill.targetText = "0|1|0";
    skill.lineMode = test.lineMode;
    // Comes after the defaults, because a case about targetText has to replace the one set above.
    skill.*test.field = test.text;
    EXPECT_EQ(Targets(skill), test.hit) << test.text << ", line mode " << test.lineMode;
  }

  SkillRow& fixed = AddSkill(SkillKind::Status, "4*1");
  // With this text the area names a cell of the field: 4*1 is where the archer stands. As an
  // offset from Bram it would be (5, 2), which is empty.
  fixed.rangeText = "0|1|0";
  EXPECT_THAT(Targets(fixed), ElementsAre(kArcher));
  Give(Unit(kBram), Unit(kArcher), AddStatus(UnitState::Hidden));
  EXPECT_THAT(Targets(fixed), ElementsAre());
  fixed.allowsState8 = 1;
  EXPECT_THAT(Targets(fixed), ElementsAre(kArcher));

  Unit(kBram).SetFacing(false);
  // Facing left mirrors the offsets, so 1*0 becomes (0, 1), the hexer's cell, and 2*0 falls off
  // the field.
  EXPECT_THAT(Targets(AddSkill(SkillKind::Status, "1*0|2*0")), ElementsAre(kHexer));
}

TEST_F(TargetingTest, ASecondAreaIsStruckAfterTurningRoundAndCountsAsOneUse) {
  Begin({{kBram, {3, 1}}}, {{kImp, {4, 1}}, {kArcher, {2, 1}}, {kBrute, {5, 1}}});
  SkillRow& row = AddFormulaSkill(SkillEffectKind::PhysicalDamage, "1*0");
  // From Bram at (3, 1) this is (2, 1), the archer's cell. The brute at (5, 1) lies in neither
  // area and shows that nothing spills over.
  row.secondArea = "-1*0";
  SkillLevelRow& action = *Unit(kBram).baseAction;
  action.skillId = row.id;
  action.skillIds = std::to_string(row.id);

  ASSERT_TRUE(Act(Unit(kBram), ActionId::Base));
  EXPECT_EQ(Unit(kImp).GetHitPoints(), 900);
  EXPECT_EQ(Unit(kArcher).GetHitPoints(), 900);
  EXPECT_EQ(Unit(kBrute).GetHitPoints(), 1000);
  EXPECT_EQ(Unit(kBram).GetOrCreateSkill(row.id)->uses, 1);
}

TEST_F(TargetingTest, ReachIsTheAreaBothWaysFromEveryCellOfTheMove) {
  Begin({{kBram, {1, 0}}}, {{kImp, {7, 3}}});
  UnitModel& bram = Unit(kBram);
  bram.movePattern = {{0, 0}, {1, 0}, {0, 1}, {0, -1}};
  // Needed because the pattern was assigned directly. The step 0*-1 would lead to row -1 and is
  // dropped, which leaves three cells for four offsets.
  bram.RefreshReach();
  EXPECT_THAT(bram.actionableCells, UnorderedElementsAre(Cell(1, 0), Cell(2, 0), Cell(1, 1)));

  SkillRow& row = AddSkill(SkillKind::Status, "2*0");
  row.lineMode = 0;
  BattleController::GetCell({2, 1})->ResetCellType(kRock);
  // Two cells either way from (1, 0), (2, 0) and (1, 1) gives (3, 0), (4, 0) and (0, 0) on the
  // lower row. From (1, 1) the cell (3, 1) would be in range, but the rock on (2, 1) ends the line
  // in mode 0. The rest lie left of the field.
  EXPECT_THAT(ToVector(bram.GetOrCreateSkill(row.id)->ReachableCells()),
              UnorderedElementsAre(Cell(3, 0), Cell(4, 0), Cell(0, 0)));
}

TEST_F(TargetingTest, TimingPicksPhasesAndRounds) {
  Begin({{kBram, {0, 0}}}, {{kImp, {7, 3}}});
  // One letter for each half turn from 1.0 to 4.5: y is available, n is not, x has expired.
  const std::pair<const char*, std::string> cases[] = {{"0|0|0", "ynynynyn"}, {"1|0|0", "nynynyny"},
                                                       {"2|1|3", "nnnnyyyy"}, {"2|2|2", "nnyyxxxx"},
                                                       {"2|3|3", "yyyyyyxx"}, {"2|4|2", "nnyynnyy"}};
  for (const auto& [timing, expected] : cases) {
    SkillRow& row = AddSkill(SkillKind::Status, "0*0");
    row.triggerType = Trigger::PhaseStart;
    row.timingText = timing;
    // The loop below leaves the clock at 5, so each case winds it back before it makes its skill.
    Model().clock = 1;
    const Shared<BattleSkill> skill = Unit(kBram).GetOrCreateSkill(row.id);
    std::string seen;
    for (; Model().clock < 5; Model().clock += 0.5f)
      seen += skill->IsExpired() ? 'x' : skill->IsAvailableThisTurn() ? 'y' : 'n';
    EXPECT_EQ(seen, expected) << timing;
  }
}

TEST_F(TargetingTest, ARiposteAnswersOnlyTheAttackerAndOnlyAsOftenAsItMay) {
  Begin({{kBram, {1, 1}}}, {{kBrute, {2, 1}}, {kImp, {2, 2}}});
  SkillRow& riposte = AddFormulaSkill(SkillEffectKind::PhysicalDamage, "all", 0.5f);
  riposte.triggerType = Trigger::Hit;
  // Narrows the area "all" to the unit that struck, which is why the imp keeps its 1000.
  riposte.rangeText = "1|0|0";
  riposte.maxUses = 2;
  riposte.activationChance = 0.6f;
  Unit(kBram).AddSkill(riposte.id);

  // A roll of 0.7 misses the chance of 0.6, while a roll equal to the chance passes. Each riposte
  // takes 100 x 0.5 = 50, and the fourth attack goes unanswered because both uses are spent.
  for (const auto& [roll, left] : {std::pair(0.7f, 1000), {0.6f, 950}, {0.1f, 900}, {0.1f, 900}}) {
    FixRolls(roll);
    ASSERT_TRUE(Act(Unit(kBrute), ActionId::Base));
    EXPECT_EQ(Unit(kBrute).GetHitPoints(), left);
  }
  EXPECT_EQ(Unit(kImp).GetHitPoints(), 1000);
  EXPECT_FALSE(Unit(kBram).HasSkillsFor(Trigger::Hit));
}

TEST_F(TargetingTest, APartBreaksOnlyToItsKindOfWeaponAndTakesItsSkillsAlong) {
  constexpr int kMask = 11000001, kPoint = 2, kBlade = 1;
  Begin({{kBram, {3, 2}}}, {{kWarden, {4, 1}}});
  UnitModel& warden = Unit(kWarden);
  FieldObstacle& mask = *warden.TryGetPart(kMask);
  mask.hp = 150;
  SkillRow& stare = AddSkill(SkillKind::Status, "all");
  stare.intactPartIds = std::to_string(kMask);

  SkillRow& both = AddFormulaSkill(SkillEffectKind::PhysicalDamage, "1*0|1*-1");
  // The second factor belongs to (4, 1), the cell the warden was placed on. One blow of 100 x 0.75
  // = 75 is taken from the warden and also from the mask, which goes from 150 to 75.
  FormulaOf(both).cellFactorText = "1|0.75";
  both.spreadEffectId = kPoint;
  Use(Unit(kBram), both);
  EXPECT_EQ(warden.GetHitPoints(), 925) << "hit once, though on two cells";
  EXPECT_EQ(mask.hp, 75);

  SkillRow& high = AddFormulaSkill(SkillEffectKind::PhysicalDamage, "1*0");
  high.spreadEffectId = kBlade;
  // A blade strike leaves the mask at 75, so it stays whole and the skill that depends on it can
  // still be used.
  Use(Unit(kBram), high);
  EXPECT_EQ(mask.hp, 75);
  EXPECT_TRUE(warden.GetOrCreateSkill(stare.id)->CanUseNow());

  high.spreadEffectId = kPoint;
  // The same strike with the other weapon kind deals 100 to the 75 left. The mask breaks, and the
  // skill that lists it among its intact parts goes with it.
  Use(Unit(kBram), high);
  EXPECT_TRUE(mask.IsBroken());
  EXPECT_FALSE(warden.GetOrCreateSkill(stare.id)->CanUseNow());
}

}  // namespace
}  // namespace game
