/*
 * Follows a tween from launch to removal, through complete runs, loops, refused settings and
 * tables handed over directly. A launch registers a settings table and adds a component to the
 * object; the component finds its table by owner, prepares once frames run, and reports through
 * the callbacks named in the table. The tests therefore watch two counts, CountAll for registered
 * tables and Count for components on an object, which differ where a component goes but its table
 * stays. A frame lasts a quarter of a second.
 */
#include "tween/TweenTest.h"

#include <cmath>
#include <limits>

#include "base/Errors.h"
#include "engine/scene/Time.h"

namespace tween {
namespace {

using namespace TweenTexts;

class LifecycleTest : public TweenTest {};

TEST_F(LifecycleTest, ALinearValueTweenReportsEachFramesValueBetweenStartAndCompletion) {
  ArgumentTable table = ValueTable(0, 10, 1);
  TweenEngine::TweenValue(object, table);
  EXPECT_EQ(TweenEngine::CountAll(), 1);
  Frames(6);
  EXPECT_EQ(recorder.Trace(), "start 0 2.5 5 7.5 10 complete");
  EXPECT_EQ(TweenEngine::CountAll(), 0);
  EXPECT_EQ(TweenEngine::Count(object), 0);
}

TEST_F(LifecycleTest, ARestartLoopJumpsBackWaitsItsDelayAndBeginsAgainWithoutPreparingAgain) {
  ArgumentTable table = ValueTable(0, 10, 0.5f);
  table.Set(TextLoop, std::string("restart"));
  table.Set(TextDelay, 1.0f);
  TweenEngine::TweenValue(object, table);
  // The delay starts counting with the first frame, hence the extra frame on top of the 1 s.
  EXPECT_NEAR(SecondsUntilStarted(), 1 + kFrame, 1e-4);
  Frames(3);
  EXPECT_EQ(recorder.Trace(), "start 0 5 10 complete");
  const auto tween = object.GetComponent<TweenEngine>();
  ASSERT_TRUE(tween);
  EXPECT_EQ(tween->Arguments()->Get(TextOnUpdateParams).As<float>(), 0.0f);  // back at the start at once
  // A second preparation would read the new from value.
  tween->Arguments()->Set(TextFrom, 100.0f);
  recorder.trace.clear();
  EXPECT_NEAR(SecondsUntilStarted(), 1, 1e-4);
  Frames(3);
  // Still from 0, not 100: the second pass reuses what the first one prepared.
  EXPECT_EQ(recorder.Trace(), "start 0 5 10 complete");
}

TEST_F(LifecycleTest, BackAndForthAlternatesAndCompletesAfterEachPass) {
  ArgumentTable table = ValueTable(0, 10, 0.5f);
  table.Set(TextLoop, std::string("BACKANDFORTH"));
  TweenEngine::TweenValue(object, table);
  Frames(6);
  // Each completion delivers the exact end of its pass; without a delay the next pass begins in that frame.
  EXPECT_EQ(recorder.Trace(), "start 0 5 10 complete start 10 5 0 complete start");
}

TEST_F(LifecycleTest, NoDelayOrANegativeOneBeginsInTheFirstFrame) {
  for (const float delay : {0.0f, -2.0f}) {
    recorder.trace.clear();
    ArgumentTable table = ValueTable(0, 10, 1);
    table.Set(TextDelay, delay);
    TweenEngine::TweenValue(object, table);
    Frames(1);
    EXPECT_EQ(recorder.Trace(), "start 0") << delay;
    TweenEngine::StopAll();
    Frames(1);
  }
}

TEST_F(LifecycleTest, AZeroDurationCompletesAtTheEndValueOnItsFirstStep) {
  ArgumentTable table = ValueTable(0, 10, 0);
  TweenEngine::TweenValue(object, table);
  Frames(2);
  // The start value 0 is not reported: with no time to spread values over, the first step is
  // already the last.
  EXPECT_EQ(recorder.Trace(), "start 10 complete");
}

TEST_F(LifecycleTest, ASpeedReplacesTheDurationAndOneNotAboveZeroIsRefused) {
  ArgumentTable table = ValueTable(0, 10, 99);
  table.Set(TextSpeed, 20.0f);  // half a second
  TweenEngine::TweenValue(object, table);
  Frames(4);
  // These are the values of a run of 10 / 20 = 0.5 s; with the duration of 99 the second frame
  // would report about 0.025.
  EXPECT_EQ(recorder.Trace(), "start 0 5 10 complete");

  recorder.trace.clear();
  ExpectedError error("speed");
  table.Set(TextSpeed, 0.0f);
  TweenEngine::TweenValue(object, table);
  Frames(2);
  // The start callback comes before the speed is refused, so it is reported even though no value
  // follows.
  EXPECT_EQ(recorder.Trace(), "start");
  EXPECT_EQ(error.Count(), 1);
  EXPECT_EQ(TweenEngine::CountAll(), 0);
}

TEST_F(LifecycleTest, EaseAndLoopNamesThatMatchNothingWarnAndTakeTheDefaults) {
  ArgumentTable table = ValueTable(0, 1024, 1);
  table.Set(TextEase, std::string("wobbly"));
  table.Set(TextLoop, std::string("forever"));
  TweenEngine::TweenValue(object, table);
  Frames(2);
  // Exponential out at a quarter: 1024 (1 - 2^-2.5).
  EXPECT_EQ(recorder.trace.at(2), fmt::format("{}", Ease::EaseExpoOut(0, 1024, 0.25f)));
  // With an unknown loop name the tween runs once: a looping one would still be registered after
  // this.
  Frames(4);
  EXPECT_EQ(recorder.trace.back(), "complete");
  EXPECT_EQ(TweenEngine::CountAll(), 0);
}

TEST_F(LifecycleTest, AnEaseOutsideTheCurvesLogsOneErrorAndEndsTheTween) {
  ExpectedError error("no curve");
  ArgumentTable table = ValueTable(0, 10, 1);
  // Set as an EaseKind and not as a text, so no name lookup can fall back to a default; the tween
  // starts and fails only when it needs a curve.
  table.Set(TextEase, static_cast<EaseKind>(40));
  TweenEngine::TweenValue(object, table);
  Frames(3);
  EXPECT_EQ(recorder.Trace(), "start");
  EXPECT_EQ(error.Count(), 1);
  EXPECT_EQ(TweenEngine::CountAll(), 0);
  EXPECT_EQ(TweenEngine::Count(object), 0);
}

TEST_F(LifecycleTest, SettingsOfTheWrongTypeOrAnEndlessDurationLaunchNothing) {
  ArgumentTable wrongDelay = ValueTable(0, 10, 1);
  wrongDelay.Set(TextDelay, std::string("soon"));
  // The delay's type is checked in the launch, so the caller gets an exception and nothing is
  // registered.
  EXPECT_THROW(TweenEngine::TweenValue(object, wrongDelay), base::CastError);
  for (const float duration : {std::numeric_limits<float>::infinity(), std::nanf("")}) {
    ArgumentTable endless = ValueTable(0, 10, duration);
    EXPECT_THROW(TweenEngine::TweenValue(object, endless), base::ArgumentError);
    EXPECT_THROW(TweenEngine::TweenPositionTo(object, {1, 0, 0}, duration), base::ArgumentError);
  }
  EXPECT_EQ(TweenEngine::CountAll(), 0);
  EXPECT_EQ(TweenEngine::Count(object), 0);
}

TEST_F(LifecycleTest, AKindSettingOfTheWrongTypeLogsOnceAndEndsTheTween) {
  ExpectedError error("cannot run");
  ArgumentTable table = ValueTable(0, 10, 1);
  TweenEngine::TweenValue(object, table);
  // Changed after the launch, in the tween's own table, so the wrong type turns up only once
  // frames run, where it is logged instead of thrown.
  object.GetComponent<TweenEngine>()->Arguments()->Set(TextTo, std::string("ten"));
  Frames(2);
  EXPECT_EQ(error.Count(), 1);
  EXPECT_EQ(TweenEngine::CountAll(), 0);
  EXPECT_EQ(TweenEngine::Count(object), 0);
}

TEST_F(LifecycleTest, ACallbackThatIsNoTextRemovesTheTweenButLeavesItsTable) {
  ExpectedError error("must name a method");
  ArgumentTable table = ValueTable(0, 10, 1);
  table.Set(TextOnStart, 3.0f);
  TweenEngine::TweenValue(object, table);
  Frames(2);
  EXPECT_EQ(error.Count(), 1);
  EXPECT_EQ(recorder.Trace(), "");
  EXPECT_EQ(TweenEngine::Count(object), 0);
  // The component is gone but its table is still registered until StopAll clears it.
  EXPECT_EQ(TweenEngine::CountAll(), 1);
  TweenEngine::StopAll();
  EXPECT_EQ(TweenEngine::CountAll(), 0);
}

TEST_F(LifecycleTest, AComponentWithoutATableOfItsOwnLogsAndRemovesItself) {
  ExpectedError error("finds no settings");
  // Added without a launch, so the registry holds no table for this object.
  object.AddComponent<TweenEngine>();
  Frames(1);
  EXPECT_EQ(error.Count(), 1);
  EXPECT_EQ(TweenEngine::Count(object), 0);
}

// A float tween from 0 to `to` reporting to the recorder, as a launch takes it without normalising: five
// settings.
TablePtr LaunchableFloatTable(float to) {
  const auto table = std::make_shared<ArgumentTable>();
  table->Set(TextKind, std::string("value"));
  table->Set(TextMethod, std::string("float"));
  table->Set(TextFrom, 0.0f);
  table->Set(TextTo, to);
  table->Set(TextOnUpdate, std::string("Updated"));
  return table;
}

// A launch adds an id and an owner to the table it is given. Seven, eight or nine settings of the caller's
// make the table outgrow the room that it keeps in place with the owner, with the id, or before the launch.
TEST_F(LifecycleTest, ATweenWakesWithItsOwnSettingsHoweverFullItsTable) {
  // The helper's five settings and the two below make 7; fillers of 0, 1 and 2 give 7, 8 and 9
  // before the launch adds its own two.
  for (int fillers = 0; fillers <= 2; ++fillers) {
    SCOPED_TRACE(fillers);
    // A fresh object per pass keeps the earlier tween, still running after two frames, out of
    // GetComponent.
    engine::GameObject& target = Spawn<CallbackRecorder>("Filled").GetGameObject();
    const TablePtr table = LaunchableFloatTable(8);
    table->Set(TextDuration, 2.0f);
    table->Set(TextEase, EaseKind::Linear);
    for (int i = 0; i < fillers; ++i) table->Set(fmt::format("filler{}", i), i);
    TweenEngine::Launch(target, table);
    const base::Ref<TweenEngine> tween = target.GetComponent<TweenEngine>();
    ASSERT_TRUE(tween);
    // Pointers are compared: the tween keeps the very table it was launched with, so the id and
    // owner added by the launch can be read from either side.
    EXPECT_EQ(tween->Arguments(), table);
    EXPECT_EQ(tween->KindName(), "value");
    EXPECT_EQ(tween->MethodName(), "float");
    EXPECT_EQ(tween->Duration(), 2.0f);
    EXPECT_EQ(tween->TweenId(), table->Get(TextId).As<std::string>());
    EXPECT_EQ(tween->TweenId().size(), 36u);
    EXPECT_EQ(table->Get(TextTarget).AsHandle(), target.GetHandle());
    auto& reports = target.GetComponent<CallbackRecorder>()->trace;
    Frames(2);
    // Each frame a quarter of a second: the first step begins, the second is an eighth of the way along.
    EXPECT_EQ(fmt::format("{}", fmt::join(reports, " ")), "0 1");
  }
}

// The tween added to the object looks for a table whose owner is that object; one naming another owner is
// registered for that owner, not for the object that it was launched on.
TEST_F(LifecycleTest, ATableNamingAnotherOwnerLeavesTheLaunchedTweenWithoutSettings) {
  ExpectedError error("finds no settings");
  engine::GameObject& other = Spawn<CallbackRecorder>("Other").GetGameObject();
  const TablePtr table = LaunchableFloatTable(1);
  // Set before the launch, which keeps an owner already named and does not replace it.
  table->Set(TextTarget, base::Ref<engine::GameObject>(other));
  TweenEngine::Launch(object, table);
  Frames(1);
  EXPECT_EQ(error.Count(), 1);
  EXPECT_EQ(TweenEngine::Count(object), 0);
  EXPECT_EQ(TweenEngine::CountAll(), 1);
}

TEST_F(LifecycleTest, AChildTweenRaisesNoCallbacks) {
  ArgumentTable table = ValueTable(0, 10, 0.5f);
  table.Set(TextChildTween, true);
  TweenEngine::TweenValue(object, table);
  Frames(4);
  // The recorder gets nothing although the table names its callbacks; the tween still runs to its
  // end and is removed.
  EXPECT_EQ(recorder.Trace(), "");
  EXPECT_EQ(TweenEngine::CountAll(), 0);
}

TEST_F(LifecycleTest, ValueTweensReportVectorsColoursAndRectsToo) {
  struct Case {
    base::Value from, to, expected;
  };
  // Each expected value is the midpoint, due in the second frame at 0.25 s of 0.5 s. No ease is
  // set, so this also shows that progress is linear when the setting is absent.
  const std::vector<Case> cases{
      {engine::Vector2(0, 0), engine::Vector2(4, 8), engine::Vector2(2, 4)},
      {engine::Vector3(0, 0, 0), engine::Vector3(4, 8, -2), engine::Vector3(2, 4, -1)},
      {engine::Color(0, 0, 0, 0), engine::Color(1, 0.5f, 0, 1), engine::Color(0.5f, 0.25f, 0, 0.5f)},
      {engine::Rect(0, 0, 2, 2), engine::Rect(2, 4, 6, 8), engine::Rect(1, 2, 4, 5)},
  };
  for (const Case& c : cases) {
    ArgumentTable table;
    table.Set(TextFrom, c.from);
    table.Set(TextTo, c.to);
    table.Set(TextDuration, 0.5f);
    table.Set(TextOnUpdate, std::string("Nobody"));
    TweenEngine::TweenValue(object, table);
    Frames(2);
    const auto tween = object.GetComponent<TweenEngine>();
    ASSERT_TRUE(tween);
    // The current value is kept in the table under this key, so it can be read there without going
    // through the recorder.
    EXPECT_EQ(tween->Arguments()->Get(TextOnUpdateParams), c.expected) << c.expected.ToString();
    // Lets the tween finish, so the next case finds only its own component.
    Frames(2);
    EXPECT_EQ(TweenEngine::CountAll(), 0);
  }
}

}  // namespace
}  // namespace tween
