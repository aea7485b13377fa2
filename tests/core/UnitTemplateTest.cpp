#include "data/UnitTemplate.h"

#include "content/ContentConfigManager.h"
#include "core/AssetPath.h"
#include "core/ui/UiUtilRows.h"
#include "data/rows/CharacterRows.h"
#include "model/LevelScaledValue.h"
#include "protocol/ProgressSnapshot.h"
#include "protocol/Records.h"
#include "support/GameTest.h"
#include "support/SampleIds.h"

namespace game {
namespace {

using sample::kBram;

class Units : public GameTest {
 protected:
  static Shared<UnitTemplate> Bram() {
    return MakeShared<UnitTemplate>(ConfigTables::GetRow<CharacterRow>(kBram));
  }
};

TEST_F(Units, EquipmentAddsItsValueToItsBearerAndItsBonusesToThoseItLists) {
  CharacterRow& bram = *ConfigTables::GetRow<CharacterRow>(kBram);
  bram.maxHp = "10|10";
  bram.maxHpRate = "0.5";
  bram.attack = "50";
  bram.damageCap = "0.5";
  const auto unit = Bram();

  GearMap gear;
  const auto add = [&](int id, const char* units, const char* bonuses) {
    EquipmentRow& row = AddRow<EquipmentRow>(id);
    row.baseValue = 10;
    row.perLevelValue = 2.5f;
    row.unitList = units;
    row.attributeBonuses = bonuses;
    gear.Add(id, MakeShared<LevelScaledValue>(SharedFrom(row), 6, 1));
  };
  add(1, "10000002", "3000*900");
  add(2, "10000002|10000001", "3000*100|3017*0.25");
  unit->partId = 1;
  unit->ApplyModifiers(gear);

  EXPECT_EQ(unit->GetAttribute(AttributeId::Attack), 72.5f);
  EXPECT_EQ(unit->GetAttribute(AttributeId::MaxHp), 1650);
  EXPECT_EQ(unit->attributes.GetBonusValue(AttributeId::MaxHp), 150);
  EXPECT_EQ(unit->GetAttribute(AttributeId::DamageCap), 0.25f);
}

TEST_F(Units, ATemplateTakesOnlyItsOwnRecords) {
  const auto unit = Bram();
  UnitRecord owned;
  owned.id = kBram + 1;
  owned.linkedId = 19000102;
  EXPECT_FALSE(unit->ApplyRecord(owned));
  EXPECT_EQ(UiUtil::GetModelName(kBram, unit), "Bram_1_1");
  owned.id = kBram;
  EXPECT_TRUE(unit->ApplyRecord(owned));
  EXPECT_EQ(UiUtil::GetModelName(kBram, unit), "Bram_2_1");

  SnapshotMember member;
  member.unitId = kBram;
  member.gearId = 40000102;
  ASSERT_TRUE(unit->Bind(member));
  EXPECT_EQ(unit->part->id, 40000102);

  unit->row->defaultLevels = "2|2|3";
  unit->SetLevels(5 << 8);
  EXPECT_EQ(std::tuple(unit->level1, unit->level2, unit->level3), std::tuple(2, 5, 3));
}

TEST_F(Units, EveryOutfitOfTheSampleHasItsModel) {
  for (const auto& outfit : ConfigTables::GetTable<SkinRow>()) {
    const auto unit = MakeShared<UnitTemplate>(ConfigTables::GetRow<CharacterRow>(outfit->characterId));
    unit->skinId = outfit->id;
    const std::string model = UiUtil::GetModelName(unit->unitId, unit);
    EXPECT_TRUE(ContentConfigManager::Instance()->TryGetLoaded(model)) << model;
  }
}

TEST_F(Units, EveryOutfitOfTheSampleHasAWearyFigureForALostWatch) {
  for (const auto& outfit : ConfigTables::GetTable<SkinRow>()) {
    const std::string weary = outfit->portraitSprite + AssetName::WearySuffix;
    EXPECT_TRUE(ContentConfigManager::Instance()->TryGetLoaded(weary)) << weary;
  }
}

}  // namespace
}  // namespace game
