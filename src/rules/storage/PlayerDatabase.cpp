/*
 * Stores account rows and single records in one SQLite table, by owner, table number and key. Open
 * checks the file and prepares the statements that the other operations run. While a RequestScope
 * names an owner, that owner's single records wait in memory, where ReadRow finds them, until
 * SaveAccount writes them with the account's changes in one transaction. If that fails they keep
 * waiting, and later records of the same owner join them.
 */
#include "rules/storage/PlayerDatabase.h"

#include <utility>

#include "base/Errors.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "rules/storage/Sqlite.h"

namespace rules {
namespace {

using Sqlite::Statement;

// Account keys are stored as JSON, so a text key has quotes and a number has digits; neither can
// equal this bare word.
constexpr std::string_view kSingleRowKey = "single";

Sqlite::Connection Connect(const std::filesystem::path& file, bool saveExpected) {
  std::error_code unknown;
  // A missing file sets the error code and passes, so that it can be created below. Only a file
  // that exists with zero bytes is refused.
  if (saveExpected && std::filesystem::file_size(file, unknown) == 0 && !unknown) {
    throw IoError(fmt::format(
        "The database {} cannot be used: it is empty, though the preferences name a player. It is left as it "
        "is: put back a copy of the save, or delete it to start afresh",
        file.string()));
  }
  Sqlite::Connection connection(file);
  // Before anything is written: a damaged file could make a stored player look like a new one.
  Statement(connection, "PRAGMA integrity_check(1)").Query([&](const Statement& verdict) {
    // SQLite answers with the single row "ok" when it finds no damage, and otherwise with a
    // description of the problem.
    if (verdict.Text(0) != "ok") connection.Fail(fmt::format("it is damaged ({})", verdict.Text(0)));
  });
  // In WAL mode, FULL syncs the log at each commit, so that a committed change outlasts a power
  // cut.
  connection.Execute(R"(
      PRAGMA journal_mode = WAL;
      PRAGMA synchronous = FULL;
      CREATE TABLE IF NOT EXISTS player_rows (
        owner TEXT NOT NULL, table_number INTEGER NOT NULL, key TEXT NOT NULL, value BLOB NOT NULL,
        UNIQUE (owner, table_number, key)))");
  return connection;
}

}  // namespace

struct PlayerDatabase::Session {
  Session(const std::filesystem::path& file, bool saveExpected) : connection(Connect(file, saveExpected)) {}

  // Runs the work as a whole or not at all. A failure is thrown on after the rollback, so the
  // caller knows that nothing was stored.
  template <class Work>
  void Transact(Work work) {
    begin.Run();
    try {
      work();
      commit.Run();
    } catch (...) {
      // Some failures end the transaction by themselves.
      if (connection.InTransaction()) rollBack.Run();
      throw;
    }
  }

