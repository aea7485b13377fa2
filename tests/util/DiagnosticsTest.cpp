/*
 * Checks the diagnostic helpers by what they leave behind: console entries, warnings, captured
 * standard output and image files. An error that a step is meant to log is announced first by an
 * ExpectedError object, which has to be alive when the logging call runs. Frames and time pass
 * just when a test runs them.
 */
#include "base/Files.h"
#include "engine/render/Bitmap.h"
#include "util/UtilTest.h"
#include "util/diagnostics/AppUtil.h"
#include "util/diagnostics/AssertUtil.h"
#include "util/diagnostics/LogConsole.h"
#include "util/diagnostics/Logger.h"
#include "util/diagnostics/MemoryUtil.h"

namespace util {
namespace {

using DiagnosticsTest = UtilTest;

TEST_F(DiagnosticsTest, TheConsolesSelectionFollowsItsEntry) {
  LogConsole& console = Spawn<LogConsole>();
  Log::Info("unheard");
  EXPECT_THAT(console.Entries(), IsEmpty());
  console.SetEnabled(true);
  console.maxEntries = 2;
  Log::Info("first");
  Log::Warning("second");
  // With room for two entries, index 1 is "second". Adding "third" pushes out "first", so the
  // selection must move to 0. Adding "fourth" pushes out the selected entry itself, which leaves
  // -1 for no selection.
  console.selectedIndex = 1;
  Log::Info("third");
  EXPECT_EQ(At(console.Entries(), console.selectedIndex).message, "second");
  Log::Info("fourth");
  EXPECT_EQ(console.selectedIndex, -1);
}

TEST_F(DiagnosticsTest, TheFrameRateSurvivesAPause) {
  const FpsCounter& counter = Spawn<FpsCounter>();
  Time::SetTimeScale(0);
  RunFrames(5);
  Time::SetTimeScale(1);
  RunFrames(35);
  EXPECT_NEAR(counter.Fps(), 60, 0.01f);
}

TEST_F(DiagnosticsTest, AFailedCheckCarriesItsCauseIntoTheLog) {
  AssertUtil::CheckB(true);
  EXPECT_THAT([] { AssertUtil::CheckB(false, "why"); }, testing::ThrowsMessage<CheckBException>("why"));
  {
    const ExpectedError cause("the cause");
    // The check throws with a cause attached, and Guarded logs it instead of letting it leave the
    // test. The log must carry the inner text "the cause", not just "outer".
    Logger::Guarded([] { AssertUtil::CheckA(false, "outer", std::make_exception_ptr(Error("the cause"))); });
  }
  AssertUtil::SetSilent(true);
  AssertUtil::CheckD(false);

  const ExpectedError named("Error: lost Hero");
  Logger::Error("lost ", &Node("Hero"));
  EngineLogSink().Write("no such level", nullptr, static_cast<LogLevel>(4));
}

TEST_F(DiagnosticsTest, AConsoleLineTellsTheTimeAndTheUptime) {
  testing::internal::CaptureStdout();
  ConsoleLogSink().Write("hello ", &Node("Hero"), LogLevel::Warning);
  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              testing::MatchesRegex(R"(\[[0-9/]{10} [0-9:]{8} \| 0\.00:[0-9:]{5}\.[0-9]{4}\] hello Hero.)"));
}

TEST_F(DiagnosticsTest, AChildThatFillsItsErrorPipeDoesNotHang) {
  const ExpectedError errors("two words in /bin");
  ProcessRunner::Run(
      "/bin/sh", R"(-c "yes | head -c 300000 >&2; echo $1 in ${0%/*} >&2; echo done" /bin/sh "two words")");
  EXPECT_THROW(ProcessRunner::Run(dataFolder.Path() / "missing"), IoError);
}

TEST_F(DiagnosticsTest, ScreenRegionsAndViewports) {
  ScreenUtil::CaptureRegionToPng(dataFolder.Path() / "corner", 10, 20, 30, 40);
  const Bitmap corner = Bitmap::Decode(ReadFile(dataFolder.Path() / "corner.png"));
  EXPECT_EQ(std::pair(corner.width, corner.height), std::pair(30, 40));
  EXPECT_THROW(ScreenUtil::CaptureRegionToPng(dataFolder.Path() / "outside", 1330, 0, 5, 5), ArgumentError);
  EXPECT_EQ(ScreenUtil::SplitViewport(1, 2), Rect(0.5f, 0.5f, 0.5f, 0.5f));
  // The expected values fit two columns of half-size cells: index 4 is column 0, row 2, and y =
  // 0.5 - 2 * 0.5 = -0.5.
  EXPECT_EQ(ScreenUtil::SplitViewport(4, 6), Rect(0, -0.5f, 0.5f, 0.5f));
  EXPECT_THROW(ScreenUtil::SplitViewport(2, 2), ArgumentError);
}

TEST_F(DiagnosticsTest, ReleasingMemoryReachesTheCaches) {
  int releases = 0;
  MemoryUtil::Releasing() += {owner, [&] { ++releases; }};
  MemoryUtil::ReleaseUnused();
  EXPECT_EQ(releases, 1);
  MemoryUtil::LogMemoryReport();
  EXPECT_THAT(warnings, testing::AllOf(testing::SizeIs(8), testing::Each(testing::EndsWith(" MB"))));
}

}  // namespace
}  // namespace util
