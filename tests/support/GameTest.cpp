/*
 * Drives the real game from its first scene to the main scene and a signed-in player, and lets
 * tests alter its tables and its save. `Launch` has to succeed before `SignIn`, and a failure in
 * either throws, so no test goes on in a half-started game.
 */
#include "support/GameTest.h"

#include "core/GameTypes.h"
#include "core/SceneName.h"
#include "data/DataTableRegistry.h"
#include "data/rows/Rows.h"
#include "engine/application/Application.h"
#include "engine/assets/SceneManager.h"
#include "model/PlatformService.h"
#include "model/PlayerDataCache.h"
#include "rules/RulesServer.h"
#include "rules/storage/Sqlite.h"

using namespace game;

namespace {

void RemoveMainSceneLauncher(const Scene& scene) {
  if (scene.name == SceneName::Main) GameObject::Find("/Launcher")->SetActive(false);
}

}  // namespace

LaunchTest::LaunchTest() { RegisterGameTypes(); }

void LaunchTest::Launch() {
  // Added before the load, so that the launcher is already switched off when the main scene
  // reports itself loaded.
  if (!opensScreens) SceneManager::SceneLoaded().Add(RemoveMainSceneLauncher);
  SceneManager::LoadScene(SceneName::kFirstSceneIndex);
  const auto arrived = [] { return SceneManager::GetActiveScene().name == SceneName::Main; };
  // A quit request also ends the wait, hence the second look at `arrived`.
  if (!RunUntil([&] { return arrived() || world->IsQuitRequested(); }) || !arrived()) {
    throw StateError("The game did not reach its main scene");
  }
  RunFrames();
}

void LaunchTest::Relaunch() {
  Restart();
  Launch();
}

void LaunchTest::SignIn() {
  PlayerDataCache::Instance()->FillAllFromTables();
  PlatformService::Instance()->Login();
  if (!PlayerDataCache::Instance()->profile) throw StateError("The sign-in failed");
}

void LaunchTest::GiveAnimatedArt(std::initializer_list<int> outfitIds) {
  EffectRow& art = AddRow<EffectRow>(33999001);
  art.prefabPath = "Wren_1_1";
  art.animation = "idle";
  art.offsetText = "10|-20";
  // All the outfits share the one row, and each id must already exist in the table.
  for (const int outfitId : outfitIds) ConfigTables::GetRow<SkinRow>(outfitId)->effectId = art.id;
}

// Calls must alternate, beginning with true: SQLite refuses to create a trigger that exists or to
// drop one that does not. The triggers abort the statement with the message that ends up in the
// error line.
void LaunchTest::SetSaveFails(bool fails) {
  // Each write the rules make is an insert or a delete.
  rules::Sqlite::Connection(Application::StreamingAssetsPath() / rules::RulesServer::kDatabaseFile)
      .Execute(fails ? R"(
          CREATE TRIGGER full_insert BEFORE INSERT ON player_rows BEGIN SELECT RAISE(ABORT, 'disk is full'); END;
          CREATE TRIGGER full_delete BEFORE DELETE ON player_rows BEGIN SELECT RAISE(ABORT, 'disk is full'); END)"
                     : "DROP TRIGGER full_insert; DROP TRIGGER full_delete");
}

DataTableName LaunchTest::TableOf(const std::type_info& rowClass) {
  const auto isTable = [&](const DataTableRegistry::Entry& entry) {
    return *entry.rowType().info == rowClass;
  };
  // The row class must belong to a registered table, because the search result is used unchecked.
  return std::ranges::find_if(DataTableRegistry::All(), isTable)->table;
}

EventLog::EventLog(std::string_view eventName) {
  GameRoot::Instance().AddListener(eventName,
                                   {this, [this](const EventArgs& args) { payloads.push_back(args); }});
}
