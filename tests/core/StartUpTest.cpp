/*
 * Starts the game from its first scene against files on disk and checks what it reaches, reports
 * and leaves behind. The first tests cover a normal launch, late callers of Init, restarts in
 * another language and the stored language. The rest damage the preferences, the save or a shipped
 * file between two runs, then start again and expect either a recovery or a quit with the cause
 * named. The player's save has to come through each of the BadFiles runs unchanged.
 */
#include "base/Files.h"
#include "core/AssetPath.h"
#include "core/SceneName.h"
#include "core/UiState.h"
#include "core/assets/AssetLoader.h"
#include "core/settings/LocalSettingsStore.h"
#include "data/DataTableRegistry.h"
#include "data/rows/SystemRows.h"
#include "engine/application/Application.h"
#include "engine/assets/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "model/PlayerDataCache.h"
#include "rules/RulesServer.h"
#include "support/GameTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr int kCancelText = 80170004;

class StartUp : public LaunchTest {
 protected:
  void RestartIn(Language language) {
    const ExpectedError reload("initialised already");
    GameRoot::Instance().SetLanguage(language);
    GameRoot::RestartToTitle();
    // Gives the restart time to leave the old Main scene; without these frames the wait below
    // could be met by the scene that is about to go.
    RunFrames(2);
    ASSERT_TRUE(RunUntil([] { return SceneManager::GetActiveScene().name == SceneName::Main; }));
    SignIn();
    RunSeconds(2);
  }

  // Repeated names are kept, so a component left over from before a restart makes the list differ;
  // sorting removes the effect of creation order.
  static std::vector<std::string> Components() {
    std::vector<std::string> names;
    for (const auto& component : FindObjectsOfType<Behaviour>(true))
      names.push_back(component->GetType().name);
    std::ranges::sort(names);
    return names;
  }

  static std::filesystem::path SavePath() {
    return Application::StreamingAssetsPath() / rules::RulesServer::kDatabaseFile;
  }
};

