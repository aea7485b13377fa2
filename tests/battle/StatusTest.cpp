/*
 * Checks what statuses do to a unit while they last: scaling attributes, ticking each turn, being
 * spent by strikes, barring actions and changing the move pattern. Bram gives the statuses, mostly
 * through a real skill that strikes the cell in front of him, where Wren stands. The tests then
 * read Wren's numbers, after playing turns where the effect needs time.
 */
#include "battle/SkillTest.h"
#include "battle/skills/StatusEffect.h"

namespace game {
namespace {

using namespace sample;
using testing::UnorderedElementsAre;

class StatusTest : public SkillTest {
 protected:
  // The brute stays where it is, too far away to do anything.
  void SetUp() override {
    SkillTest::SetUp();
    // Wren stands one cell to Bram's right, which is the cell that the area 1*0 in Apply and in
    // the strikes refers to.
    Begin({{kBram, {0, 0}}, {kWren, {1, 0}}}, {{kBrute, {7, 3}}});
    Give(Unit(kBram), Unit(kBrute), AddStatus(UnitState::Rooted));
  }

  void Apply(const StatusRow& status, int stacks) {
    // The status goes into the second parameter as id*stacks. A negative count takes stacks away,
    // so the same call serves to remove a status.
    Use(Unit(kBram), AddSkill(SkillKind::Status, "1*0", "", fmt::format("{}*{}", status.id, stacks)));
  }
};

TEST_F(StatusTest, StacksScaleAnAttributeUpToTheirLimit) {
  const StatusRow& bold = AddStatus(AttributeId::AttackRate, "0.25");
  // The counts add up from case to case: 1 stack gives 100 x 1.25 = 125, 5 more stop at the limit
  // of 3 for 175, and one less gives 150. Taking 5 from the remaining 2 ends at none, and taking
  // another changes nothing.
  for (const auto& [stacks, attack] : {std::pair(1, 125), {5, 175}, {-1, 150}, {-5, 100}, {-1, 100}}) {
    Apply(bold, stacks);
    EXPECT_EQ(Unit(kWren).GetRoundedAttribute4(), attack) << stacks;
  }
  EXPECT_FALSE(Unit(kWren).GetTimedState(bold.id));

  Apply(AddStatus(UnitState::NoNewStatuses), 1);
  Apply(bold, 1);
  EXPECT_EQ(Unit(kWren).GetRoundedAttribute4(), 100);
}

TEST_F(StatusTest, DamageOverTimeTicksOnceATurnThroughTheShieldUntilItEnds) {
  StatusRow& burn = AddStatus(StatusEffect::kDamageOverTime, "0.25");
  burn.flatAdd = 5;
  burn.duration = 2;
  Apply(burn, 2);
  Unit(kWren).SetShield(20);
  // (100 / 4 + 5) * 2 a turn.
  for (const int left : {960, 900, 900}) {
    // The shield takes 20 of the first 60, which leaves 960. The second tick takes the full 60,
    // and by the third turn the status has run out.
    PlayTurn();
    EXPECT_EQ(Unit(kWren).GetHitPoints(), left);
  }
  EXPECT_FALSE(Unit(kWren).GetTimedState(burn.id));
}

TEST_F(StatusTest, HealingOverTimeUsesHealingPower) {
  StatusRow& mending = AddStatus(StatusEffect::kHealOverTime, "0.5");
  mending.notStackable = 1;
  SetNumbers(Unit(kBram), {{AttributeId::HealGiven, 0.5f}});
  Unit(kWren).SetHitPoints(500);
  Apply(mending, 3);
  PlayTurn();
  // The three stacks count as one, and the giver's bonus applies: 500 + 100 x 0.5 x 1.5 = 575.
  EXPECT_EQ(Unit(kWren).GetHitPoints(), 575);
}

TEST_F(StatusTest, ADeadlyTickIsCreditedToWhoeverGaveIt) {
  // 20 times the attack of 100 is 2000, well over Wren's 1000 hit points, so a single tick is
  // enough.
  Apply(AddStatus(StatusEffect::kDamageOverTime, "20"), 1);
  PlayTurn();
  EXPECT_FALSE(Unit(kWren).IsActive());
  EXPECT_EQ(Unit(kWren).GetDefeatedBy(), Unit(kBram).GetSerial());
}

TEST_F(StatusTest, StacksAreSpentByAttackingOrByBeingHit) {
  StatusRow& ofActs = AddStatus(AttributeId::AttackRate, "0.5");
  ofActs.actStackChange = -1;
  StatusRow& ofHits = AddStatus(AttributeId::BaseDefence, "40");
  ofHits.hitStackChange = -1;
  Give(Unit(kBram), Unit(kBram), ofActs, 1);
  Give(Unit(kBram), Unit(kWren), ofHits, 2);

  const SkillRow& strike = AddFormulaSkill(SkillEffectKind::PhysicalDamage, "1*0");
  // 150 - 80, then 100 - 40, then 100.
  for (const int left : {930, 870, 770}) {
    // A stack still counts in the strike that spends it, so the first strike has both the raised
    // attack and two stacks of defence.
    Use(Unit(kBram), strike);
    EXPECT_EQ(Unit(kWren).GetHitPoints(), left);
  }
}

TEST_F(StatusTest, StatesBarMovingAndActing) {
  struct Case {
    int state;
    bool moves, attacks, usesEnergy;
  };
  const Case cases[] = {{UnitState::Rooted, false, true, true},
                        {UnitState::NoBaseAction, true, false, true},
                        {UnitState::NoEnergyAction, true, true, false},
                        {UnitState::Stunned, false, false, false}};
  UnitModel& wren = Unit(kWren);
  // Plenty of energy, so that a barred energy action can be due to the state alone.
  wren.SetEnergy(99);
  for (const Case& test : cases) {
    const StatusRow& status = AddStatus(test.state);
    Apply(status, 1);
    EXPECT_EQ(std::tuple(wren.CanAct(), wren.CanUseBaseAction(), wren.CanUseCurrentAction()),
              std::tuple(test.moves, test.attacks, test.usesEnergy))
        << test.state;
    // Taken off again so that the next case sees its own state and not the sum of them.
    Apply(status, -1);
  }
}

TEST_F(StatusTest, AnotherMovePatternHoldsWhileItsStatusDoes) {
  const CellList usual = Unit(kWren).actionableCells;
  const StatusRow& dash = AddStatus(UnitState::OtherMovePattern, "0*0|1*0|2*0|3*0");
  Apply(dash, 1);
  // The offsets are counted from Wren's cell (1, 0), and 0*0 keeps that cell itself in the list.
  EXPECT_THAT(Unit(kWren).actionableCells,
              UnorderedElementsAre(Cell(1, 0), Cell(2, 0), Cell(3, 0), Cell(4, 0)));
  Apply(dash, -1);
  EXPECT_EQ(Unit(kWren).actionableCells, usual);
}

}  // namespace
}  // namespace game
