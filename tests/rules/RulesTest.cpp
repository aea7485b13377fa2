/*
 * Gives the rules tests their server: a small game written as JSON, a way to run a server on it in
 * a temporary folder, and helpers that send requests and read what came back. Requests pass
 * through TrySend, and the reply returns through the callback that NewServer installs, which fills
 * answer. Start writes the config, removes the old database and signs in, so a test begins with a
 * new player. ExpectDiskEqualsMemory opens a second server on the same folder and compares two
 * dumps, so a change that was not saved shows up.
 */
#include "rules/RulesTest.h"

#include "base/Files.h"
#include "data/config/ConfigBuilder.h"
#include "rules/run/RunRules.h"
#include "rules/storage/GroupValueStore.h"
#include "rules/storage/OwnerRecordStore.h"
#include "rules/storage/Sqlite.h"

namespace rules {
namespace {

// A new player has the knight and the archer, 1000 gold, 10 gems and 20 energy. Every level takes 10
// experience. A run is: recruit, battle, offers, battle.
constexpr std::string_view kSmallGame = R"({
  "items": [
    { "id": 1, "costKind": 1 }, { "id": 2, "costKind": 2 }, { "id": 3, "costKind": 3 },
    { "id": 4, "itemType": 7, "conversionAmount": 20 }, { "id": 5, "itemType": 12, "expValue": 4 },
    { "id": 6, "itemType": 4, "expValue": 5 }, { "id": 7, "itemType": 2 }],
  "avatars": [{ "id": 10 }, { "id": 11 }, { "id": 12 }, { "id": 13 }],
  "outfits": [
    { "id": 21, "characterId": 31 }, { "id": 22, "characterId": 32 }, { "id": 23, "characterId": 33 },
    { "id": 24, "characterId": 31, "price": [[2, 6]] }],
  "characters": [
    { "id": 31, "itemId": 11, "startLevel": 1, "defaultAppearanceId": 21 },
    { "id": 32, "itemId": 12, "startLevel": 1, "defaultAppearanceId": 22 },
    { "id": 33, "itemId": 13, "startLevel": 2, "defaultAppearanceId": 23 }],
  "gear": [
    { "id": 41, "unit": 31, "quality": 1, "price": [[1, 100]], "rankMap": [[1, 81], [2, 82]],
      "thresholdMap": [[1, 1], [2, 2]] },
    { "id": 42, "unit": 32, "quality": 1, "price": [[1, 100]] },
    { "id": 43, "unit": 33, "quality": 1, "price": [[1, 100]] },
    { "id": 44, "unit": 31, "quality": 1, "price": [[1, 300]] }],
  "chapters": [{ "id": 51, "teamId": 1, "tiers": { "2": { "threshold": 2, "rewardId": 81 } } }],
  "stages": [
    { "id": 61, "chapter": 51, "energyCost": 5, "rewardCurrencyAmount": 50, "objectives": [[1, 71], [2, 72]] },
    { "id": 62, "chapter": 51, "previousStage": 61, "playerExperience": 25, "characterExperience": 13,
      "gearExperience": 12, "eventMap": [[9, 4]] },
    { "id": 63 }],
  "objectives": [{ "id": 71 }, { "id": 72 }],
  "packages": [{ "id": 81, "rewards": [[1, 100]] }, { "id": 82, "rewards": [[1, 200]] }],
  "experience": [
    { "id": 101, "lookupKey": 1, "unitExpNeeded": 10, "playerExpNeeded": 10, "gearExpNeeded": [[1, 10]] },
    { "id": 102, "lookupKey": 2, "unitExpNeeded": 10, "playerExpNeeded": 10, "gearExpNeeded": [[1, 10]] },
    { "id": 103, "lookupKey": 3, "unitExpNeeded": 10, "playerExpNeeded": 10, "gearExpNeeded": [[1, 10]] }],
  "staminaLevels": [
    { "id": 111, "lookupKey": 1, "staminaReward": 3, "staminaCap": 20 },
    { "id": 112, "lookupKey": 2, "staminaReward": 4, "staminaCap": 30 }],
  "levelCaps": [
    { "id": 121, "outerKey": 31, "innerKey": 1, "maxLevel": 3 },
    { "id": 122, "outerKey": 31, "innerKey": 2, "maxLevel": 9 }],
  "countCosts": [
    { "id": 131, "lookupKey": 0, "restockCost": [[2, 1]], "switchCost": [[2, 2]], "rerollCost": [[1, 10]] },
    { "id": 132, "lookupKey": 1, "rerollCost": [[1, 20]] }],
  "runDifficulties": [{ "id": 141, "key": 1, "value": 2 }, { "id": 142, "key": 2, "value": 2 }],
  "runDepths": [
    { "id": 143, "outerKey": 1, "innerKey": 1, "contentMap": [[7, 1]] },
    { "id": 144, "outerKey": 1, "innerKey": 2, "contentMap": [[7, 5]] }],
  "runCandidates": [
    { "id": 151, "flag": 2, "lookupKey": 31, "matchKey": 1, "limit": 1, "mode": 2, "shortcut": 1, "areas": [1, 2] },
    { "id": 152, "flag": 2, "lookupKey": 32, "matchKey": 1, "limit": 1, "mode": 2, "shortcut": 1, "areas": [1, 2] },
    { "id": 153, "flag": 1, "lookupKey": 63, "matchKey": 2, "limit": 1, "mode": 1, "shortcut": 1, "areas": [1, 2] },
    { "id": 154, "flag": 3, "lookupKey": 44, "matchKey": 3, "limit": 1, "mode": 1, "anyOf": [31], "areas": [1, 2] },
    { "id": 155, "flag": 5, "lookupKey": 555, "matchKey": 4, "limit": 1, "mode": 1, "anyOf": [31], "areas": [1, 2] }],
  "runNodes": [
    { "id": 161, "groupKey": 170, "firstKey": 10, "groupKind": 1, "firstIds": [1] },
    { "id": 162, "groupKey": 170, "firstKey": 20, "secondKey": 1, "groupKind": 2, "firstIds": [2] },
    { "id": 163, "groupKey": 170, "firstKey": 30, "secondKey": 1, "groupKind": 1, "firstIds": [3] },
    { "id": 164, "groupKey": 170, "firstKey": 40, "secondKey": 2, "groupKind": 2, "firstIds": [2] },
    { "id": 165, "groupKey": 170, "secondKey": 1, "groupKind": 3, "firstIds": [3], "secondIds": [4] }],
  "settings": [
    { "id": 181, "key": "StartUnits", "valueText": [41, 42] },
    { "id": 182, "key": "StartSelectedItemId", "valueText": 10 },
    { "id": 183, "key": "StartCurrency1", "valueText": 1000 }, { "id": 184, "key": "StartCurrency2", "valueText": 10 },
    { "id": 185, "key": "StartEnergy", "valueText": 20 }, { "id": 186, "key": "ExchangePair", "valueText": "6*30" },
    { "id": 187, "key": "MaxUnitRank", "valueText": 3 }, { "id": 188, "key": "MaxUnitStars", "valueText": 3 },
    { "id": 189, "key": "HandlerCostItemId", "valueText": 7 }]
})";

