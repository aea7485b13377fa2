/*
 * Checks how a skill's effect row becomes damage, healing or shields, by setting the numbers of a
 * giver and a taker and comparing exact results. Some tests build a SkillHitContext directly, one
 * steps a skill's timeline by hand, and others send whole skills through Use and read what is left
 * of hit points and shields. The attack is 100 against 1000 hit points, so a plain hit costs 100.
 * Units, rows and statuses persist within a test, so later steps build on earlier ones unless
 * SetNumbers resets a unit first.
 */
#include "battle/SkillTest.h"
#include "battle/skills/SkillHitContext.h"

namespace game {
namespace {

using namespace sample;
using namespace AttributeId;
using namespace SkillEffectKind;
using testing::ElementsAre;

class FormulaTest : public SkillTest {
 protected:
  // Bram is of class 1 and the archer of class 2.
  void SetUp() override {
    SkillTest::SetUp();
    // An area counts from the user's cell: from Bram at (1, 1), "1*0" covers the archer at (2, 1)
    // and "2*0" the imp at (3, 1). Moving a unit here changes whom those areas hit.
    Begin({{kBram, {1, 1}}}, {{kArcher, {2, 1}}, {kImp, {3, 1}}});
  }

  static UnitModel& Giver() { return Unit(kBram); }
  static UnitModel& Taker() { return Unit(kArcher); }
};

// Bonuses and reductions are summed before they multiply: 0.5 + 0.25 - 0.125 - 0.125 gives a
// factor of 1.5, hence 150. Weights for health and turn add up in the same way: 1 + 0.125 + 1 *
// 0.5 + 2 * 0.25 + 0.125 = 2.25. The step for targets counts both of them, 2 * 0.5 = 1, and is
// then cut to 0.75. The damage cap limits the hit to 62.5 before 125 for the share of health is
// added, and 187.5 is cut to 187.
TEST_F(FormulaTest, ValuesFollowTheFormulas) {
  struct Case {
    const char* name;
    int kind;
    // Negative for damage, positive for healing and shields.
    int expected;
    Numbers giver = {};
    Numbers taker = {};
    // Pointers to fields of the row, so that a case names just the values that differ from the
    // defaults.
    std::vector<std::pair<float SkillEffectRow::*, float>> formula = {};
    // The kind of action whose bonuses and reductions count. In the case with Energy, the 2 of
    // BaseActionBonus must have no effect.
    int damageKind = 1;
  };
  using Row = SkillEffectRow;
  // The attack is 100. The giver is of level 100 and has 500 of 1000 hit points, the taker 250; there are 2
  // targets, in turn 1.
  const Case cases[] = {
      {"defence is taken off first",
       PhysicalDamage,
       -110,
       {},
       {{BaseDefence, 30}, {BaseMagicDefence, 90}},
       {{&Row::attackScale, 1.5f}, {&Row::flatAdd, 5}}},
      {"magic meets magic defence", MagicDamage, -60, {}, {{BaseDefence, 90}, {BaseMagicDefence, 40}}},
      {"15% gets through anything", PhysicalDamage, -15, {}, {{BaseDefence, 200}}},
      {"rates multiply", PhysicalDamage, -110, {{AttackRate, 0.5f}}, {{BaseDefence, 20}, {DefenceRate, 1}}},
      {"bonuses add up",
       PhysicalDamage,
       -150,
       {{DamageBonus, 0.5f}, {PhysicalBonus, 0.25f}, {MagicBonus, 2}},
       {{DamageReduction, 0.125f}, {PhysicalReduction, 0.125f}}},
      {"each class has its own",
       MagicDamage,
       -125,
       {{BonusVsClass2, 0.5f}, {BonusVsClass3, 2}},
       {{ReductionVsClass1, 0.25f}, {ReductionVsClass2, 2}}},
      {"a bonus stops at 3", PhysicalDamage, -400, {{DamageBonus, 5}}},
      {"a reduction stops at 0.75", PhysicalDamage, -25, {}, {{DamageReduction, 2}}},
      {"two leave a tenth",
       PhysicalDamage,
       -10,
       {},
       {{DamageReduction, 2}, {BaseActionReduction, 2}},
       {},
       ActionKind::Base},
      {"energy actions have their own",
       PhysicalDamage,
       -150,
       {{ChargedActionBonus, 0.5f}, {BaseActionBonus, 2}, {EffectBonus, 0.25f}},
       {{ChargedActionReduction, 0.25f}},
       {},
       ActionKind::Energy},
      {"health and turn weigh in",
       PhysicalDamage,
       -225,
       {},
       {},
       {{&Row::multiplier, 0.125f},
        {&Row::sourceRatioWeight, 1},
        {&Row::targetRatioWeight, 2},
        {&Row::roundWeight, 0.125f}}},
      {"more targets, up to a cap",
       PhysicalDamage,
       -175,
       {},
       {},
       {{&Row::targetCountStep, 0.5f}, {&Row::targetCountCap, 0.75f}}},
      {"the cap comes before shares of health",
       PhysicalDamage,
       -187,
       {},
       {{DamageCap, 0.0625f}},
       {{&Row::targetMaxHpShare, 0.125f}}},
      {"at least 1", PhysicalDamage, -1, {}, {}, {{&Row::attackScale, 0}}},
      {"rounded towards 0", PhysicalDamage, -12, {}, {}, {{&Row::attackScale, 0.127f}}},
      {"pure damage knows no defence or cap",
       OtherDamageA,
       -150,
       {{EffectBonus, 0.5f}, {DamageBonus, 1}},
       {{BaseDefence, 80}, {DamageCap, 0.01f}}},
      {"true damage knows no bonus",
       OtherDamageB,
       -350,
       {{EffectBonus, 0.5f}},
       {},
       {{&Row::sourceHpShare, 0.25f}, {&Row::targetHpShare, 0.5f}}},
      {"healing power", HealA, 200, {{HealGiven, 0.5f}, {EffectBonus, 0.25f}}, {{HealReceived, 0.25f}}},
      {"flat healing", HealB, 225, {{HealGiven, 0.5f}}, {}, {{&Row::sourceMaxHpShare, 0.125f}}},
      // (100 * 3 + 8 + 500 / 4 + 100 + 20 * 2 + 50 / 2) * 1.5
      {"a shield",
       Shield,
       897,
       {{BaseDefence, 20}, {EffectBonus, 0.5f}},
       {{BaseMagicDefence, 50}},
       {{&Row::roundWeight, 3},
        {&Row::flatAdd, 8},
        {&Row::targetRatioWeight, 0.25f},
        {&Row::multiplier, 2},
        {&Row::sourceRatioWeight, 0.5f}}},
      {"no negative shield", Shield, 0, {}, {}, {{&Row::flatAdd, -500}}},
      {"an unknown kind", 1003, 0},
  };
  for (const Case& test : cases) {
    SetNumbers(Giver(), test.giver);
    SetNumbers(Taker(), test.taker);
    // Hit points are set after SetNumbers, which fills them up again. The ratios of 0.5 and 0.25
    // in the expected values depend on this order.
    Giver().SetHitPoints(500);
    Taker().SetHitPoints(250);
    // A new row for each case keeps the fields set by one case out of the next.
    const SkillRow& row = AddFormulaSkill(test.kind, "1*0");
    for (const auto& [field, value] : test.formula) FormulaOf(row).*field = value;

    // The 2 is the number of targets, and the 1 after the skill is the number of covered cells.
    SkillHitContext hit(FormulaOf(row).id, Taker(), Giver(), 2, *Giver().GetOrCreateSkill(row.id), 1,
                        test.damageKind);
    hit.ResolveRounded();
    EXPECT_EQ(hit.roundedValue, test.expected) << test.name;
  }
}

TEST_F(FormulaTest, CellFactorsMustAllBeNumbers) {
  const SkillRow& row = AddFormulaSkill(PhysicalDamage, "1*0");
  BattleSkill& skill = *Giver().GetOrCreateSkill(row.id);
  // Empty parts must be refused and not skipped: if "1||0.5" lost its gap, 0.5 would move up to
  // become the factor for two cells.
  for (const char* text : {"1||0.5", "1|", "|1", "1|half"}) {
    FormulaOf(row).cellFactorText = text;
    EXPECT_THROW(SkillHitContext(FormulaOf(row).id, Taker(), Giver(), 1, skill, 2, PhysicalDamage),
                 FormatError)
        << text;
  }
  // Two covered cells take the second factor.
  FormulaOf(row).cellFactorText = "1|0.5";
  SkillHitContext hit(FormulaOf(row).id, Taker(), Giver(), 1, skill, 2, PhysicalDamage);
  EXPECT_EQ(hit.CoveredCellFactor(), 0.5f);
}

// The roll may equal the chance, so 0.3 at a rate of 0.3 is critical and 0.31 is not. A critical
// hit deals 1.5 times the damage, plus the bonus and minus the resistance: 1.5 + 0.75 - 0.25 = 2.
// The factor stops at 4, so a bonus of 9 gives 400.
TEST_F(FormulaTest, CriticalHitsGrowRarerAtHighRatesAndCanBeResisted) {
  struct Case {
    float rate, roll, bonus, resistance;
    int damage;
  };
  // At a rate of 2 the chance is 2 / 3 + 0.15.
  const Case cases[] = {{0.3f, 0.3f, 0, 0, 150}, {0.3f, 0.31f, 0, 0, 100},     {2, 0.81f, 0, 0, 150},
                        {2, 0.82f, 0, 0, 100},   {1, 0.1f, 0.75f, 0.25f, 200}, {1, 0.1f, 9, 0, 400}};
  const SkillRow& strike = AddFormulaSkill(PhysicalDamage, "1*0");
  for (const Case& test : cases) {
    SetNumbers(Giver(), {{CritChance, test.rate}, {CritDamage, test.bonus}});
    SetNumbers(Taker(), {{CritResistance, test.resistance}});
    FixRolls(test.roll);
    Use(Giver(), strike);
    EXPECT_EQ(1000 - Taker().GetHitPoints(), test.damage) << "rate " << test.rate << ", roll " << test.roll;
  }
  // The first, third, fifth and sixth cases are critical.
  EXPECT_EQ(Giver().criticalCount, 4);
}

TEST_F(FormulaTest, TheLastOfSeveralHitsDealsTheRest) {
  const SkillRow& row = AddFormulaSkill(PhysicalDamage, "1*0");
  // Events start with their frame, at 30 frames a second, and need not be listed in order. The
  // hits at frames 10 and 20 deal 25 each. The hit at frame 30 is the last, so it ignores its
  // share of 0.1 and deals the remaining 50, before the end event of the same frame closes the
  // timeline.
  ConfigTables::GetRow<SkillPresentationRow>(row.presentationId)->mainEvents =
      "30*0|30*1*0.1|10*1*0.25|20*1*0.25";
  BattleSkill& skill = *Giver().GetOrCreateSkill(row.id);
  skill.ComputeArea();
  skill.ResetTimeline();

  int index = 0;
  std::vector<std::pair<bool, int>> seen;
  // These are times since the start, not steps: frame 10 falls between 0.3 and 0.5 seconds, frame
  // 20 between 0.5 and 0.9.
  for (const float seconds : {0.3f, 0.5f, 0.9f, 1.0f}) {
    const bool ended = skill.AdvanceTimeline(index, seconds);
    seen.emplace_back(ended, Taker().GetHitPoints());
  }
  using testing::Pair;
  EXPECT_THAT(seen, ElementsAre(Pair(false, 1000), Pair(false, 975), Pair(false, 950), Pair(true, 900)));
}

TEST_F(FormulaTest, BadEventsNameTheirRow) {
  // An event of kind 1 needs a share as its third part, while one of kind 0 does without.
  EXPECT_THAT([] { ParseList("30*1", 34000777); },
              testing::ThrowsMessage<FormatError>(testing::HasSubstr("34000777")));
}

TEST_F(FormulaTest, ShieldsAreCappedAndTakeAllButTrueDamage) {
  const SkillRow& ward = AddFormulaSkill(Shield, "1*0");
  // For a shield this field is a share of the taker's maximum hit points: 0.125 of 1000 is 125, so
  // the second ward adds just 25.
  FormulaOf(ward).targetCountCap = 0.125f;
  const auto after = [&](const SkillRow& skill) {
    Use(Giver(), skill);
    return std::pair(Taker().GetShield(), Taker().GetHitPoints());
  };
  EXPECT_EQ(after(ward), std::pair(100, 1000));
  EXPECT_EQ(after(ward), std::pair(125, 1000));
  EXPECT_EQ(after(AddFormulaSkill(OtherDamageB, "1*0")), std::pair(125, 900));
  EXPECT_EQ(after(AddFormulaSkill(PhysicalDamage, "1*0")), std::pair(25, 900));
  // The 25 left of the shield absorb part of the 100, and the other 75 come off the hit points.
  EXPECT_EQ(after(AddFormulaSkill(MagicDamage, "1*0")), std::pair(0, 825));
}

TEST_F(FormulaTest, HealingStopsAtFullHealthAndCanBeHalved) {
  const SkillRow& heal = AddFormulaSkill(HealA, "1*0", 0.75f);
  Taker().SetHitPoints(950);
  Use(Giver(), heal);
  EXPECT_EQ(Taker().GetHitPoints(), 1000);

  Taker().SetHitPoints(500);
  Give(Giver(), Taker(), AddStatus(UnitState::ReducedHealing));
  Use(Giver(), heal);
  // Half of 75 is 37.5, which is cut to 37.
  EXPECT_EQ(Taker().GetHitPoints(), 537);
}

TEST_F(FormulaTest, ADrainReturnsSharesOfAllThatWasDealt) {
  const SkillRow& drain = AddFormulaSkill(PhysicalDamage, "1*0|2*0");
  FormulaOf(drain).lifeStealShare = 0.25f;
  FormulaOf(drain).shieldStealShare = 0.125f;
  Giver().SetHitPoints(500);
  Use(Giver(), drain);
  // The archer and the imp lose 100 each. A quarter of the 200 heals Bram by 50, and an eighth
  // shields him for 25.
  EXPECT_EQ(Giver().GetHitPoints(), 550);
  EXPECT_EQ(Giver().GetShield(), 25);

  Give(Taker(), Giver(), AddStatus(UnitState::ReducedHealing));
  Use(Giver(), drain);
  // The second drain would heal 50 again, but the status halves that to 25.
  EXPECT_EQ(Giver().GetHitPoints(), 575);
}

TEST_F(FormulaTest, TierGuardAndInvulnerabilityEachStopAHit) {
  SkillRow& strike = AddFormulaSkill(PhysicalDamage, "1*0");
  const auto damage = [&] {
    // Fills the hit points up again, so that each call measures a single hit. Statuses stay on.
    SetNumbers(Taker());
    Use(Giver(), strike);
    return 1000 - Taker().GetHitPoints();
  };
  // A strike whose tier is below this value does nothing; at a tier of 4 it passes.
  Taker().character->battleValue = 4;
  EXPECT_EQ(damage(), 0);
  strike.tier = 4;
  EXPECT_EQ(damage(), 100);

  // Guarding stops a hit only if the skill's guardRule allows it, so this first strike still deals
  // 100.
  Give(Giver(), Taker(), AddStatus(UnitState::Guarding));
  EXPECT_EQ(damage(), 100);
  strike.guardRule = 1;
  EXPECT_EQ(damage(), 0);
  EXPECT_EQ(Taker().guardHitCount, 1);

  // Turns the guard off again, which leaves the invulnerability alone to stop the hit.
  strike.guardRule = 0;
  Give(Giver(), Taker(), AddStatus(UnitState::Invulnerable));
  EXPECT_EQ(damage(), 0);
}

}  // namespace
}  // namespace game