TEST_F(StartUp, LoadsTheTablesOpensTheSaveAndReachesTheMainScene) {
  Launch();
  const GameRoot& root = GameRoot::Instance();
  EXPECT_TRUE(root.GetDataStore().loaded);
  EXPECT_EQ(root.GetLoadsInFlight(), 0);
  EXPECT_EQ(root.sequenceCount, 200);
  EXPECT_EQ(root.longPressSeconds, 0.5f);
  EXPECT_TRUE(root.GetAssetLoader()->IsCached(AssetPath::ItemCellPrefab));
  EXPECT_TRUE(root.GetAudioManager() && root.GetPopupQueue() && root.GetTitleGlue());
  EXPECT_EQ(GameRoot::GetText(kCancelText), "Cancel");
  EXPECT_EQ(Application::TargetFrameRate(), 60);
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(StartUp, ASceneThatStartsLaterIsCalledBackAtOnce) {
  Launch();
  const auto calls = MakeShared<int>(0);
  // The game is initialised already, so the callback runs inside this call, and the false flag
  // keeps the content from being loaded anew.
  GameRoot::Instance().Init(ValuesOnly([calls] { ++*calls; }), /*reloadWhenInitialised=*/false);
  EXPECT_EQ(*calls, 1);
  EXPECT_TRUE(GameRoot::Instance().GetDataStore().loaded);
}

TEST_F(StartUp, ASceneThatStartsWhileTheContentLoadsIsCalledBackOnceItIsIn) {
  SceneManager::LoadScene(SceneName::kFirstSceneIndex);
  // Stops in the gap where the root object exists but the tables are not in yet; the assertion
  // after it makes sure that the gap was really met.
  ASSERT_TRUE(RunUntil([] { return bool(GameRoot::Instance().GetRootObject()); }));
  ASSERT_FALSE(GameRoot::Instance().GetDataStore().loaded);
  struct Calls {
    int count = 0;
    bool tablesWereIn = false;
  };
  const auto calls = MakeShared<Calls>();
  GameRoot::Instance().Init(ValuesOnly([calls] {
                              ++calls->count;
                              calls->tablesWereIn = GameRoot::Instance().GetDataStore().loaded;
                            }),
                            /*reloadWhenInitialised=*/false);
  EXPECT_EQ(calls->count, 0);
  EXPECT_TRUE(RunUntil([&] { return calls->count > 0; }));
  // Waits on after the first call, so that a second one would be counted.
  RunSeconds(1);
  EXPECT_EQ(calls->count, 1);
  EXPECT_TRUE(calls->tablesWereIn);
}

TEST_F(StartUp, ARestartInAnotherLanguageLeavesNoDuplicatesAndNoLeak) {
  Launch();
  SignIn();
  RunSeconds(2);
  const std::vector<std::string> components = Components();
  const std::string playerId = PlayerDataCache::Instance()->profile->playerId;
  // A mark in the UI state, which the restart must reset to 0 although the player id has to stay
  // the same.
  GameBehaviour::GetUiState().currentEntryId = 7;

  RestartIn(Language::Japanese);
  EXPECT_EQ(GameRoot::GetText(kCancelText), "キャンセル");
  EXPECT_EQ(GameBehaviour::GetUiState().currentEntryId, 0);
  EXPECT_EQ(PlayerDataCache::Instance()->profile->playerId, playerId);
  EXPECT_EQ(Components(), components);

  // Counted in Japanese and compared in Japanese after a detour through English, so that
  // differences between languages do not look like a leak.
  const size_t objects = world->LiveObjectCount();
  RestartIn(Language::English);
  RestartIn(Language::Japanese);
  EXPECT_EQ(world->LiveObjectCount(), objects);
}

TEST_F(StartUp, TheStoredLanguageIsUsedInAnyCaseAndAnUnknownOneFallsBack) {
  // The first three differ from the usual spelling in case alone; the last matches no language and
  // must give the English text.
  const std::pair<const char*, const char*> cases[] = {{"chinesesimplified", "登录已过期。"},
                                                       {"ChineseTraditional", "登入已過期。"},
                                                       {"KOREAN", "로그인이 만료되었습니다."},
                                                       {"Klingon", "Your sign-in has expired."}};
  for (const auto& [stored, text] : cases) {
    LocalSettingsStore::SetLanguageName(stored);
    Relaunch();
    EXPECT_EQ(GameRoot::GetText(80310022), text) << stored;
  }
}

TEST_F(StartUp, AClientIdThatNamesNoPlayerIsDamageThatThePlayerIsToldOf) {
  // One value is a number where a string belongs, the other a string with nothing in it; both are
  // treated as damage.
  for (const std::string id : {"5", "\"\""}) {
    Restart();
    const std::string damaged = R"({"ClientId": )" + id + R"(, "HighFrameRate": 1})";
    const auto file = dataFolder.Write(PlayerPrefs::kFileName, damaged);
    const ExpectedError reported("The preferences are damaged (\"ClientId\"");
    Launch();
    SignIn();
    EXPECT_EQ(reported.Count(), 1) << id;
    // The damaged file is set aside byte for byte, so the player can still mend it, while the game
    // goes on with a new client id.
    EXPECT_EQ(ReadFile(fs::path(file).concat(".damaged1")), damaged);
    EXPECT_EQ(GameRoot::GetClientId().size(), 36u) << id;
    EXPECT_THAT(Application::TakeMessagesForPlayer(),
                testing::Contains(testing::HasSubstr("mend it and put it back")));
    // Clears the way for the second round, which expects its copy under the same name.
    fs::remove(fs::path(file).concat(".damaged1"));
  }
}

TEST_F(StartUp, AnEmptySaveIsRefusedAndKeptWhereThePreferencesNameAPlayer) {
  Launch();
  SignIn();
  Restart();
  // Written after Restart has ended the earlier run. The preferences still name the player, so an
  // empty save here means lost data and not a first start.
  WriteFile(SavePath(), "");
  const std::string preferences = ReadFile(dataFolder.Path() / PlayerPrefs::kFileName);
  {
    const ExpectedError refused("it is empty, though the preferences name a player");
    SceneManager::LoadScene(SceneName::kFirstSceneIndex);
    EXPECT_TRUE(RunUntil([this] { return world->IsQuitRequested(); }));
    EXPECT_EQ(world->ExitCode(), EXIT_FAILURE);
    EXPECT_THAT(Application::TakeMessagesForPlayer(),
                testing::ElementsAre(
                    testing::HasSubstr("The game cannot start: The database " + SavePath().string())));
    Restart();
  }
  // Still empty: the refused start must not have put a new database in its place.
  EXPECT_EQ(fs::file_size(SavePath()), 0u);
  EXPECT_EQ(ReadFile(dataFolder.Path() / PlayerPrefs::kFileName), preferences);

  // Without a save at all, the same player starts afresh.
  fs::remove(SavePath());
  Launch();
  SignIn();
  EXPECT_GT(fs::file_size(SavePath()), 0u);
}

/// A player with a save starts the game after one of its files was harmed.
class BadFiles : public StartUp, public testing::WithParamInterface<bool> {
 protected:
  // Plays one full run to create the save and reads it after Restart, so that the copy holds what
  // that run finally wrote.
  void SetUp() override {
    Launch();
    SignIn();
    Restart();
    save = ReadFile(SavePath());
  }

  // Runs after each test of this class: whatever was harmed, the save must be the same to the
  // byte.
  void TearDown() override {
    Restart();
    EXPECT_EQ(ReadFile(SavePath()), save);
  }

  /// Deletes the shipped file of that name, or cuts it in half.
  void Harm(const std::string& name) {
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(Application::StreamingAssetsPath())) {
      if (file.path().filename() != name || !file.is_regular_file()) continue;
      if (GetParam()) {
        std::filesystem::remove(file);
      } else {
        // Keeps a little less than half: 100 bytes become 49. The size is unsigned, so the file
        // must have at least two bytes.
        std::filesystem::resize_file(file, file.file_size() / 2 - 1);
      }
      return;
    }
    // Without this, a renamed file would go unharmed and the test would check nothing.
    FAIL() << "No shipped file is named " << name;
  }

  void ExpectToQuit() {
    const ExpectedError gaveUp("The game cannot start");
    SceneManager::LoadScene(SceneName::kFirstSceneIndex);
    EXPECT_TRUE(RunUntil([this] { return world->IsQuitRequested(); }));
    // Quitting is not enough: the game must not have got as far as the main scene either.
    EXPECT_NE(SceneManager::GetActiveScene().name, SceneName::Main);
  }

  Bytes save;
};

INSTANTIATE_TEST_SUITE_P(, BadFiles, testing::Bool(),
                         [](const auto& info) { return info.param ? "Missing" : "Damaged"; });

TEST_P(BadFiles, TheConfigurationIsNamedAndTheGameEnds) {
  Harm(rules::RulesServer::kConfigFile);
  const ExpectedError named(rules::RulesServer::kConfigFile);
  ExpectToQuit();
}

TEST_P(BadFiles, TheBundleOfTheTablesIsNamedAndTheGameEnds) {
  Harm("tables");
  const ExpectedError consequences("");
  // The bundle is expected to be named as well as a table that could not be read from it.
  const ExpectedError bundle("tables");
  const ExpectedError table("The table ConstantTable could not be loaded");
  ExpectToQuit();
}

TEST_P(BadFiles, ABundleOfArtIsNamedAndTheGameGoesOn) {
  Harm("system");
  const ExpectedError consequences("");
  const ExpectedError bundle("system");
  // The ordinary launch is used here and not ExpectToQuit, since missing art must not end the
  // game.
  Launch();
}

}  // namespace
}  // namespace game
