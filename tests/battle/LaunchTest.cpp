/*
 * Checks what happens between asking for a battle and having units on the field: how the chosen
 * party is saved and placed, how a quest adds a wave, how another player's records become an enemy
 * party, and how outfits pick the models. Tests prepare the party, rows and records first, since
 * Enter reads them while it launches the battle.
 */
#include "core/PrefKey.h"
#include "core/UiState.h"
#include "data/UnitTemplate.h"
#include "data/rows/CharacterRows.h"
#include "data/rows/QuestRows.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/PlayerDataCache.h"
#include "protocol/ResponseEnvelope.h"
#include "support/BattleTest.h"
#include "ui/screens/battle/BattleLaunchCoordinator.h"

namespace game {
namespace {

using namespace sample;

using BattleLaunchTest = BattleTest;

TEST_F(BattleLaunchTest, ThePartyKeepsItsGapsAndAWaitingQuestAddsItsWave) {
  constexpr int kQuest = 60990001;
  constexpr int kBranchWave = 27001021;
  AddRow<QuestDataRow>(kQuest).branchWaveIds = std::to_string(kBranchWave);
  // After the mirror has taken the answer, and before the coordinator hears it.
  GameRoot::Instance().AddResponseListener(RequestKind::StartStageBattle, [] {
    PlayerDataCache::Instance()->questIndex.Set(kFirstStage, kQuest);
  });
  // A zero is an empty slot. It is saved as an empty entry, so "|10000002|10000004" still puts
  // Tomas in slot 3.
  party = {0, kWren, 0, kTomas};
  Enter();

  EXPECT_EQ(GameBehaviour::GetUiState().stageIndex, kBranchWave);
  EXPECT_EQ(PlayerPrefs::GetString(PrefKey::LastPartyKey + PlayerDataCache::Instance()->profile->playerId),
            "|10000002|10000004");
  EXPECT_FALSE(Battle().GetTeamSlotUnit(0));
  EXPECT_EQ(Battle().GetTeamSlotUnit(3), Ref(Unit(kTomas)));
}

TEST_F(BattleLaunchTest, AnotherPlayersPartyIsBuiltFromItsRecords) {
  UiState& ui = GameBehaviour::GetUiState();
  const Shared<UnitTemplate> earlier = GameBehaviour::GetPlayerRecord(kTomas);
  // Filling the slots beforehand tells a slot that was cleared from one that was never touched.
  ui.unitSlotsB.fill(earlier);
  ResponseEnvelope answer;
  EnemyPartyRecord& defenders = answer.message.enemyParty.emplace();
  defenders.unitIds = {kBram, 0, kWren, 0};
  // The lowest byte of packedOptions, 2, becomes level1, and the next, 3, becomes level2. Wren is
  // listed above but gets no record here.
  defenders.units.Add(kBram, {.id = kBram, .equippedGearId = 40000102, .packedOptions = 0x010302});
  BattleLaunchCoordinator::BuildEnemyParty(answer);

  const UnitTemplate& bram = *ui.unitSlotsB[0];
  // The enemy's Bram must be a template of his own, or his gear and levels would overwrite the
  // player's record.
  EXPECT_NE(&bram, GameBehaviour::GetPlayerRecord(kBram).Get());
  EXPECT_EQ(std::tuple(bram.unitId, bram.partId, bram.level1, bram.level2),
            std::tuple(kBram, 40000102, 2, 3));
  EXPECT_FALSE(ui.unitSlotsB[1]);
  EXPECT_EQ(ui.unitSlotsB[2], earlier) << "a defender without a record leaves the slot alone";
}

TEST_F(BattleLaunchTest, HeroesTakeTheFieldInTheOutfitsTheyWear) {
  constexpr int kGildedPlate = 19000102;
  GameBehaviour::GetPlayerRecord(kBram)->skinId = kGildedPlate;
  party = {kBram, kWren, 0, 0};
  Enter();

  EXPECT_EQ(Unit(kBram).modelPath, "Bram_2_1");
  EXPECT_EQ(Unit(kBram).skin->id, kGildedPlate);
  EXPECT_EQ(Unit(kWren).modelPath, "Wren_1_1");
}

}  // namespace
}  // namespace game
