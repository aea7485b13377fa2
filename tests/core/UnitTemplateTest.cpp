/*
 * Checks how a unit template turns its character row, equipment, records and levels into
 * attributes and model names. The tests build a template from a configuration row, give it a
 * record or a snapshot member, let it apply a gear map and then read the results. Rows and the
 * player's gear are shared data, so a test sets what it depends on before it builds or reads a
 * template. The last two tests go through the outfits table and check that the content each row
 * names is loaded.
 */
#include "data/UnitTemplate.h"

#include "content/ContentConfigManager.h"
#include "core/AssetPath.h"
#include "core/ui/UiUtilRows.h"
#include "data/rows/CharacterRows.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "protocol/ProgressSnapshot.h"
#include "protocol/Records.h"
#include "support/GameTest.h"
#include "support/SampleIds.h"

namespace game {
namespace {

using sample::kBram;
using sample::kDawnbreaker;
using sample::kStarlingBow;
using sample::kWatchmansSword;
using sample::kWren;

using ConfigTables::GetRow;

class Units : public GameTest {
 protected:
  static Shared<UnitTemplate> Bram() {
    return MakeShared<UnitTemplate>(ConfigTables::GetRow<CharacterRow>(kBram));
  }
};

TEST_F(Units, EquipmentAddsItsValueToItsBearerAndItsBonusesToThoseItLists) {
  // This changes the row in the table itself, so it has to come before Bram() builds a template
  // from that row.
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
  // Bram is not in this item's list, so its 900 health must not reach him; its base value still
  // does, because he carries it as his part.
  add(1, "10000002", "3000*900");
  // Here the list names Bram, so he gets the bonuses, but the base value stays out because he does
  // not bear this item.
  add(2, "10000002|10000001", "3000*100|3017*0.25");
  unit->partId = 1;
  unit->ApplyModifiers(gear);

  // 50 of his own plus 10 + 2.5 x 5 = 22.5 from the carried item at level 6. Counting the second
  // item's base value too would give 95.
  EXPECT_EQ(unit->GetAttribute(AttributeId::Attack), 72.5f);
  // Health at level 100 is 10 + 10 x 99 = 1000, and the bonus adds 100. The rate of 0.5 raises
  // both, to 1500 + 150.
  EXPECT_EQ(unit->GetAttribute(AttributeId::MaxHp), 1650);
  EXPECT_EQ(unit->attributes.GetBonusValue(AttributeId::MaxHp), 150);
  // The bonus of 0.25 is not added on top of the row's 0.5, which would give 0.75.
  EXPECT_EQ(unit->GetAttribute(AttributeId::DamageCap), 0.25f);
}

// At level 100 Bram's attack is 52 + 0.52 x 99 = 103.48 and his health 420 + 4.2 x 99 = 835.8; Wren's are
// 62 + 0.62 x 99 = 123.38 and 300 + 3 x 99 = 597. A first weapon adds 10 + 4 a level to the attack, a second
// one 24 + 6 a level and five hundredths to the health's rate. A lent weapon that the player does not own is
// lent at level 1, so it can add less than the hero's own sharpened one.
TEST_F(Units, AWeaponLentForAWatchCountsAsTheHerosOwnAtTheLevelItIsLentAt) {
  struct Case {
    const char* name;
    int characterId;
    int lentId;         // 0: the hero's own weapon
    int ownedLevel;     // of the first weapon
    int heldLentLevel;  // 0: the player does not own the lent weapon
    float attack;
    float maxHp;
  };
  const Case cases[] = {
      {"own sword", kBram, 0, 1, 0, 113.48f, 835.8f},
      {"Dawnbreaker lent", kBram, kDawnbreaker, 1, 0, 127.48f, 877.59f},
      {"Dawnbreaker lent over a sharpened sword", kBram, kDawnbreaker, 6, 0, 127.48f, 877.59f},
      {"Dawnbreaker owned at level 3", kBram, kDawnbreaker, 1, 3, 139.48f, 877.59f},
      {"Starling Bow lent", kWren, kStarlingBow, 1, 0, 147.38f, 626.85f},
  };
  // The map belongs to the player's cache and outlives a case, so each case sets the first weapon
  // anew and removes Dawnbreaker before it may add it again.
  GearMap& gear = PlayerDataCache::Instance()->gear;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gear.Set(kWatchmansSword,
             MakeShared<LevelScaledValue>(GetRow<EquipmentRow>(kWatchmansSword), c.ownedLevel, 1));
    gear.Remove(kDawnbreaker);
    if (c.heldLentLevel > 0)
      gear.Set(kDawnbreaker,
               MakeShared<LevelScaledValue>(GetRow<EquipmentRow>(kDawnbreaker), c.heldLentLevel, 1));

    const auto unit = MakeShared<UnitTemplate>(GetRow<CharacterRow>(c.characterId));
    // The member's gear id decides which weapon counts, and 0 leaves the hero's own. In the
    // sharpened case the own sword would give 103.48 + 10 + 4 x 5 = 133.48, yet the lent one at
    // level 1 gives 127.48.
    ASSERT_TRUE(unit->Bind({.unitId = c.characterId, .gearId = c.lentId}));
    unit->ApplyModifiers(gear);
    EXPECT_NEAR(unit->GetAttribute(AttributeId::Attack), c.attack, 0.01f);
    EXPECT_NEAR(unit->GetAttribute(AttributeId::MaxHp), c.maxHp, 0.01f);
  }
}

TEST_F(Units, ATemplateTakesOnlyItsOwnRecords) {
  const auto unit = Bram();
  UnitRecord owned;
  owned.id = kBram + 1;
  owned.linkedId = 19000102;
  // A record with another unit's id is refused and changes nothing, so the model name below is
  // still that of the first outfit.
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
  // The levels are packed a byte each. 5 << 8 fills just the second byte, and a byte of 0 keeps
  // the row's default, so 2, 2, 3 becomes 2, 5, 3.
  unit->SetLevels(5 << 8);
  EXPECT_EQ(std::tuple(unit->level1, unit->level2, unit->level3), std::tuple(2, 5, 3));
}

TEST_F(Units, EveryOutfitOfTheSampleHasItsModel) {
  for (const auto& outfit : ConfigTables::GetTable<SkinRow>()) {
    const auto unit = MakeShared<UnitTemplate>(ConfigTables::GetRow<CharacterRow>(outfit->characterId));
    // The outfit is set directly, without a record, so that the name comes from this row alone.
    unit->skinId = outfit->id;
    const std::string model = UiUtil::GetModelName(unit->unitId, unit);
    // An expectation and not an assertion, so one run names every outfit whose model is absent.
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
