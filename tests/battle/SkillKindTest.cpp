/*
 * Checks the kinds of skill that do more than deal damage: moving units, changing their shape or
 * actions, summoning, and laying terrain, objects and scene effects. Each test adds rows, mostly
 * through AddSkill, and runs them with Use from the line-up of SetUp, then looks at cells, hit
 * points and actions. Durations are counted in turns, which PassTurns plays with the enemies
 * stunned.
 */
#include "battle/SkillTest.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldObject.h"
#include "support/ExpectedError.h"

namespace game {
namespace {

using namespace sample;

class SkillKindTest : public SkillTest {
 protected:
  // Row 1:  .  Bram  Imp  .  .  Archer
  void SetUp() override {
    SkillTest::SetUp();
    Begin({{kBram, {1, 1}}}, {{kImp, {2, 1}}, {kArcher, {5, 1}}});
  }

  static UnitModel& Bram() { return Unit(kBram); }
  static UnitModel& Imp() { return Unit(kImp); }
  static FieldCell& Ground(Cell cell) { return *BattleController::GetCell(cell); }

  void UseOnCells(int kind, std::string area, std::string first, std::string second = {}) {
    SkillRow& skill = AddSkill(kind, std::move(area), std::move(first), std::move(second));
    // Makes the skill aim at cells, which may be empty, and not at the units in them. It has to be
    // set before Use makes the skill from its row.
    skill.targetText = "1|0|0";
    Use(Bram(), skill);
  }
  void PassTurns(int count) {
    // Stunned enemies neither move nor strike, so a change seen afterwards comes from the skill
    // under test. The status is given anew on every call.
    for (const int enemy : {kImp, kArcher}) Give(Bram(), Unit(enemy), AddStatus(UnitState::Stunned));
    for (int turn = 0; turn < count; ++turn) PlayTurn();
  }
};

TEST_F(SkillKindTest, APushHurtsOnlyWhenItIsStoppedShort) {
  // Needed just for its effect, whose id the pushes take as their collision damage of 100.
  const std::string collision = AddFormulaSkill(SkillEffectKind::OtherDamageA, "").firstParamText;
  const auto after = [&](const char* area, const char* distance) {
    Use(Bram(), AddSkill(SkillKind::Push, area, collision, distance));
    return std::pair(Imp().currentCell, Imp().GetHitPoints());
  };
  EXPECT_EQ(after("1*0", "1"), std::pair(Cell(3, 1), 1000));
  // Three cells would lead to (6, 1), but the archer at (5, 1) stops the imp at (4, 1).
  EXPECT_EQ(after("2*0", "3"), std::pair(Cell(4, 1), 900));
  // A negative distance pulls. The two cells to (2, 1) are free, so no further damage is dealt.
  EXPECT_EQ(after("3*0", "-2"), std::pair(Cell(2, 1), 900));
  EXPECT_EQ(Ground({2, 1}).occupant, &Imp());
  EXPECT_FALSE(Ground({4, 1}).occupant);
}

TEST_F(SkillKindTest, AChargeFollowsThoseItPushes) {
  // The rock leaves the imp one free cell of the two it is pushed, and Bram advances by that one
  // cell as well.
  Ground({4, 1}).ResetCellType(kRock);
  Use(Bram(), AddSkill(SkillKind::ChargePush, "1*0", "", "2"));
  EXPECT_EQ(Imp().currentCell, Cell(3, 1));
  EXPECT_EQ(Bram().currentCell, Cell(2, 1));
}

TEST_F(SkillKindTest, ADashEndsOnlyWhereItsOwnerCanStand) {
  // The imp holds (2, 1), so Bram stays where he is.
  UseOnCells(SkillKind::MoveToCell, "1*0", "0.1");
  EXPECT_EQ(Bram().currentCell, Cell(1, 1));
  UseOnCells(SkillKind::MoveToCell, "3*1", "0.1");
  EXPECT_EQ(Bram().currentCell, Cell(4, 2));
}

TEST_F(SkillKindTest, AnOffsetMoveIsMirroredWithItsOwner) {
  Use(Unit(kArcher), AddSkill(SkillKind::OffsetMove, "4*0", "1|1"));
  // The offset counts from the archer, who faces left: (5, 1) becomes (5 - 1, 1 + 1). Only the
  // column is mirrored.
  EXPECT_EQ(Bram().currentCell, Cell(4, 2));
}

TEST_F(SkillKindTest, ARelocationThrowsItsTargetsOutOfTheCellsThatItCovers) {
  // Everything from the column ahead of Bram on; an enemy would rather land far to the right.
  std::string area = "1*0";
  // Together with Bram's cell this covers columns 2 to 7 and rows 0 to 3, which leaves columns 0
  // and 1 to land in. "1*0" is in the list twice, which must do no harm.
  for (int x = 1; x <= 6; ++x) {
    for (int y = -1; y <= 2; ++y) area += fmt::format("|{}*{}", x, y);
  }
  Give(Bram(), Unit(kArcher), AddStatus(UnitState::Immovable));
  Use(Bram(), AddSkill(SkillKind::Relocate, area));
  EXPECT_LE(Imp().currentCell.x, 1);
  EXPECT_EQ(Unit(kArcher).currentCell, Cell(5, 1));
}

TEST_F(SkillKindTest, ATransformationChangesTheActionsUntilItsTimeIsUp) {
  // Noted beforehand, because the transformation replaces both actions.
  const int ownAttack = Bram().baseAction->id;
  const int ownAction = Bram().currentAction->id;
  Use(Imp(), AddSkill(SkillKind::Transform, "1*0", fmt::format("{}|1", kArcher)));
  EXPECT_EQ(Bram().character->id, kArcher);
  EXPECT_EQ(Bram().baseAction, Unit(kArcher).baseAction);
  EXPECT_EQ(Bram().modelPath, Unit(kArcher).modelPath);

  PassTurns(1);
  EXPECT_EQ(Bram().character->id, kBram);
  EXPECT_EQ(std::pair(Bram().baseAction->id, Bram().currentAction->id), std::pair(ownAttack, ownAction));
  EXPECT_EQ(Ground({1, 1}).occupant, &Bram());
}

TEST_F(SkillKindTest, AShapeThatDoesNotFitIsPutInTheNearestCorner) {
  // The Warden also needs the cell above its own.
  Ground({5, 2}).ResetCellType(kRock);
  Use(Bram(), AddSkill(SkillKind::Transform, "4*0", fmt::format("{}|0", kWarden)));
  // With the rock at (5, 2), the Warden's shape has no room at (5, 1), so the archer goes to (7,
  // 0) and also fills (7, 1).
  EXPECT_EQ(Unit(kArcher).currentCell, Cell(7, 0));
  EXPECT_EQ(Ground({7, 1}).occupant, &Unit(kArcher));
  EXPECT_FALSE(Ground({5, 1}).occupant);
}

TEST_F(SkillKindTest, AGrantedPassiveActsForItsNewOwner) {
  SkillRow& passive = AddFormulaSkill(SkillEffectKind::Shield, "0*0");
  passive.triggerType = Trigger::Hit;
  Use(Bram(), AddSkill(SkillKind::GrantSkills, "1*0", std::to_string(passive.id)));
  ASSERT_TRUE(Act(Bram(), ActionId::Base));
  // The shield is whole although the imp was just hit, so the passive acts after the damage.
  EXPECT_EQ(Imp().GetShield(), 100);
  EXPECT_EQ(Bram().GetShield(), 0);
}

TEST_F(SkillKindTest, EnergyIsCappedByTheActionWhichCanBeSwappedOrTaken) {
  SkillLevelRow& costly = AddRow<SkillLevelRow>(39900001);
  costly.energyCost = 7;
  Bram().SetEnergy(1);
  Use(Bram(), AddSkill(SkillKind::ChargeRow, "0*0", std::to_string(costly.id)));
  const SkillRow& charge = AddSkill(SkillKind::AddCharge, "0*0", "4");
  // 1 + 4 is 5, and another 4 would make 9, but the new action's cost of 7 is the limit.
  for (const int energy : {5, 7}) {
    Use(Bram(), charge);
    EXPECT_EQ(Bram().GetEnergy(), energy);
  }
  // An id of 0 takes the action away.
  Use(Bram(), AddSkill(SkillKind::ChargeRow, "0*0", "0"));
  EXPECT_FALSE(Bram().currentAction);
}

TEST_F(SkillKindTest, AFollowUpRunsOnceForEachTarget) {
  const SkillRow& strike = AddFormulaSkill(SkillEffectKind::PhysicalDamage, "1*0");
  Use(Bram(), AddSkill(SkillKind::FollowUpBatch, "1*0|4*0", std::to_string(strike.id)));
  // The batch has two targets, so the strike runs twice. Its own area covers just the imp, who
  // loses 2 * 100.
  EXPECT_EQ(Imp().GetHitPoints(), 800);
}

TEST_F(SkillKindTest, AnInstantKillPassesShieldsButNotInvulnerability) {
  Imp().SetShield(500);
  Give(Bram(), Unit(kArcher), AddStatus(UnitState::Invulnerable));
  Use(Bram(), AddSkill(SkillKind::InstantKill, "1*0|4*0"));
  EXPECT_EQ(Imp().GetDefeatedBy(), Bram().GetSerial());
  EXPECT_FALSE(Imp().IsActive());
  EXPECT_EQ(Unit(kArcher).GetHitPoints(), 1000);
}

TEST_F(SkillKindTest, ASummonsTakesSharesOfItsOwnersNumbersAndLeavesInTime) {
  constexpr int kDouble = 10200001;
  // A small number of its own shows that the owner's share is added to it: 10 + 0.25 * 1000 = 260.
  ConfigTables::GetRow<CharacterRow>(kDouble)->maxHp = "10";
  // "-1*2" leads from (1, 1) to (0, 3). The 2 after the id is the number of turns that the
  // summoned unit stays.
  UseOnCells(SkillKind::Summon, "-1*2", fmt::format("{}|2", kDouble), "0|0.25|0.5|0|0");
  UnitModel& summoned = *Ground({0, 3}).occupant;
  EXPECT_EQ(summoned.GetSide(), Side::Player);
  EXPECT_EQ(summoned.GetHitPoints(), 260);
  EXPECT_EQ(summoned.GetRoundedAttribute4(), 50);
  EXPECT_EQ(summoned.modelPath, Bram().modelPath);

  PassTurns(1);
  EXPECT_TRUE(summoned.IsActive());
  PassTurns(1);
  EXPECT_FALSE(summoned.IsActive());
  EXPECT_FALSE(Ground({0, 3}).occupant);
}

TEST_F(SkillKindTest, LaidTerrainActsOnItsOccupantAndThenFades) {
  constexpr int kBurningGround = 51000002;
  UseOnCells(SkillKind::CellType, "4*0", fmt::format("{}|2", kBurningGround));
  PassTurns(3);
  // Three turns pass, but the ground burns for two of them, at 45 each.
  EXPECT_EQ(Unit(kArcher).GetHitPoints(), 1000 - 2 * 45);
  EXPECT_EQ(Ground({5, 1}).GetCellTypeId(), 0);
}

TEST_F(SkillKindTest, APlacedKegBlowsUpWhenItsTimeIsOverAndAnEmptyOneJustGoes) {
  constexpr int kKeg = 50000002;
  UseOnCells(SkillKind::PlaceObject, "3*0", fmt::format("{}|1", kKeg));
  EXPECT_EQ(Ground({4, 1}).reservation->GetId(), kKeg);
  PassTurns(1);
  EXPECT_EQ(Unit(kArcher).GetHitPoints(), 1000 - 150);
  EXPECT_FALSE(Ground({4, 1}).reservation);

  // Without skills the keg still goes when its turn is over, but the archer's hit points stay at
  // 850.
  ConfigTables::GetRow<FieldObjectRow>(kKeg)->skillIdsText.clear();
  UseOnCells(SkillKind::PlaceObject, "3*0", fmt::format("{}|1", kKeg));
  PassTurns(1);
  EXPECT_EQ(Unit(kArcher).GetHitPoints(), 1000 - 150);
  EXPECT_FALSE(Ground({4, 1}).reservation);
}

TEST_F(SkillKindTest, ASceneEffectLastsForItsTurns) {
  const auto isDark = [] { return static_cast<bool>(GameObject::Find("veil")); };
  Use(Bram(), AddSkill(SkillKind::SceneEffect, "0*0", "33400001|2"));
  PassTurns(1);
  EXPECT_TRUE(isDark());
  PassTurns(1);
  EXPECT_FALSE(isDark());
}

TEST_F(SkillKindTest, MalformedRowsAreRefusedWhenTheSkillIsMade) {
  const auto make = [](const SkillRow& row) { return GameplayModel::CreateSkill(row.id, Ref(Bram())); };
  // A summons needs five shares, and this one has two.
  EXPECT_THROW(make(AddSkill(SkillKind::Summon, "1*0", "10200001|2", "0|1")), Error);
  // The number of turns after the id is missing.
  EXPECT_THROW(make(AddSkill(SkillKind::CellType, "1*0", "51000002")), Error);
  // An unreadable area is only reported, so the skill is still made. The expectation has to be in
  // place before the error is logged.
  const ExpectedError unreadable("cannot be read");
  make(AddSkill(SkillKind::Status, "1*x"));
}

}  // namespace
}  // namespace game