// Tables that the small game leaves out. WriteConfig gives each of them one row with nothing but
// an id, unless the test fills the table itself or names it as the one to go without.
constexpr std::string_view kOtherRequiredTables[] = {
    "eventWindows", "eventEntries", "idSets",        "defeats",   "poolEntries",    "itemTemplates",
    "table09",      "table10",      "table16",       "table17",   "periods",        "guideMarks",
    "rewardSets",   "tallies",      "quests",        "products",  "countedObjects", "table34",
    "shops",        "shopGoods",    "signInRewards", "slotItems", "countedCells",   "table42",
    "table30",      "table31",      "table38"};

}  // namespace

std::unique_ptr<RulesServer> ServerTest::NewServer() {
  // The callbacks hold this, so a server must not outlive the fixture. Servers made here share the
  // fixture's clock and write to the same answer, achievements and lastLogLine, even when two run
  // side by side.
  auto made = std::make_unique<RulesServer>(
      RulesSetup{.folder = folder.Path(),
                 .clock = clock,
                 .seed = 1,
                 .achievements = {[this](const std::string& name) { return Contains(achievements, name); },
                                  [this](const std::string& name) { achievements.push_back(name); }},
                 .onAnswer =
                     [this](ResponseEnvelope& envelope) {
                       // The flag is needed besides the message, because answer keeps the previous
                       // message when a request gets none.
                       answer = std::move(envelope.message);
                       answered = true;
                     },
                 .debugLog = [this](const std::string& line) { lastLogLine = line; }});
  // The config file must be in the folder by now, so tests write it before they call Restart.
  made->Config().Load();
  made->Database().Open();
  return made;
}

void ServerTest::Restart() {
  // Without this, the assignment below would build the new server first, and it would open the
  // database while the old one still had it.
  server.reset();
  server = NewServer();
}

std::optional<GameMessage> ServerTest::TrySend(GameMessage request) {
  // Cleared for each request, or the answer to an earlier one would pass for this one's.
  answered = false;
  server->HandleRequest(std::move(request), kClient);
  return answered ? std::optional(answer) : std::nullopt;
}

// The call to value throws when no answer came, which fails the test. A request that may go
// unanswered needs TrySend.
ResultCode ServerTest::Send(GameMessage request) { return TrySend(std::move(request)).value().resultCode; }

ResultCode ServerTest::Send(RequestKind kind, int arg1, int arg2, int arg3, int arg4, int arg5) {
  return Send(GameMessage(kind, arg1, arg2, arg3, arg4, arg5));
}

ResultCode ServerTest::Send(RequestKind kind, int arg1, IntMap values) {
  GameMessage request(kind, arg1);
  request.values = std::move(values);
  return Send(std::move(request));
}

ResultCode ServerTest::EndBattle(BattleResult report) {
  // The request names no stage or run: the server has to know the battle from the request that
  // started it.
  GameMessage request(RequestKind::EndBattle);
  request.report = std::move(report);
  return Send(std::move(request));
}

