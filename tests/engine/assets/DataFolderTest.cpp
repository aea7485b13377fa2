/*
 * Checks what the engine keeps in the player's data folder, namely preferences and achievements,
 * and with them the log listeners and the mapping of locales to languages. Restart ends the
 * running world and starts another on the same folder, so whatever is read after it has been
 * through the disk. Preferences are read at their first use, not at the start, which is why a test
 * can put a damaged file in place and then meet it with an ordinary call.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/Files.h"
#include "engine/application/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/storefront/Storefront.h"
#include "support/UnwritableFolder.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using Preferences = WorldTest;
using Achievements = WorldTest;
using Applications = WorldTest;

// Writes a preference while the world is being torn down, after the test's own last call.
struct SavesOnItsWayOut : Behaviour {
  void OnDestroy() override { PlayerPrefs::SetString("last words", "さようなら"); }
};

TEST_F(Preferences, SurviveAQuitWithoutASaveAndKeepTheirTypes) {
  PlayerPrefs::SetInt("level", 7);
  // A whole number on purpose: stored without a mark of its type, it could come back as an
  // integer.
  PlayerPrefs::SetFloat("volume", 1);
  // JSON has no number for infinity, so this value needs a form of its own in the file.
  PlayerPrefs::SetFloat("best", std::numeric_limits<float>::infinity());
  PlayerPrefs::SetInt("dropped", 1);
  PlayerPrefs::Save();
  // The saved file still holds this key, so it disappears only if quitting writes the preferences
  // again.
  PlayerPrefs::DeleteKey("dropped");
  // Its value survives only if the preferences are written after the objects have been destroyed.
  Spawn<SavesOnItsWayOut>();
  Restart();

  EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 1);
  // Asking with the wrong type gives the fallback and does not convert the 1.
  EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1);
  EXPECT_TRUE(std::isinf(PlayerPrefs::GetFloat("best")));
  EXPECT_EQ(PlayerPrefs::GetString("last words"), "さようなら");
  EXPECT_FALSE(PlayerPrefs::HasKey("dropped"));
}

TEST_F(Preferences, EveryDamagedFileIsReportedAndKept) {
  const ExpectedError reported("The preferences are damaged");
  // The first text breaks off inside a string. The second is valid JSON, but a list is no value
  // that a preference can have.
  for (const char* damaged : {R"({"clientId": "ab)", R"({"clientId": [1]})"}) {
    dataFolder.Write(PlayerPrefs::kFileName, damaged);
    // This first use loads the file, finds the damage and moves the file aside before the new
    // value is set.
    PlayerPrefs::SetString("clientId", "new");
    // One message a round: those of the round before have been taken away by the earlier call.
    EXPECT_THAT(Application::TakeMessagesForPlayer(),
                testing::ElementsAre(testing::HasSubstr("mend it and put it back")))
        << damaged;
    Restart();
  }
  EXPECT_EQ(reported.Count(), 2);
  // The numbers count up, so the second damaged file does not overwrite the first.
  EXPECT_EQ(ReadFile(dataFolder.Path() / "preferences.json.damaged1"), R"({"clientId": "ab)");
  EXPECT_EQ(ReadFile(dataFolder.Path() / "preferences.json.damaged2"), R"({"clientId": [1]})");
}

TEST_F(Preferences, ADamagedFileThatCannotBeSetAsideStopsTheStartAndStaysAsItIs) {
  const auto file = dataFolder.Write(PlayerPrefs::kFileName, R"({"ClientId": "ab)");
  {
    // The folder is unwritable only within this block; the checks after it look at what is left on
    // disk.
    const UnwritableFolder unwritable(dataFolder.Path());
    Restart();
    EXPECT_THAT([] { PlayerPrefs::Load(); },
                testing::ThrowsMessage<IoError>(testing::AllOf(testing::HasSubstr("cannot be set aside"),
                                                               testing::HasSubstr(file.string()))));
    // A later read throws as well, instead of answering with a fallback as though nothing were
    // stored.
    EXPECT_THAT([] { PlayerPrefs::GetString("ClientId"); }, testing::Throws<IoError>());
    // Ends the world while the folder still cannot be written, so that the quit is also covered by
    // the check that the file is unchanged.
    world.reset();
  }
  EXPECT_EQ(ReadFile(file), R"({"ClientId": "ab)");
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "preferences.json.damaged1"));
}

TEST_F(Preferences, AValueThatTheGameCannotUseSetsTheFileAsideAsDamaged) {
  const std::string stored = R"({"ClientId": 5, "level": 7})";
  dataFolder.Write(PlayerPrefs::kFileName, stored);
  Restart();
  // Saved over before the game looks at the value.
  PlayerPrefs::SetInt("volume", 1);
  // The file on disk now has the volume in it as well and is no longer the text that was loaded.
  PlayerPrefs::Save();
  const ExpectedError reported("The preferences are damaged (the id is a number)");
  PlayerPrefs::SetAsideAsDamaged("the id is a number");
  // All values are dropped, not just the one that could not be used.
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
  // The text set aside is the one first loaded, without the volume, so the player gets back what
  // was there before this run.
  EXPECT_EQ(ReadFile(dataFolder.Path() / "preferences.json.damaged1"), stored);
  EXPECT_THAT(Application::TakeMessagesForPlayer(),
              testing::ElementsAre(testing::HasSubstr("the id is a number")));
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("ClientId"));
  EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
}

TEST_F(Achievements, AreKeptOnceTheClientIsUp) {
  EXPECT_FALSE(Storefront::SetAchievement("60000001"));
  // Before the client is up the answer is "not known", which differs from the false given below
  // for an achievement that is known not to be set.
  EXPECT_EQ(Storefront::GetAchievement("60000001"), std::nullopt);
  ASSERT_TRUE(Storefront::Initialise());
  EXPECT_TRUE(Storefront::SetAchievement("60000002"));

  Restart();
  ASSERT_TRUE(Storefront::Initialise());
  // The attempt made before the client was up was refused and has not been kept for later.
  EXPECT_EQ(Storefront::GetAchievement("60000001"), false);
  EXPECT_EQ(Storefront::GetAchievement("60000002"), true);
}

TEST_F(Achievements, ADamagedFileSwitchesThemOffAndStays) {
  const auto file = dataFolder.Write(Storefront::kAchievementsFile, "[\"6");
  // Unlike damaged preferences, this file is not moved aside: the feature stays off and the file
  // stays in place.
  EXPECT_FALSE(Storefront::Initialise());
  EXPECT_FALSE(Storefront::SetAchievement("60000001"));
  EXPECT_EQ(ReadFile(file), "[\"6");
}

TEST_F(Applications, ListenersHearWhatTheMainLoggerLetsThrough) {
  using Heard = std::vector<std::pair<std::string, LogType>>;
  Application::LogMessageReceived() += [](const std::string& message, const std::string&, LogType type) {
    WorldState<Heard>().emplace_back(message, type);
    // Logging from inside a listener must not call the listeners again, or this one would never
    // return. No echo appears in the expected list.
    Log::Info("an echo");
  };
  Debug::Log("one");
  Debug::MainLogger().filterLogType = LogType::Warning;
  Debug::Log("dropped");
  // The object given as context is named in brackets after the message.
  Debug::LogWarning("two", GameObject::Create("Door"));
  Debug::MainLogger().logEnabled = false;
  Debug::LogError("dropped");
  // This does not go through the main logger, so it is heard although that logger is switched off.
  Log::Warning("three");
  EXPECT_EQ(WorldState<Heard>(),
            (Heard{{"one", LogType::Log}, {"two (Door)", LogType::Warning}, {"three", LogType::Warning}}));
}

TEST_F(Applications, LocalesMapToLanguages) {
  using enum SystemLanguage;
  // The region decides between the two Chinese scripts and the encoding after the dot is ignored.
  // The language part must match whole: "kok" begins with "ko" but is not Korean.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"zh_CN.UTF-8", ChineseSimplified},
      {"zh_HK", ChineseTraditional},
      {"zh", Chinese},
      {"ko_KR.UTF-8", Korean},
      {"kok_IN", Unknown},
      {"", Unknown},
  };
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace engine
