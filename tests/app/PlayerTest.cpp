/*
 * Plays short scripts through the script driver, and whole runs of the player without a window,
 * then checks the reported reason, the exit code and the files left behind. Each test has its own
 * folders for scripts and for data. The data folder outlives a single play, so a test can play
 * once to create preferences and a save, damage them, and play again on the same folder. Only one
 * user at a time may hold that folder, which is why drivers and players are gone before the next
 * play starts.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "app/Player.h"
#include "app/ScriptDriver.h"
#include "base/Files.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/ContentTest.h"
#include "support/ExpectedError.h"
#include "support/TempFolder.h"
#include "support/UnwritableFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::ThrowsMessage;

// 3600 frames, a minute at sixty frames a second.
constexpr int kMinuteOfFrames = 60 * 60;
// Ends with a newline, so that further commands can be appended to it directly.
constexpr char kToHub[] =
    "wait panel TitlePanel\nsend MarkSeen 56000001\nclick TitlePanel/StartButton\nwait panel HubPanel\n";

class ThePlayer : public testing::Test {
 protected:
  /// Plays the lines in the driver's test scene, and answers why that failed; empty when it did not.
  std::string FailureOf(const std::string& lines) {
    // A driver made here is destroyed on return, which frees the data folder for the next call.
    ScriptDriver driver(options);
    return FailureOf(driver, lines);
  }
  std::string FailureOf(ScriptDriver& driver, const std::string& lines) {
    return FailureOfGame(driver, "scene DriverScene\n" + lines);
  }
  /// The same, from the game's own first scene.
  std::string FailureOfGame(ScriptDriver& driver, const std::string& lines) {
    // Reading the script is inside the try as well, so mistakes in its text are answered in the
    // same way as commands that fail. Exceptions that are not an Error pass through and fail the
    // test.
    try {
      driver.Run(ReadScript(scripts.Write("a.play", lines)));
      return {};
    } catch (const Error& failure) {
      return failure.what();
    }
  }
  std::string FailureOfGame(const std::string& lines) {
    ScriptDriver driver(options);
    return FailureOfGame(driver, lines);
  }

  /// Runs the player until it quits, as a person does but without a window, and answers its exit code; none
  /// when it is still running after a minute of frames.
  std::optional<int> ExitCodeOfAPlay() {
    Player player(options);
    for (int frame = 0; player.IsRunning(); ++frame) {
      // Without this limit a game that never quits would hang the test; an empty answer compares
      // unequal to any exit code.
      if (frame == kMinuteOfFrames) return std::nullopt;
      player.RunFrame();
    }
    return player.ExitCode();
  }

  fs::path File(const fs::path& name) const { return data.Path() / name; }

  TempFolder scripts;
  // Must be declared before the options, whose initializer reads its path.
  TempFolder data;
  Options options{
      .contentFolder = BuiltContentFolder(), .dataFolder = data.Path(), .headless = true, .script = "a.play"};
};

TEST_F(ThePlayer, AScriptFailsWithItsPlaceAndTheReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"click Screen/Under", "a.play:2: Screen/Under is covered by Screen/Lid"},
      {"click Beyond", "a.play:2: Beyond is off the screen"},
      {"\n# A comment.\nclick Free[1]", "a.play:4: Free[1] is not there, in scene \"DriverScene\""},
      {"expect text Free 50", "a.play:2: Free shows \"150\", not \"50\""},
      {"expect error Boom", "a.play:2: no error line contained \"Boom\""},
      {"frames many", "a.play:2: expected frames COUNT"},
      {"click Beyond\njump", "a.play:3: there is no command \"jump\""},
      {"type \"open", "a.play:2: a quote is not closed"},
      {"include a.play", "a.play:2: scripts include each other in a circle"},
      {"click gui Go", "a.play:2: no button \"Go\" is drawn, in scene \"DriverScene\""},
      {"expect log Nothing", "a.play:2: no line logged since contained \"Nothing\""},
  };
  for (const auto& [lines, failure] : cases) EXPECT_THAT(FailureOf(lines), HasSubstr(failure));
  // A restart leaves the driver's scene, so the script opens it again before it lets the monkey
  // loose.
  EXPECT_EQ(FailureOf("click Free/Caption\nexpect text Free 150\nrestart\nscene DriverScene\nmonkey 20"), "");
}

// The twenty steps at the end of the test above pass in this same scene; the longer run is what
// brings the trap to light.
TEST_F(ThePlayer, TheMonkeyFailsOnAScreenThatCannotBeLeft) {
  // Nothing in the driver's scene opens anything, and Escape does nothing there either.
  EXPECT_THAT(FailureOf("monkey 1000"),
              HasSubstr("a.play:2: there is no way out of scene \"DriverScene\", with no panel open: neither "
                        "Escape nor a click on any of Free leads elsewhere"));
}

TEST_F(ThePlayer, TheMonkeyPressesWorldButtonsAndImmediateModeButtons) {
  // The world button leads on to the driver's scene, which the monkey cannot leave.
  EXPECT_THAT(FailureOf("scene MonkeyWorldButton\nmonkey 1000"),
              HasSubstr("there is no way out of scene \"DriverScene\""));
  EXPECT_THAT(FailureOf("scene MonkeyGuiButtons\nmonkey 1000"), HasSubstr("gui \"Clear\" leads elsewhere"));
}

TEST_F(ThePlayer, TheMonkeyToldToPlayHereTakesWhereItBeganForNoTrap) {
  // Without the word here, both scenes fail in the tests above.
  EXPECT_EQ(FailureOf("monkey 1000 here"), "");
  EXPECT_EQ(FailureOf("scene MonkeyGuiButtons\nmonkey 1000 here"), "");
  // A screen that it goes on to, and cannot leave, is still a trap.
  EXPECT_THAT(FailureOf("scene MonkeyWorldButton\nmonkey 1000 here"),
              HasSubstr("there is no way out of scene \"DriverScene\""));
}

TEST_F(ThePlayer, AnErrorLineFailsAScriptUnlessItWasAnnounced) {
  const ExpectedError error("Nowhere");
  EXPECT_THAT(FailureOf("scene Nowhere"), HasSubstr("a.play:2: the game logged an error"));
  // The announcement has to come before the command that logs the error; otherwise the script
  // stops at that command, as in the line above.
  EXPECT_EQ(FailureOf("expect error Nowhere\nscene Nowhere"), "");
}

TEST_F(ThePlayer, ALoggedLineIsExpectedOnce) {
  const ExpectedError error("Nowhere");
  const std::string logs = "expect error Nowhere\nscene Nowhere\nexpect log Nowhere\n";
  EXPECT_EQ(FailureOf(logs), "");
  EXPECT_THAT(FailureOf(logs + "expect log Nowhere"), HasSubstr("a.play:5: no line logged since"));
}

TEST_F(ThePlayer, ALoggedLineIsForgottenOnceEnoughLaterOnesFollow) {
  ScriptDriver driver(options);
  Log::Info("An early line");
  // The driver already exists when the early line is logged, and exactly as many later lines as it
  // keeps are enough to push that line out.
  for (size_t line = 0; line < ScriptDriver::kLoggedLinesKept; ++line) Log::Info("A later line, {}", line);
  EXPECT_THAT(FailureOf(driver, "expect log \"An early line\""),
              HasSubstr("a.play:2: no line logged since contained \"An early line\""));
}

TEST_F(ThePlayer, ASecondOneOnTheSameDataFolderIsRefused) {
  {
    // Holds the folder until the end of the block; the same empty play that is refused inside it
    // succeeds afterwards.
    const DataFolder first(data.Path());
    EXPECT_THAT(FailureOf(""), HasSubstr("already running on this data folder"));
  }
  EXPECT_EQ(FailureOf(""), "");
}

TEST_F(ThePlayer, ClearsAwayTheHalfWrittenFilesOfOneThatWasKilled) {
  // The number before .tmp marks a draft of an unfinished write. It lies several folders deep, so
  // the cleaning at the start has to go through subfolders too.
  const auto draft = data.Write("StreamingAssets/Bundles/Desktop/items-frames.32241.tmp", "half");
  EXPECT_EQ(FailureOf(""), "");
  EXPECT_FALSE(std::filesystem::exists(draft));
}

TEST_F(ThePlayer, ADamagedClientIdIsSetAsideAndTheNextStartsReachTheHub) {
  // The first play creates the preferences, so that there is something to damage.
  ASSERT_EQ(FailureOfGame(kToHub), "");
  // Well-formed JSON, but with a number as the id, so the damage shows only when the value is
  // read.
  const std::string damaged = R"({"ClientId": 5})";
  data.Write(engine::PlayerPrefs::kFileName, damaged);
  const ExpectedError reported("The preferences are damaged");
  // The script announces the error, reaches the hub with fresh preferences, then restarts and
  // reaches it once more with what the first start saved.
  EXPECT_EQ(FailureOfGame("expect error \"The preferences are damaged\"\n" + std::string(kToHub) +
                          "restart\n" + kToHub),
            "");
  EXPECT_EQ(ReadFile(File("preferences.json.damaged1")), damaged);
}

TEST_F(ThePlayer, ASaveThatCannotBeUsedEndsTheGameWithTheReasonAndStaysAsItIs) {
  // The first is not a database at all. SQLite would take an empty file for a new, empty database,
  // so the second can only be noticed by comparing it with the preferences, which already name a
  // player.
  const std::pair<std::string, std::string> harms[] = {
      {std::string(3000, '\xEE'), "file is not a database"},
      {"", "it is empty, though the preferences name a player"},
  };
  // Creates the save and the preferences that name its player; without them an empty save would
  // not contradict anything.
  ASSERT_EQ(FailureOfGame(kToHub), "");
  const fs::path save = File("StreamingAssets/player.db");
  const std::string preferences = ReadFile(File(engine::PlayerPrefs::kFileName));
  for (const auto& [bytes, reason] : harms) {
    WriteFile(save, bytes);
    {
      const ExpectedError refused("The game cannot start: The database " + save.string());
      EXPECT_EQ(ExitCodeOfAPlay(), EXIT_FAILURE);
    }
    // The log is read only after the player is gone, and it must hold the reason along with the
    // path.
    EXPECT_THAT(ReadFile(File("player.log")), HasSubstr("error: The game cannot start: The database " +
                                                        save.string() + " cannot be used: " + reason));
    // Neither file may be replaced by a fresh one, or the player's progress would be lost.
    // Comparing inside EXPECT_TRUE keeps a failure from printing the 3000 bytes.
    EXPECT_TRUE(ReadFile(save) == bytes);
    EXPECT_EQ(ReadFile(File(engine::PlayerPrefs::kFileName)), preferences);
  }
}

TEST_F(ThePlayer, DamagedPreferencesThatCannotBeSetAsideEndTheGameWithTheReason) {
  ASSERT_EQ(FailureOfGame(kToHub), "");
  const fs::path preferences = data.Write(engine::PlayerPrefs::kFileName, R"({"ClientId": )");
  // The lock and the log were created by the first play and must stay writable, or the start would
  // fail on them before it reached the preferences, and the reason could not be logged. This has
  // to happen before the folder itself is closed to writing.
  for (const char* file : {"player.lock", "player.log"}) UnwritableFolder::MakeWritable(File(file));
  {
    const UnwritableFolder unwritable(data.Path());
    const ExpectedError refused("The game cannot start: The preferences are damaged");
    EXPECT_EQ(ExitCodeOfAPlay(), EXIT_FAILURE);
  }
  EXPECT_THAT(ReadFile(File("player.log")), HasSubstr("and they cannot be set aside to start afresh"));
  // The damaged text is still in its place, since a failed attempt to set it aside must not lose
  // it.
  EXPECT_EQ(ReadFile(preferences), R"({"ClientId": )");
  EXPECT_FALSE(fs::exists(File("preferences.json.damaged1")));
}

TEST_F(ThePlayer, ADataFolderThatCannotBeWrittenIsNamed) {
  // Unlike in the test above, no earlier play has left a lock or a log here, so the constructor
  // itself already throws.
  const UnwritableFolder unwritable(data.Path());
  EXPECT_THAT(
      [&] { Player player(options); },
      ThrowsMessage<IoError>(HasSubstr("its data folder " + data.Path().string() + " cannot be written")));
}

TEST_F(ThePlayer, ABadOptionIsNamed) {
  // The message names the option at fault. In the last case that is the absent one: running
  // without a window requires a script.
  const std::pair<std::vector<const char*>, std::string> cases[] = {
      {{"tactics", "--seed", "soon"}, "--seed"},
      {{"tactics", "--now", "soon"}, "--now"},
      {{"tactics", "--fast"}, "--fast"},
      {{"tactics", "--headless"}, "--script"},
  };
  for (const auto& given : cases) {
    EXPECT_THAT([&] { ParseOptions(static_cast<int>(given.first.size()), given.first.data()); },
                ThrowsMessage<ArgumentError>(HasSubstr(given.second)));
  }
}

}  // namespace
}  // namespace app
