#include <map>

#include "battle/ai/SwitchableBehaviourRegistry.h"
#include "data/TextListParser.h"
#include "support/BattleTest.h"

namespace game {
namespace {

class SampleStageTest : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(SampleStageTest, TheStartingPartyWinsItOnAutomatic) {
  Enter(GetParam());
  EXPECT_EQ(PlayOut(), Side::Player);
}

INSTANTIATE_TEST_SUITE_P(Chapters, SampleStageTest,
                         testing::Values(21001001, 21001002, 21001003, 21002001, 21002002));
INSTANTIATE_TEST_SUITE_P(Run, SampleStageTest,
                         testing::Values(21400001, 21400002, 21400003, 21400004, 21400005));

// The Warden's tower asks for what Auto does not do: an archer kept in the mask's row, and a bell kept for
// after the gloom. Its second Gloomfall finds the party still hurt.
class WardensTowerTest : public BattleTest {};

TEST_F(WardensTowerTest, TheStartingPartyLosesItOnAutomatic) {
  Enter(21002003);
  EXPECT_EQ(PlayOut(), Side::Enemy);
}

// A foe's card shows its level, and the player reads its strength from it: one kind of foe has the same
// numbers at one level in every battle of the story and the watch, and none lower at a higher level.
class FoeLevelsTest : public BattleTest {
 protected:
  struct Sighting {
    std::string stage;
    int level;
    std::array<int, 4> numbers;  ///< Hit points, attack, defence and magic defence.
  };

  /// Every foe that the stage's waves bring on, as it would stand there.
  void Meet(int stageId, std::map<int, std::vector<Sighting>>& kinds) {
    Restart();
    SetUp();
    Enter(stageId);
    const StageConfigRow& stage = *Battle().GetStageConfig();
    for (const int waveId : TextListParser::ParseIntList(stage.mapListText)) {
      for (const std::string& entry :
           TextListParser::SplitNonEmpty(ConfigTables::GetRow<WaveRow>(waveId)->unitsText)) {
        const int characterId = ParseInt(TextListParser::SplitNonEmpty(entry, '*').front());
        const UnitModel& foe = UnitModel::Create(characterId, Side::Enemy);
        const auto number = [&foe](int attribute) { return FloorToInt(foe.GetAttributeValue(attribute)); };
        kinds[characterId].push_back({fmt::format("{} ({})", stage.id, stage.stageLabel),
                                      foe.GetLevel(),
                                      {number(AttributeId::MaxHp), number(AttributeId::Attack),
                                       number(AttributeId::Defence), number(AttributeId::MagicDefence)}});
      }
    }
  }
};

TEST_F(FoeLevelsTest, AFoeOfAKindIsNeverWeakerAtAHigherLevel) {
  std::map<int, std::vector<Sighting>> kinds;
  for (const int stageId : {21001001, 21001002, 21001003, 21002001, 21002002, 21002003, 21400001, 21400002,
                            21400003, 21400004, 21400005})
    Meet(stageId, kinds);
  ASSERT_EQ(kinds.size(), 6u);
  constexpr std::array<const char*, 4> kNumbers{"hit points", "attack", "defence", "magic defence"};
  for (const auto& [kind, sightings] : kinds) {
    for (const Sighting& low : sightings) {
      for (const Sighting& high : sightings) {
        if (low.level > high.level) continue;
        for (int i = 0; i < 4; ++i) {
          const bool holds =
              low.level == high.level ? low.numbers[i] == high.numbers[i] : low.numbers[i] <= high.numbers[i];
          EXPECT_TRUE(holds) << "foe " << kind << ": " << kNumbers[i] << " " << low.numbers[i] << " at level "
                             << low.level << " in " << low.stage << ", " << high.numbers[i] << " at level "
                             << high.level << " in " << high.stage;
        }
      }
    }
  }
}

class SameSeedTest : public BattleTest {
 protected:
  /// Every change of hit points in a new game's battle, with where and when it came.
  std::vector<std::string> Chronicle(uint64_t seed) {
    settings.seed = seed;
    Restart();
    SetUp();
    Enter(21001003);
    std::vector<std::string> lines;
    Tracked listening;
    GameRoot::Instance().AddListener(
        EventName::UnitHitPointsChanged,
        {&listening, [&lines](const EventArgs& args) {
           if (const Ref<UnitModel> unit = Battle().GetUnit(args.Get<int>(0))) {
             lines.push_back(fmt::format("{}: unit {} at {} has {}", Model().clock, unit->GetSerial(),
                                         engine::ToString(unit->currentCell), unit->GetHitPoints()));
           }
         }});
    PlayOut();
    return lines;
  }
};

TEST_F(SameSeedTest, GivesTheSameBattleAndAnotherSeedAnother) {
  const std::vector<std::string> first = Chronicle(7);
  EXPECT_GT(first.size(), 10u);
  EXPECT_EQ(Chronicle(7), first);
  EXPECT_NE(Chronicle(8), first);
}

}  // namespace
}  // namespace game
