#include "battle/ai/SwitchableBehaviourRegistry.h"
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
