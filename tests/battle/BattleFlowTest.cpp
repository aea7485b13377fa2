/*
 * Checks the course of a battle from entry to report: victory conditions, the turn limit, waves,
 * giving up, field objects and camera shots. The tests fill in the wave and stage rows, call
 * Enter, force a situation through hit points or positions, and let turns or seconds bring the
 * outcome. That outcome is read from the model through Winner, or from the report left in the
 * shared UI state.
 */
#include "battle/BattleSceneView.h"
#include "battle/field/FieldCell.h"
#include "battle/field/FieldObject.h"
#include "core/UiState.h"
#include "engine/render/Camera.h"
#include "model/PlayerDataCache.h"
#include "protocol/ResponseEnvelope.h"
#include "support/BattleTest.h"
#include "support/ExpectedError.h"

namespace game {
namespace {

using namespace sample;
using testing::ElementsAre;

class BattleFlowTest : public BattleTest {
 protected:
  // The loss has to exceed whatever hit points the unit has, so that it falls in one blow and
  // without an attacker.
  static void Fell(int characterId) { Unit(characterId).ChangeHitPoints(-1'000'000, nullptr, true); }
  /// Nothing while the battle goes on.
  static std::optional<int> Winner() {
    return Model().started ? std::optional(Model().startValue) : std::nullopt;
  }
};

// One battle to judge. Empty conditions leave the usual rule, by which a side loses when all its
// units are down, and an empty winner means that the battle goes on.
struct VictoryCase {
  const char* name;
  const char* winCondition;
  const char* loseCondition;
  std::vector<int> fallen;
  std::optional<int> winner;
};

class VictoryTest : public BattleFlowTest, public testing::WithParamInterface<VictoryCase> {};

TEST_P(VictoryTest, IsJudgedWhenTheClockSteps) {
  // Far apart, so that nobody else falls in the one turn that is played.
  WaveRow& wave =
      Arrange({{kBram, {0, 0}}, {kTomas, {0, 1}}}, {{kImp, {7, 3}}, {kBrute, {7, 2}}, {kHexer, {7, 1}}});
  wave.winCondition = GetParam().winCondition;
  wave.loseCondition = GetParam().loseCondition;
  Enter();
  // All of them fall before the turn is played, so the judgement sees them together and their
  // order does not matter.
  for (const int characterId : GetParam().fallen) Fell(characterId);
  PlayTurn();
  EXPECT_EQ(Winner(), GetParam().winner);
}

// A condition starting with 3 names characters, joined by a star, who must all fall. One starting
// with 4 gives a number of fallen that must be reached and may be passed: with 4|2 one is too few,
// and with 4|1 two also win.
const VictoryCase kVictoryCases[] = {
    {"OneEnemyLeft", "", "", {kImp, kBrute}, std::nullopt},
    {"AllEnemiesDown", "", "", {kImp, kBrute, kHexer}, Side::Player},
    {"AllHeroesDown", "", "", {kBram, kTomas}, Side::Enemy},
    {"BothAtOnceIsADefeat", "", "", {kBram, kTomas, kImp, kBrute, kHexer}, Side::Enemy},
    {"TheNamedEnemy", "3|10100004", "", {kBrute}, Side::Player},
    {"OneOfTwoNamed", "3|10100004*10100003", "", {kBrute, kImp}, std::nullopt},
    {"TheNamedHero", "", "3|10000004", {kTomas}, Side::Enemy},
    {"TooFew", "4|2", "", {kImp}, std::nullopt},
    {"Enough", "4|2", "", {kImp, kHexer}, Side::Player},
    {"MoreThanEnoughAtOnce", "4|1", "", {kImp, kHexer}, Side::Player},
};
// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Conditions, VictoryTest, testing::ValuesIn(kVictoryCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(BattleFlowTest, TheLastTurnIsPlayedAndThenTheLimitDecides) {
  WaveRow& wave = Arrange({{kBram, {0, 0}}}, {{kBrute, {7, 3}}});
  // With a limit of 2 the second turn is still played in full; the outcome comes when the clock
  // reaches 3.
  wave.turnLimit = 2;
  wave.turnLimitOutcome = 1;
  Enter();
  PlayTurn();
  EXPECT_EQ(Winner(), std::nullopt);
  PlayTurn();
  EXPECT_EQ(Winner(), Side::Player);
  EXPECT_EQ(Model().clock, 3);
}

TEST_F(BattleFlowTest, AWinIsReportedAndClearsTheStage) {
  Arrange({{kBram, {1, 1}}}, {{kImp, {2, 1}}});
  Enter();
  Unit(kImp).SetHitPoints(1);
  PlayTurn();
  // The report comes some time after the deciding turn, so the test waits for it instead of
  // reading it at once.
  ASSERT_TRUE(RunUntil([] { return bool(GameBehaviour::GetUiState().battleSetup); }));

  const rules::BattleResult& report = *GameBehaviour::GetUiState().battleSetup->message.report;
  EXPECT_TRUE(report.won);
  EXPECT_EQ(report.totalTurns, 1);
  EXPECT_THAT(Battle().metConditions, ElementsAre(12000001, 12000002, 12000003));
  EXPECT_TRUE(PlayerDataCache::Instance()->IsStateOne(kFirstStage));
}

TEST_F(BattleFlowTest, SurvivorsKeepTheirWoundsAndABranchWaveComesBetweenTwoOthers) {
  const int first = Arrange({{kBram, {1, 1}}, {kWren, {0, 3}}}, {{kImp, {7, 0}}}).id;
  const int second = AddWave({{kHexer, {7, 0}}}).id;
  const int branch = AddWave({{kBrute, {7, 0}}}).id;
  Stage().mapListText = fmt::format("{}|{}", first, second);
  // The position 1.5 puts the branch after the first wave and before the second.
  Stage().branchPosition = 1.5f;
  Enter();
  // Choosing the branch here sends the battle to it before the second wave of the list.
  GameBehaviour::GetUiState().stageIndex = branch;
  Unit(kBram).SetHitPoints(7);
  // Moved off his starting cell on purpose: the next wave must put him back on (1, 1) but leave
  // his 7 hit points alone.
  Unit(kBram).SetPosition({2, 1}, false);
  Fell(kWren);
  Fell(kImp);
  PlayTurn();

  EXPECT_EQ(Battle().waveId, branch);
  EXPECT_EQ(Battle().GetWaveProgress(), 1.5f);
  EXPECT_EQ(Model().clock, 1);
  EXPECT_EQ(Unit(kBram).GetHitPoints(), 7);
  EXPECT_EQ(Unit(kBram).currentCell, Cell(1, 1));
  EXPECT_FALSE(Unit(kWren).IsActive());

  Fell(kBrute);
  PlayTurn();
  EXPECT_EQ(Battle().waveId, second);
  EXPECT_TRUE(Battle().IsLastWave());
}

TEST_F(BattleFlowTest, GivingUpWhileAnEnemyWalksEndsTheBattleOnce) {
  Arrange({{kBram, {0, 1}}}, {{kImp, {3, 1}}, {kHexer, {7, 1}}});
  Enter();
  const EventLog phases(EventName::GameplayClock);
  // The turn is ended by its event, so that the test can stop in the middle of the foes' phase:
  // one clock step has come and a walk has locked the input.
  GameRoot::DispatchEvent(EventName::EndTurnRequestedEvent);
  ASSERT_TRUE(RunUntil([&] { return phases.Count() == 1 && BattleController::IsInputLocked(); }));
  Battle().Forfeit();
  // Long enough for the Hexer to walk and for Bram to be hit, had the foes' phase gone on.
  RunSeconds(10);

  EXPECT_FALSE(GameBehaviour::GetUiState().battleSetup->message.report->won);
  EXPECT_EQ(Unit(kHexer).currentCell, Cell(7, 1));
  EXPECT_EQ(Unit(kBram).damageTaken, 0);
}

TEST_F(BattleFlowTest, AReportThatCannotBeSavedTakesThePlayerOffTheFieldWithTheMessage) {
  Arrange({{kBram, {0, 1}}}, {{kImp, {7, 1}}});
  Enter();
  const int battlesLeft = GameRoot::Instance().battleCounter;
  const EventLog messages(EventName::MessageBox);
  SetSaveFails(true);
  {
    // The scope also covers the seconds that follow, because the failed save is reported while
    // time runs.
    const ExpectedError complaint("disk is full");
    Battle().Forfeit();
    RunSeconds(10);
  }
  EXPECT_EQ(messages.Last().Get<int>(0), 80990000);
  EXPECT_EQ(GameRoot::Instance().battleCounter, battlesLeft + 1);
}

TEST_F(BattleFlowTest, FieldObjectsComeAtTheirClock) {
  // Each object is written as id, clock, column and row: the first trap comes at clock 1 on (0,
  // 3), the second at clock 2 on (1, 3).
  Arrange({{kBram, {0, 0}}}, {{kBrute, {7, 3}}}).objectsText = fmt::format("{0}*1*0*3|{0}*2*1*3", kTrap);
  Enter();
  EXPECT_TRUE(BattleController::GetCell({0, 3})->reservation);
  EXPECT_FALSE(BattleController::GetCell({1, 3})->reservation);
  PlayTurn();
  EXPECT_TRUE(BattleController::GetCell({1, 3})->reservation);
}

TEST_F(BattleFlowTest, CameraShotsMirrorWithTheUnitAndReturnHome) {
  Arrange({{kBram, {3, 1}}}, {{kImp, {7, 3}}});
  Enter();
  BattleSceneView& view = *GameRoot::Instance().GetUiRootHolder();
  const auto cameraPlace = [&] { return view.sceneCamera->GetTransform().LocalPosition(); };
  // The middle of column 3 is at x = -4.2 + 3 * 1.2.
  view.PlayCameraShot(Unit(kBram), 40);
  EXPECT_NEAR(cameraPlace().x, -0.6f + 1.6f, 0.01f);
  EXPECT_FLOAT_EQ(view.sceneCamera->FieldOfView(), view.baseFieldOfView - 5);
  Unit(kBram).SetFacing(false);
  // The same 1.6 to the side, now to the left because Bram faces the other way. The first shot was
  // in place at once, while this one needs time to get there.
  view.PlayCameraShot(Unit(kBram), 4);
  RunSeconds(0.6f);
  EXPECT_NEAR(cameraPlace().x, -0.6f - 1.6f, 0.01f);
  EXPECT_FLOAT_EQ(view.sceneCamera->FieldOfView(), view.baseFieldOfView - 2);
  EXPECT_FALSE(view.shotHiddenObject->ActiveSelf());

  view.ReturnCameraHome(0.5f);
  RunSeconds(0.6f);
  // The shake starts once the camera is home and must leave it exactly there, without a remainder.
  view.ShakeCamera();
  RunSeconds(0.4f);
  EXPECT_EQ(cameraPlace(), view.cameraHome);
  EXPECT_TRUE(view.shotHiddenObject->ActiveSelf());
}

}  // namespace
}  // namespace game
