/*
 * Checks how a unit keeps its hit points, shield, energy and cells within their limits. The tests
 * change table rows between Arrange and Enter, so that the units start from the changed values,
 * and then act on the units directly or play turns. Cells and units are compared both ways, since
 * a unit knows its cell and a cell its occupant.
 */
#include "battle/field/FieldCell.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/SkillRows.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using namespace sample;

class UnitModelTest : public BattleTest {
 protected:
  static CharacterRow& Character(int id) { return *ConfigTables::GetRow<CharacterRow>(id); }
  static Ref<UnitModel> OccupantOf(Cell cell) { return BattleController::GetCell(cell)->occupant; }
};

TEST_F(UnitModelTest, HitPointsAndShieldsStayWithinTheirBounds) {
  Arrange({{kBram, {0, 0}}}, {{kImp, {7, 3}}, {kBrute, {7, 0}}});
  Character(kImp).maxHp = "100";
  Character(kImp).maxHpRate = "0.25";
  Stage().enemyMultipliers = "1.5|1|1|1|1";
  Enter();
  UnitModel& imp = Unit(kImp);
  // The product is 187.5, and the fraction is dropped.
  EXPECT_EQ(imp.GetHitPoints(), 187);  // 1.5 x (100 x 1.25)
  imp.SetHitPointsBonus(4);
  imp.ChangeHitPoints(1000, nullptr, true);
  EXPECT_EQ(imp.GetHitPoints(), 195);  // 1.5 x (104 x 1.25)

  imp.ChangeShield(500, nullptr, 0.5f);
  // The last argument of the gain limits the shield to that share of the maximum: 0.5 x 195 =
  // 97.5, cut to 97.
  EXPECT_EQ(imp.GetShield(), 97);
  imp.ChangeShield(-500, nullptr, 0);
  EXPECT_EQ(imp.GetShield(), 0);

  imp.ChangeHitPoints(-195, Unit(kBram), true);
  // Healing after the fatal blow must not bring the unit back.
  imp.ChangeHitPoints(50, nullptr, true);
  EXPECT_EQ(imp.GetHitPoints(), 0);
  EXPECT_TRUE(Battle().IsRemoved(imp.GetSerial()));
  EXPECT_EQ(Unit(kBram).damageDealt, 195);
}

TEST_F(UnitModelTest, EnergyGrowsOnceATurnUpToTheCostOfTheAction) {
  Arrange({{kBram, {0, 0}}}, {{kBrute, {7, 3}}});
  Character(kBram).startEnergy = 0;
  Character(kBrute).modelValue = 0;
  Enter();
  // The cost is also the ceiling, so the third turn adds nothing.
  Unit(kBram).currentAction->energyCost = 2;
  for (const int expected : {1, 2, 2}) {
    PlayTurn();
    EXPECT_EQ(Unit(kBram).GetEnergy(), expected);
  }
}

TEST_F(UnitModelTest, ALargeUnitThrowsOutWhoeverItCoversAndFreesAllItsCells) {
  Arrange({{kBram, {3, 2}}}, {{kWarden, {6, 1}}});
  Enter();
  UnitModel& warden = Unit(kWarden);
  EXPECT_EQ(OccupantOf({6, 2}), Ref(warden));
  // The warden covers the given cell and the one a row further, and (6, 4) is outside the field.
  EXPECT_FALSE(warden.CanOccupy({6, 3}));

  // Covers (3, 1) and (3, 2), and Bram stands on the second.
  warden.SetPosition({3, 1}, false);
  RunSeconds(2);
  EXPECT_FALSE(OccupantOf({6, 1}));
  EXPECT_FALSE(OccupantOf({6, 2}));
  EXPECT_EQ(OccupantOf({3, 2}), Ref(warden));
  // The eight free cells nearest to his own edge are those of the first two columns.
  EXPECT_LE(Unit(kBram).currentCell.x, 1);
  EXPECT_EQ(OccupantOf(Unit(kBram).currentCell), Ref(Unit(kBram)));
}

}  // namespace
}  // namespace game