void ServerTest::Dev(DevCommandType type, int value, int value2) {
  // The command type travels as the third argument, after its two values. The result code is
  // dropped, so a refused command shows only in what the test checks next.
  Send(RequestKind::DevCommand, value, value2, ToUnderlying(type));
}

IdCounts ServerTest::Received() const {
  // Notices keep their order and are not added up: two grants of 3 stones give two entries of 3,
  // not one of 6.
  return Select(answer.notices, [](const NoticeRecord& notice) { return IdCount{notice.id, notice.count}; });
}

void ServerTest::Sql(const std::string& statements) {
  // The connection is a temporary, so it is gone again when the statement ends.
  Sqlite::Connection(folder.Path() / RulesServer::kDatabaseFile).Execute(statements.c_str());
}

std::map<std::string, Bytes> ServerTest::Dump(RulesServer& from) {
  std::map<std::string, Bytes> dump;
  const auto addRows = [&](const auto& table) {
    // The table's number is part of the name because rows of two tables can have the same key.
    // Without it one would overwrite the other in the dump.
    for (const auto& row : table)
      dump[fmt::format("{}/{}", table.Number(), row.key)] = ProtoCodec::Encode(row);
  };
  const auto addTables = [&](const auto&... tables) { (addRows(tables), ...); };
  // The account must be in memory already, as the result of Find is used without a check. That is
  // why the second server gets a request before it is dumped.
  const PlayerAccount& account = *from.Find(kClient);
  addTables(account.characterTable, account.unitTable, account.itemTable, account.itemInstanceTable,
            account.dormantTextKeyedTable, account.dormantTable, account.activityTable, account.stageTable,
            account.teamTable, account.unlockTable, account.missionTable, account.counterTable,
            account.shopTable, account.rewardLogTable);

  const PlayerProfile& profile = account.profile;
  dump["profile"] = fmt::format("{} {} {} {} {} {}", profile.displayName, profile.level, profile.experience,
                                profile.selectedItemId, profile.createdAt, profile.watermark);
  dump["run"] = ProtoCodec::Encode(*from.Runs().GetOrLoad(kClient));
  dump["options"] = GroupValueStore::Encode(from.GroupValues().GetAll(kClient));
  // The entry is missing when no battle is open, so a battle that one server knows and the other
  // doesn't shows as a missing name.
  if (const ActiveBattle* battle = from.OwnerRecords().TryGetAttempt(kClient))
    dump["battle"] = ProtoCodec::Encode(*battle);
  return dump;
}

void ServerTest::ExpectDiskEqualsMemory() {
  // The first server stays open, so the new one sees what has reached the disk and nothing that is
  // still held in memory. It shares answer with the first, so read the last answer before this
  // check.
  const std::unique_ptr<RulesServer> second = NewServer();
  // This kind loads the account and does nothing else.
  second->HandleRequest(GameMessage(RequestKind::KeepAlive), kClient);
  EXPECT_THAT(Dump(*second), testing::ContainerEq(Dump(*server)));
}

void RulesTest::WriteConfig(std::string_view rows, std::string_view withoutTable) {
  ConfigBuilder builder;
  OrderedSet<std::string> filled;
  // The test's rows come second, which lets them replace rows of the small game.
  for (const Json& tables : {Json::Parse(kSmallGame), Json::Parse(rows)}) {
    for (const auto& [table, list] : tables.Members()) {
      // Even an empty list marks a table as filled, so a test that passes shops with no rows gets
      // no filler there.
      filled.Add(table);
      for (const Json& row : list.Items()) builder.AddRow(table, row);
    }
  }
  // The number goes up for each table, used or not, so a filler's id does not depend on what the
  // test fills: eventWindows gets 901 and eventEntries 902 each time.
  int id = 900;
  for (const std::string_view table : kOtherRequiredTables) {
    Json filler;
    filler.Set("id", ++id);
    // Leaving a table out works for the fillers alone. Rows that the small game or the test gives
    // for it are added all the same.
    if (!filled.Contains(table) && table != withoutTable) builder.AddRow(table, filler);
  }
  WriteFile(folder.Path() / RulesServer::kConfigFile, builder.Build());
}

void RulesTest::Start(std::string_view rows) {
  // The server goes first, so that the database is closed before its file is removed. A test may
  // call Start again for a new player, but the clock and the list of achievements stay as they
  // were.
  server.reset();
  RemoveFile(folder.Path() / RulesServer::kDatabaseFile);
  WriteConfig(rows);
  Restart();
  // A failed assertion here leaves Start but not the test that called it, which runs on.
  ASSERT_EQ(Send(RequestKind::Login), ResultCode::Ok);
}

ResultCode RulesTest::Win(int stageId, BattleResult report) {
  // The chapter is looked up so that the request is consistent. The stage must be in the config,
  // because the row is used without a check.
  const ResultCode started =
      Send(RequestKind::StartStageBattle, server->Config().TryGet<StageRow>(stageId)->chapter, stageId);
  report.won = true;
  // A refused start is handed back as it is, so a test can expect it from Win, and no battle
  // report is sent.
  return IsRefusal(started) ? started : EndBattle(std::move(report));
}

}  // namespace rules
