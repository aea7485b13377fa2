/*
 * Checks how player state gets into the SQLite file and back out. Most tests change state through
 * requests, direct calls or raw SQL, then restart the server or read the file and compare the
 * result with what was held before. Two rules run through them: a failed commit leaves the file as
 * it was while memory keeps the changes for the next commit, and data that cannot be read is
 * reported and left as it is. The crash test kills a forked server in mid-play and checks what the
 * file kept.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include "base/Files.h"
#include "base/ScopeGuard.h"
#include "rules/RulesTest.h"
#include "rules/run/RunRules.h"
#include "rules/storage/GroupValueStore.h"
#include "rules/storage/OwnerRecordStore.h"
#include "rules/storage/Sqlite.h"

namespace rules {
namespace {

using enum RequestKind;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public RulesTest {
 protected:
  std::filesystem::path DatabaseFile() const { return folder.Path() / RulesServer::kDatabaseFile; }
};

TEST(PersistentTableTest, SendsAndSavesRowsByTheirMarks) {
  struct Case {
    const char* name;
    void (*change)(PersistentTable<ItemCountRow>&);
    // Empty when the change must not reach the client.
    std::optional<ChangeState> sent;
    // Empty when no row is to be written, true when the row is to be deleted from disk.
    std::optional<bool> savedAsDeleted;
  };
  const Case cases[] = {
      {"same value", [](auto& table) { table.GetOrCreate(7).count = 5; }},
      {"new value", [](auto& table) { table.GetOrCreate(7).count = 6; }, ChangeState::Stored, false},
      {"resent", [](auto& table) { table.MarkAllForSend(); }, ChangeState::Stored},
      {"deleted quietly", [](auto& table) { table.MarkRow(7, RowState::Deleted); }, {}, true},
      {"deleted", [](auto& table) { table.MarkRow(7, RowState::SendAndDelete); }, ChangeState::Removed, true},
      {"no such row", [](auto& table) { table.MarkRow(8, RowState::SendAndDelete); }},
      {"made quietly", [](auto& table) { table.GetOrCreate(8, RowState::Save); }, {}, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // A new table for each case, so that no mark is carried over from the one before.
    PersistentTable<ItemCountRow> table("owner", 3);
    table.LoadRow("7", "\x08\x07\x10\x05");
    test.change(table);
    OrderedMap<int, ItemRecord> sent;
    std::vector<PlayerDbRow> saved;
    table.CollectChanges(sent);
    table.CollectSaveRows(saved);
    EXPECT_EQ(sent.empty() ? std::nullopt : std::optional(sent.begin()->second.changeState), test.sent);
    EXPECT_EQ(saved.empty() ? std::nullopt : std::optional(saved[0].deleted), test.savedAsDeleted);
  }
}

TEST_F(StorageTest, RowsWithTextKeysAndSlotsAreKept) {
  Start();
  Account().itemInstanceTable.GetOrCreate("single").category = 3;
  Account().dormantTextKeyedTable.GetOrCreate("a \"b\"").valueC = 4;
  CharacterRecord& knight = Account().characterTable.GetOrCreate(kKnight);
  // Slots that work are powers of two: 16 is 1 << 4 and lands at index 4 of the six values, 64 is
  // 1 << 6 and falls past the last of them, and 3 is no power of two and reads as nothing.
  EXPECT_TRUE(knight.SetSlot(16, 9));
  EXPECT_FALSE(knight.SetSlot(64, 9));
  EXPECT_EQ(knight.GetSlot(3), std::nullopt);
  Send(StampDay);
  EXPECT_THAT(answer.table1Changes.Get(kKnight).patternValues, ElementsAre(0, 0, 0, 0, 9, 0));
  EXPECT_EQ(answer.FindValue(AnswerFlag::Table5Count), 1);
  ExpectDiskEqualsMemory();
}

TEST_F(StorageTest, AFailedCommitWritesNothingAndIsMadeUpByTheNext) {
  Start();
  Send(StartStageBattle, kChapter, kStage);
  const auto before = Dump(*server);
  // Removing the battle is the last of the request's writes.
  Sql("CREATE TRIGGER fail BEFORE DELETE ON player_rows BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  {
    const ExpectedError complaint("disk full");
    EXPECT_EQ(EndBattle({.won = true}), ResultCode::SaveFailed);
    // The refusal shows none of what is not on disk.
    EXPECT_TRUE(answer.table3Changes.empty());
    EXPECT_TRUE(answer.table8Changes.empty());
    EXPECT_TRUE(answer.notices.empty());
    // Memory keeps the reward although the commit failed: the starting 1000 and the 50 won.
    EXPECT_EQ(Held(kGold), 1050);
    // The next request carries the battle's changes, and cannot be saved either.
    EXPECT_EQ(Send(StampDay), ResultCode::SaveFailed);
    EXPECT_EQ(complaint.Count(), 2);
  }

  // A second server has only the file to go by. Its KeepAlive loads the player, and the dump must
  // match the one taken before the battle ended.
  const auto second = NewServer();
  second->HandleRequest(GameMessage(KeepAlive), kClient);
  EXPECT_EQ(Dump(*second), before);

  Sql("DROP TRIGGER fail");
  Send(StampDay);
  // The gold was held back from the refused answers, so the first one that commits has to carry
  // it.
  EXPECT_EQ(answer.table3Changes.Get(kGold).count, 1050);
  ExpectDiskEqualsMemory();
}

TEST_F(StorageTest, ANewPlayerWhoCannotBeSavedIsRefusedAndSavedWholeByTheNextCommit) {
  WriteConfig();
  Restart();
  Sql("CREATE TRIGGER fail BEFORE INSERT ON player_rows BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  {
    const ExpectedError complaint("disk full");
    EXPECT_EQ(Send(Login), ResultCode::SaveFailed);
  }
  // Starts at -1, so a query that never calls back is not mistaken for an empty table.
  int stored = -1;
  Sqlite::Connection database(DatabaseFile());
  Sqlite::Statement(database, "SELECT count(*) FROM player_rows").Query([&](const Sqlite::Statement& row) {
    stored = static_cast<int>(row.Integer(0));
  });
  EXPECT_EQ(stored, 0);

  Sql("DROP TRIGGER fail");
  EXPECT_EQ(Send(Login), ResultCode::Ok);
  // The refused login used up nothing: the next answer still brings the full starting gold.
  EXPECT_EQ(answer.table3Changes.Get(kGold).count, 1000);
  ExpectDiskEqualsMemory();
}

TEST_F(StorageTest, AnAccountThatCannotBeReadIsNeverReplaced) {
  // In turn: bytes that do not parse, text in place of a blob, a key that is no number, a bad
  // counter value, and a missing row that the account cannot do without.
  for (const char* damage : {"UPDATE player_rows SET value = x'FF' WHERE table_number = 3",
                             "UPDATE player_rows SET value = 'text' WHERE table_number = 3",
                             "UPDATE player_rows SET key = 'sword' WHERE table_number = 2 AND key = '41'",
                             "UPDATE player_rows SET value = x'41' WHERE key = 'Level'",
                             "DELETE FROM player_rows WHERE key = 'OwnerId'"}) {
    SCOPED_TRACE(damage);
    Start();
    server.reset();
    Sql(damage);
    const Bytes stored = ReadFile(DatabaseFile());
    Restart();
    const ExpectedError complaint(kClient);
    // There is no answer at all, not even a refusal, because there is no account to answer for.
    EXPECT_FALSE(TrySend(GameMessage(Login)));
    // The server goes before the file is read again, so that a write made while shutting down
    // would be noticed too.
    server.reset();
    EXPECT_TRUE(ReadFile(DatabaseFile()) == stored);
  }
}

TEST_F(StorageTest, SingleRowsThatCannotBeReadAreNeverReplaced) {
  Start();
  Sql("INSERT INTO player_rows VALUES ('tester', 14, 'single', x'FF'), ('tester', 6, 'single', 'text')");
  Restart();
  const ExpectedError complaint(kClient);
  // The account itself loads, so each request gets an answer; only the one that needs the damaged
  // row fails.
  EXPECT_EQ(Send(SelectRunDifficulty, 1), ResultCode::OperationFailed);
  EXPECT_EQ(Send(SaveUnitOptions, kKnight), ResultCode::OperationFailed);
  EXPECT_THAT(lastLogLine, testing::EndsWith("saved 0 rows"));
}

TEST_F(StorageTest, ADamagedFileIsRefusedAndLeftAlone) {
  Start();
  server.reset();
  const Bytes sound = ReadFile(DatabaseFile());
  // Offset 0 destroys the SQLite header. The other offset is the start of the last page at
  // SQLite's default page size of 4096, so the header still looks right there.
  for (const size_t offset : {size_t{0}, sound.size() - 4096}) {
    // Each round damages a fresh copy of the sound bytes and keeps their length.
    const Bytes damaged = Bytes(sound).replace(offset, 200, 200, '\xEE');
    WriteFile(DatabaseFile(), damaged);
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<IoError>(HasSubstr(RulesServer::kDatabaseFile)));
    EXPECT_TRUE(ReadFile(DatabaseFile()) == damaged);
  }
}

TEST_F(StorageTest, AReadOnlyFileIsRefused) {
  Start();
  server->Database().Close();
  using std::filesystem::perms;
  // The folder is opened to everyone because the test may go on as another user; only the file's
  // own mode may stand in the way.
  std::filesystem::permissions(folder.Path(), perms::all);
  std::filesystem::permissions(DatabaseFile(), perms::owner_read | perms::group_read | perms::others_read);
  // Nothing is read-only to the superuser.
  const uid_t user = geteuid();
  ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
  // Puts the user back however the test ends, before the fixture cleans up its folder.
  const ScopeGuard restore([user] { EXPECT_EQ(seteuid(user), 0); });
  EXPECT_THAT([&] { server->Database().Open(); }, ThrowsMessage<IoError>(HasSubstr("read-only")));
}

TEST_F(StorageTest, DeletingAnOwnerLeavesTheOthers) {
  Start();
  server->HandleRequest(GameMessage(Login), "other");
  server->Database().DeleteOwner("other");
  // Only the load result matters here, so the rows are dropped.
  const auto ignore = [](auto...) {};
  EXPECT_EQ(server->Database().LoadOwner("other", ignore), LoadResult::NothingStored);
  EXPECT_EQ(server->Database().LoadOwner(kClient, ignore), LoadResult::Loaded);
}

/// The player starts and wins one stage for ever. Both requests write to the account and to the battle's row.
class CrashTest : public RulesTest {
 protected:
  /// Gives the number of requests that were answered before the process died.
  int PlayUntilKilled(std::chrono::microseconds delay, bool awaitFirstAnswer) {
    int answers[2];
    EXPECT_EQ(pipe(answers), 0);
    // An SQLite connection must not be carried across a fork. The child opens its own.
    server->Database().Close();
    const pid_t player = fork();
    if (player == 0) PlayForEver(answers[1]);
    // While the parent held a write end of its own, the read loop below would never see the end of
    // the pipe.
    close(answers[1]);

    char mark = 0;
    // Waiting for the first mark makes the count start at 1 and the delay run from that answer,
    // not from the fork.
    int count = awaitFirstAnswer ? read(answers[0], &mark, 1) : 0;
    std::this_thread::sleep_for(delay);
    int status = 0;
    // After a failed fork the id is -1, and kill(-1) would signal every process this user may
    // signal.
    if (player > 0) kill(player, SIGKILL);
    waitpid(player, &status, 0);
    // The child must have died of the signal and not left by itself. Marks it wrote before that
    // are still in the pipe and are counted next.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    while (read(answers[0], &mark, 1) == 1) ++count;
    close(answers[0]);
    return count;
  }

  // Runs in the child. With noexcept, an exception ends the process instead of unwinding into the
  // copied test runner.
  [[noreturn]] void PlayForEver(int answers) noexcept {
    server->Database().Open();
    // The mark follows the finished request, so a kill between the two leaves one request on disk
    // that was never counted.
    do {
      InBattle() ? EndBattle({.won = true}) : Send(StartStageBattle, kChapter, kStage);
    } while (write(answers, "!", 1) == 1);
    // Skips the exit handlers and static destructors copied from the parent.
    _exit(1);
  }

  bool InBattle() { return server->OwnerRecords().TryGetAttempt(kClient) != nullptr; }
};

TEST_F(CrashTest, AKilledProcessKeepsEveryAnsweredRequestAndNoHalfOfOne) {
  // A win pays exactly 1, so the gold above the starting 1000 is the number of wins.
  Start(R"({ "stages": [{ "id": 61, "chapter": 51, "rewardCurrencyAmount": 1 }] })");
  SeededRandom random(7);
  int64_t requests = 0;
  for (int round = 0; round < 200 && !HasFailure(); ++round) {
    // Every fourth may die while it opens the file.
    const int answered = PlayUntilKilled(std::chrono::microseconds(random.Next(10'000)), round % 4 != 0);
    Restart();
    Send(KeepAlive);
    const int64_t starts = Account().GetCounter(CounterKey::StageStarts);
    const int wins = Held(kGold) - 1000;
    // Every start but a running one has its win. A start or win saved without its battle row would
    // upset this.
    EXPECT_EQ(starts - wins, InBattle() ? 1 : 0);
    // Starts and wins together are all requests ever saved. With 10 before and 3 answered, the
    // total may be 13, or 14 if the kill fell between commit and mark.
    EXPECT_THAT(starts + wins - requests, testing::AnyOf(answered, answered + 1));
    requests = starts + wins;
  }
  // Three rounds in four wait for an answer, and 200 * 3 / 4 is 150.
  EXPECT_GE(requests, 150);
}

TEST(GroupValueStoreTest, KeepsTwentyFourBitsOfAValue) {
  // An entry takes eight bytes: the id 7 in four, 300 (0x12C) in three, both lowest byte first,
  // then the group 3 in one.
  EXPECT_EQ(ToHex(GroupValueStore::Encode({{3, {{7, 300}}}})), "070000002c010003");
  // Only the low 24 bits survive, so -1 comes back as 0xFFFFFF, while the four-byte id keeps its
  // sign.
  EXPECT_EQ(GroupValueStore::Decode(GroupValueStore::Encode({{255, {{-2, -1}}}})).Get(255).Get(-2), 0xFFFFFF);
  // Twelve bytes are one and a half entries, and the whole input is dropped.
  EXPECT_THAT(GroupValueStore::Decode(Bytes(12, 1)), IsEmpty());
}

TEST_F(StorageTest, TheBattleLogKeepsTheNewestHundredAndThisWeeksReplies) {
  Start();
  EXPECT_FALSE(TrySend(GameMessage(GetBattleLog))->clientLog);
  LoggedMessage message{.parties = {{.partyKey = kClient}, {.partyKey = "rival"}}};
  // Ids run from 1 to 101, one more than the log holds, so id 1 drops out and id 2 becomes the
  // oldest, at index 0.
  for (message.messageId[0] = 1; message.messageId[0] <= 101; ++message.messageId[0])
    server->OwnerRecords().AddHistoryEntry(message, kClient);
  server->OwnerRecords().RecordReply({2}, message, kClient, 8, false);
  // Id 1 is no longer in the log, so this reply is not counted and repliesSent stays at 1.
  server->OwnerRecords().RecordReply({1}, message, kClient, 8, true);
  Restart();

  const MessageLog log = TrySend(GameMessage(GetBattleLog))->clientLog.value();
  ASSERT_EQ(log.messages.size(), 100u);
  EXPECT_EQ(log.messages[0].parties[0].status, ReplyStatus::Declined);
  EXPECT_EQ(log.messages[0].parties[0].value, 8);
  // The replier's log is saved before the other side's status is set.
  EXPECT_EQ(log.messages[0].parties[1].status, ReplyStatus::None);
  EXPECT_EQ(log.repliesSent, 1);
  const MessageLog& rival = *server->OwnerRecords().GetHistory("rival");
  EXPECT_EQ(rival.messages.at(0).parties[1].status, ReplyStatus::DeclinedByOther);
  EXPECT_EQ(rival.repliesDeclined, 1);

  // Five days on, a new week has begun and the count reads 0 without any new entry.
  clock.Advance(TimeSpan::FromDays(5));
  EXPECT_EQ(server->OwnerRecords().GetHistory(kClient)->repliesSent, 0);
}

TEST_F(StorageTest, AReplyLeavesALogThatCannotBeReadUntouched) {
  Start();
  Sql("INSERT INTO player_rows VALUES ('rival', 5, 'single', x'FF')");
  const LoggedMessage message{.parties = {{.partyKey = kClient}, {.partyKey = "rival"}}};
  server->OwnerRecords().AddHistoryEntry(message, kClient);
  // The error line has to name the rival, whose log is the unreadable one.
  const ExpectedError complaint("rival");
  server->OwnerRecords().RecordReply({}, message, kClient, 0, true);
  server->Database().ReadRow("rival", SingleRow::MessageLog,
                             [](BytesView value) { EXPECT_EQ(value, "\xFF"); });
}

}  // namespace
}  // namespace rules
