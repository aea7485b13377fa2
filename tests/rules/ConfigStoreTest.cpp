/*
 * Checks how configuration rows are loaded, indexed, looked up and converted, and how messages
 * survive encoding. Store tests write a configuration, restart the server so that it reads it, and
 * query the store that results. An ExpectedError is declared ahead of the step that raises the
 * error, because it has to be in place when the complaint comes. The builder and codec tests at
 * the end need no server and use plain TEST.
 */
#include "base/Files.h"
#include "data/config/ConfigBuilder.h"
#include "rules/RulesTest.h"

namespace rules {
namespace {

class ConfigStoreTest : public RulesTest {
 protected:
  // The rows must be on disk before Restart, because the server reads its configuration as it
  // starts.
  ConfigStore& Load(std::string_view rows) {
    WriteConfig(rows);
    Restart();
    return server->Config();
  }
};

template <class Rows>
std::vector<int> Ids(const Rows& rows) {
  return Select(rows, &IConfigRow::id);
}

TEST_F(ConfigStoreTest, AMissingOrDamagedFileIsOneErrorAndLeavesTheStoreAsItWas) {
  ConfigStore& config = Load("{}");
  const auto file = folder.Path() / RulesServer::kConfigFile;
  const ExpectedError complaint(RulesServer::kConfigFile);
  // Cuts the file to 101 bytes and appends a stray byte. This load and the one without a file each
  // fail with a single complaint, and kSword is still found afterwards because a failed load keeps
  // the earlier rows.
  WriteFile(file, ReadFile(file).substr(0, 101) + "\xFF");
  EXPECT_FALSE(config.Load());
  RemoveFile(file);
  EXPECT_FALSE(config.Load());
  EXPECT_EQ(complaint.Count(), 2);
  EXPECT_EQ(config.GetRowType(kSword), ConfigTableId::Gear);

  Restart();
  const ExpectedError noParty("starting gear");
  const ExpectedError noAccount(kClient);
  // After a restart without a file there are no earlier rows to fall back on, so the login cannot
  // set up an account.
  EXPECT_FALSE(TrySend(GameMessage(RequestKind::Login)));
}

TEST_F(ConfigStoreTest, AMissingTableStopsTheLoadThere) {
  WriteConfig("{}", "table09");
  const ExpectedError complaint("Table 9 has no rows");
  Restart();
  EXPECT_EQ(server->Config().GetRowType(kChapter), ConfigTableId::Chapter);
  // Loading goes table by table: chapters come before the gap and stay usable, while the row for
  // gold is not reached.
  EXPECT_EQ(server->Config().GetRowType(kGold), ConfigTableId::Unknown);
}

TEST_F(ConfigStoreTest, LoadingAgainRepeatsNothing) {
  ConfigStore& config = Load(R"({
    "signInRewards": [{ "id": 201, "order": 7, "requirements": [[1, 1]] }, { "id": 202, "order": 3 },
                      { "id": 203, "order": 2, "requirements": [[1, 1]] }],
    "table49": [{ "id": 204, "groupKey": 1 }] })");
  config.Load();
  // Row 202 has no requirements, so it is left out here although the lookup by order finds it. The
  // bound is exclusive: above 2 leaves just order 7. After two loads no id may appear twice.
  EXPECT_THAT(Ids(config.GetTable37Above(0)), ElementsAre(203, 201));
  EXPECT_THAT(Ids(config.GetTable37Above(2)), ElementsAre(201));
  EXPECT_EQ(config.TryGetTable37ByOrder(3)->id, 202);
  EXPECT_THAT(Ids(config.Index().table49ByGroup.Get(1)), ElementsAre(204));
}

TEST_F(ConfigStoreTest, ThresholdLookupsFindTheRowAtOrBelow) {
  const ConfigStore& config = Load(R"({
    "table10": [{ "id": 201, "groupKey": 1, "order": 8 }, { "id": 202, "groupKey": 1, "order": 1 },
                { "id": 203, "groupKey": 1, "order": 4 }],
    "table38": [{ "id": 204, "order": 10, "choices": { "1": [{ "value": 100 }] } },
                { "id": 205, "order": 20, "choices": { "1": [{ "value": 200 }] } }],
    "table42": [{ "id": 206, "kind": 1 }, { "id": 207, "kind": 2 }] })");
  // The rows are deliberately out of order. For 5 the nearest order at or below is 4, and for 0
  // there is none.
  EXPECT_EQ(config.FindTable10AtOrBelow(1, 5)->id, 203);
  EXPECT_EQ(config.FindTable10AtOrBelow(1, 0), nullptr);
  EXPECT_EQ(config.FindTable22AtOrBelow(kKnight, 9), 2);
  EXPECT_EQ(config.FindTable22AtOrBelow(kKnight, 2), 1);
  EXPECT_EQ(config.FindTable22AtOrBelow(kMage, 2), std::nullopt);
  EXPECT_EQ(config.TryPickTable38Value(1, 25), 200);
  // A value below the lowest row, 5 against 10, takes that lowest row instead of failing. Each
  // choice list has one entry, so the pick is predictable.
  EXPECT_EQ(config.TryPickTable38Value(1, 5), 100);
  EXPECT_EQ(config.TryPickTable38Value(2, 25), std::nullopt);
  EXPECT_EQ(config.TryPickTable42()->id, 207);
}

