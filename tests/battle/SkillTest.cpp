/*
 * Lets a battle test make up skills, formulas and statuses as fresh table rows and play them
 * between units whose numbers it has set itself. A test calls Begin first, then adds rows and
 * changes their fields, and then puts them to work with Use, Give or Act. The rows refer to each
 * other by id, and Use and Act return once the battle has settled or the time limit has passed.
 */
#include "battle/SkillTest.h"

#include "battle/BattleSceneView.h"
#include "battle/skills/BattleHelpers.h"
#include "data/rows/SystemRows.h"

using namespace game;

namespace {

constexpr float kLongestActionSeconds = 30;

}  // namespace

void SkillTest::Begin(const std::vector<Placed>& heroes, const std::vector<Placed>& enemies) {
  Arrange(heroes, enemies);
  Enter();
  FixRolls(0.5f);
  // Enter has to come first: this loop walks the units of the running battle, and the plain
  // numbers must replace whatever entering gave them.
  for (const Ref<UnitModel>& unit : Battle().units.Values()) SetNumbers(*unit);
}

void SkillTest::SetNumbers(UnitModel& unit, const Numbers& changes) {
  unit.attributes = {};
  unit.attributes.SetBaseValue(AttributeId::BaseMaxHp, 1000);
  unit.attributes.SetBaseValue(AttributeId::BaseAttack, 100);
  unit.attributes.SetBaseValue(AttributeId::DamageCap, 1);
  // Written after the defaults so that a change replaces them. Hit points are read from the
  // finished maximum, so a BaseMaxHp of 100 starts the unit at 100.
  for (const auto& [attributeId, value] : changes) unit.attributes.SetBaseValue(attributeId, value);
  unit.SetHitPoints(unit.GetRoundedAttribute3());
  unit.SetShield(0);
}

void SkillTest::FixRolls(float value) {
  for (const auto& roll : ConfigTables::GetTable<ValueSequenceRow>()) roll->value = value;
}

SkillRow& SkillTest::AddSkill(int kind, std::string area, std::string first, std::string second) {
  SkillPresentationRow& presentation = AddRow<SkillPresentationRow>(nextRowId++);
  presentation.mainEvents = "1*1*1|2*2";

  SkillRow& skill = AddRow<SkillRow>(nextRowId++);
  skill.typeCode = kind;
  skill.typeText = "1|1";
  skill.timingText = "2|0|0";
  skill.firstArea = std::move(area);
  skill.firstParamText = std::move(first);
  skill.secondParamText = std::move(second);
  skill.activationChance = 1;
  skill.tier = 3;
  skill.lineMode = 2;
  skill.presentationId = presentation.id;
  return skill;
}

SkillRow& SkillTest::AddFormulaSkill(int effectKind, std::string area, float attackScale) {
  SkillEffectRow& formula = AddRow<SkillEffectRow>(nextRowId++);
  formula.typeCode = effectKind;
  formula.attackScale = attackScale;
  // The formula's id travels as text in the first parameter, where FormulaOf parses it back.
  return AddSkill(SkillKind::Status, std::move(area), std::to_string(formula.id));
}

SkillEffectRow& SkillTest::FormulaOf(const SkillRow& skill) {
  return *ConfigTables::GetRow<SkillEffectRow>(std::stoi(skill.firstParamText));
}

StatusRow& SkillTest::AddStatus(int type, std::string value) {
  StatusRow& status = AddRow<StatusRow>(nextRowId++);
  status.typeCode = type;
  status.valueText = std::move(value);
  status.maxStacks = 3;
  return status;
}

void SkillTest::Use(UnitModel& user, const SkillRow& skill) {
  Battle().PushBatch(BattleHelpers::CreateBatch(Ref(user), {skill.id}));
  // Serves as a flag: the wait below ends when the battle has cleared this callback, so it is set
  // before the batch starts.
  Battle().completionCallback = [] {};
  Battle().RunNextBatch();
  ASSERT_TRUE(RunUntil([] { return !Battle().completionCallback; }, kLongestActionSeconds));
}

void SkillTest::Give(UnitModel& giver, UnitModel& unit, const StatusRow& status, int stacks) {
  unit.AddState(status.id, stacks,
                *GameplayModel::CreateSkill(AddSkill(SkillKind::Status, "").id, Ref(giver)));
}

bool SkillTest::Act(UnitModel& unit, int actionId) {
  const bool started = unit.StartAction(actionId, {}) != 0;
  EXPECT_TRUE(RunUntil([] { return !Model().phaseBusy; }, kLongestActionSeconds));
  return started;
}