  // Must stay the first member: the statements are prepared on it, and members are destroyed in
  // reverse order, so it closes last.
  Sqlite::Connection connection;
  // IMMEDIATE takes the write lock at once, so a conflict with another writer shows before any
  // work is done.
  Statement begin{connection, "BEGIN IMMEDIATE"};
  Statement commit{connection, "COMMIT"};
  Statement rollBack{connection, "ROLLBACK"};
  // The key that is left out is that of the single records, which ReadRow fetches one by one.
  Statement selectOwner{
      connection,
      "SELECT table_number, key, value FROM player_rows WHERE owner = ? AND key <> ? ORDER BY rowid"};
  Statement selectOne{connection,
                      "SELECT value FROM player_rows WHERE owner = ? AND table_number = ? AND key = ?"};
  // An update in place keeps the row's place in the order of loading.
  Statement write{
      connection,
      "INSERT INTO player_rows VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value"};
  Statement deleteOne{connection, "DELETE FROM player_rows WHERE owner = ? AND table_number = ? AND key = ?"};
  Statement deleteOwner{connection, "DELETE FROM player_rows WHERE owner = ?"};
};

// Scopes must not be nested: there is one owner mark, and the end of an inner scope would clear it
// for the outer one too.
PlayerDatabase::RequestScope::RequestScope(PlayerDatabase& database, const std::string& owner)
    : database(database) {
  database.requestOwner = owner;
}

// Writes nothing: records that still wait stay until SaveAccount or DeleteOwner.
PlayerDatabase::RequestScope::~RequestScope() { database.requestOwner.reset(); }

PlayerDatabase::PlayerDatabase(std::filesystem::path file) : file(std::move(file)) {}

PlayerDatabase::~PlayerDatabase() = default;

void PlayerDatabase::Open(bool saveExpected) {
  // The old connection closes before the file is opened again. If opening throws, the database
  // stays closed.
  session.reset();
  session = std::make_unique<Session>(file, saveExpected);
}

void PlayerDatabase::Close() {
  session.reset();
  Log::Info("The player database is closed");
}

PlayerDatabase::Session& PlayerDatabase::Opened() {
  if (!session) throw IoError(fmt::format("The database {} is not open", file.string()));
  return *session;
}

LoadResult PlayerDatabase::LoadOwner(
    const std::string& owner, const std::function<void(int64_t, std::string_view, BytesView)>& loadRow) {
  // An exception from `loadRow` also ends as Failed, though the rows before it have been handed
  // over by then.
  try {
    LoadResult result = LoadResult::NothingStored;
    const auto visit = [&](const Statement& row) {
      loadRow(row.Integer(0), row.Text(1), row.GetBlob(2));
      result = LoadResult::Loaded;
    };
    Opened().selectOwner.Query(visit, owner, kSingleRowKey);
    return result;
  } catch (const std::exception&) {
    Log::CurrentException(fmt::format("Reading the account of {}", owner));
    return LoadResult::Failed;
  }
}

void PlayerDatabase::SaveChanges(std::span<const PlayerDbRow> changes) {
  if (changes.empty()) return;
  Session& open = Opened();
  open.Transact([&] {
    for (const PlayerDbRow& change : changes) {
      if (change.deleted) {
        open.deleteOne.Run(change.owner, change.table, change.key);
      } else {
        open.write.Run(change.owner, change.table, change.key, Sqlite::Blob{change.value});
      }
    }
  });
}

int PlayerDatabase::SaveAccount(const std::string& owner, std::vector<PlayerDbRow> changes) {
  // The waiting changes are copied, not moved: if the save throws, they must still be there for
  // the next try.
  if (const auto waiting = waitingRows.find(owner); waiting != waitingRows.end()) {
    for (const auto& [table, change] : waiting->second) changes.push_back(change);
  }
  SaveChanges(changes);
  // Reached only after the commit.
  waitingRows.erase(owner);
  // Counts the waiting records too: three account changes and two waiting records give 5.
  return static_cast<int>(changes.size());
}

void PlayerDatabase::DeleteOwner(const std::string& owner) {
  Opened().deleteOwner.Run(owner);
  waitingRows.erase(owner);
}

bool PlayerDatabase::SaveRow(const std::string& owner, SingleRow table, Bytes value) {
  return WriteSingleRow({false, owner, ToUnderlying(table), std::string(kSingleRowKey), std::move(value)});
}

void PlayerDatabase::DeleteRow(const std::string& owner, SingleRow table) {
  WriteSingleRow({true, owner, ToUnderlying(table), std::string(kSingleRowKey)});
}

// True means written, or waiting for SaveAccount; a waiting record is not in the file yet.
bool PlayerDatabase::WriteSingleRow(PlayerDbRow change) {
  // Nor may a row overtake those of a request that could not be saved yet.
  if (change.owner == requestOwner || waitingRows.contains(change.owner)) {
    // One change waits for each table, and a later one replaces it: a save followed by a delete
    // leaves just the delete.
    PlayerDbRow& waiting = waitingRows[change.owner][change.table];
    waiting = std::move(change);
    return true;
  }
  try {
    SaveChanges({&change, 1});
    return true;
  } catch (const IoError&) {
    Log::CurrentException(fmt::format("Writing record {} of {}", change.table, change.owner));
    return false;
  }
}

LoadResult PlayerDatabase::ReadRow(const std::string& owner, SingleRow table,
                                   const std::function<void(BytesView)>& read) {
  LoadResult result = LoadResult::NothingStored;
  const auto found = [&](BytesView value) {
    // The result is set after `read` returns, so a value that it cannot decode gives Failed rather
    // than Loaded.
    read(value);
    result = LoadResult::Loaded;
  };
  try {
    const int64_t number = ToUnderlying(table);
    // A waiting change is newer than the file, so it is looked for first.
    if (const auto waiting = waitingRows.find(owner);
        waiting != waitingRows.end() && waiting->second.contains(number)) {
      const PlayerDbRow& change = waiting->second.at(number);
      // A waiting delete reads as nothing stored, even while the file still has the row.
      if (!change.deleted) found(change.value);
    } else {
      Opened().selectOne.Query([&](const Statement& row) { found(row.GetBlob(0)); }, owner, number,
                               kSingleRowKey);
    }
    return result;
  } catch (const std::exception&) {
    Log::CurrentException(fmt::format("Reading record {} of {}", ToUnderlying(table), owner));
    return LoadResult::Failed;
  }
}

}  // namespace rules