TEST_F(ConfigStoreTest, WindowsGoByTheLocalClockAndTheOneThatEndsFirstWins) {
  clock = ManualClock(DateTime(2025, 3, 12, 20), TimeSpan(8, 0, 0));
  const ExpectedError listedTwice("lists quest 221");
  const ConfigStore& config = Load(R"({
    "quests": [{ "id": 221 }],
    "eventWindows": [{ "id": 201, "kind": 8, "endTime": "2025-04-01" }, { "id": 202, "kind": 8, "endTime": "2025-03-20" },
                     { "id": 203, "kind": 10, "endTime": "2025-03-13" }],
    "eventEntries": [{ "id": 211, "activityId": 201, "targetId": 221 }, { "id": 212, "activityId": 202, "targetId": 221 },
                     { "id": 213, "activityId": 203, "targetId": 5 }] })");
  // The window ending on 20 March wins over the one ending on 1 April, whereas the index below
  // keeps the window listed first, 201.
  EXPECT_EQ(config.FindActiveActivity(WindowKind::Quest, 221)->id, 202);
  EXPECT_EQ(config.Index().activityByListedTarget.Get(221), 201);
  // With the offset of 8 hours, 20:00 is already 04:00 on the 13th, past the end. Four hours
  // earlier it is exactly midnight, and the end itself still counts as active.
  EXPECT_FALSE(config.IsKind10TargetActive(5));
  clock.Advance(TimeSpan(-4, 0, 0));
  EXPECT_TRUE(config.IsKind10TargetActive(5));
}

TEST_F(ConfigStoreTest, SettingsAreConvertedOrFallBack) {
  const ExpectedError badNumber("DailyLimit falls back to 20");
  const ExpectedError badSchedule("Setting 206");
  const ConfigSettings& settings = Load(R"({ "settings": [
    { "id": 201, "key": "IntervalSeconds", "valueText": 90 }, { "id": 202, "key": "DailyLimit", "valueText": "abc" },
    { "id": 203, "key": "ExchangePair", "valueText": "1*2*3" }, { "id": 204, "key": "AnswerValueMap", "valueText": { "8": 9 } },
    { "id": 205, "key": "IndexedPairs", "valueText": "\"1*2|3|5*6*7\"" },
    { "id": 206, "key": "Schedule", "valueText": "12|30|soon" }] })")
                                       .Settings();
  // A second has 10,000,000 ticks, so 90 seconds are 900,000,000.
  EXPECT_EQ(settings.intervalTicks, 900'000'000);
  EXPECT_EQ(settings.dailyLimit, 20);
  EXPECT_EQ(settings.energyPurchasePrice, 1);
  // Three parts do not make a pair, so the amount is 100 and not the 2 in the text.
  EXPECT_EQ(settings.energyPurchaseAmount, 100);
  EXPECT_THAT(settings.answerValueMap, ElementsAre(Pair(8, 9)));
  // Keys are positions counted from 1. The lone 3 is dropped but still takes position 2, so the
  // last part gets key 3, and its surplus 7 is ignored.
  EXPECT_THAT(settings.indexedPairs, ElementsAre(Pair(1, Pair(1, 2)), Pair(3, Pair(5, 6))));
  // One unreadable part rejects the whole schedule, so the valid 12 is not used either.
  EXPECT_EQ(settings.scheduleFirstValue, kIntMax);
}

TEST_F(ConfigStoreTest, ExtraIdsAreTheLinesThatAreNumbers) {
  ConfigStore& config = Load("{}");
  config.LoadExtraIds();
  EXPECT_FALSE(config.HasExtraIds());
  config.extraIdsPath = folder.Write("ids.txt", "5\nfive\n76561197960265728\n5\n");
  config.LoadExtraIds();
  // The repeated 5 is kept once and the word is skipped. The long id does not fit in 32 bits.
  EXPECT_THAT(config.extraIds, ElementsAre(5, 76561197960265728));
}

TEST(ConfigBuilderTest, NamesThePlaceOfAMistake) {
  // Each row has its mistake on the second line, which the message must name: an unknown key, a
  // wrong type, a bad date and a malformed map.
  for (const char* row : {"{ \"id\": 1,\n \"colour\": 2 }", "{ \"id\": 1,\n \"kind\": \"x\" }",
                          "{ \"id\": 1,\n \"endTime\": \"soon\" }", "{ \"id\": 1,\n \"linkMap\": [3] }"}) {
    EXPECT_THAT([&] { ConfigBuilder().AddRow("eventWindows", Json::Parse(row, "rows")); },
                testing::ThrowsMessage<JsonError>(testing::StartsWith("rows:2")));
  }
}

TEST(ProtoCodecTest, WritesTheStandardBytesAndKeepsOrderAndAbsence) {
  // 08 is field 1 as a varint, 96 01 is 150 (22 + 1 * 128), 18 is field 3 and 02 its value.
  EXPECT_EQ(ToHex(ProtoCodec::Encode(ItemRecord{.id = 150, .count = 2})), "0896011802");

  GameMessage message(RequestKind::EndBattle, -1);
  message.values = {{9, 1}, {-3, 0}, {4, 2}};
  // The list is present but empty and must not come back as absent, while counts and summary,
  // which are unset, must not come back as present.
  message.report = {.achievedConditions = std::vector<int>()};
  message.groupValues = {{0, {{5, 6}}}};
  message.enemyParty = {.unitIds = {0, 7}, .units = {{7, {.slotKeys = {"", "ring"}}}}};
  GameMessage copy;
  ProtoCodec::Decode(ProtoCodec::Encode(message), copy);
  EXPECT_EQ(copy.ToString(), "#0 EndBattle result 0 (-1, 0, 0)");
  EXPECT_EQ(copy.values.Keys(), message.values.Keys());
  EXPECT_TRUE(copy.report->achievedConditions && !copy.report->counts && !copy.summary);
  EXPECT_EQ(copy.groupValues, message.groupValues);
  EXPECT_EQ(copy.enemyParty->units.Get(7).slotKeys[1], "ring");
}

}  // namespace
}  // namespace rules
