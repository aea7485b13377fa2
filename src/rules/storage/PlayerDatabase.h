#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Proto.h"
#include "rules/storage/IAccountTable.h"

namespace rules {

enum class LoadResult { Loaded = 1, NothingStored = 2, Failed = 4 };

/// The records of which a player has at most one. They share their numbers with account tables, but not their
/// key, so an account never loads them.
enum class SingleRow : int64_t { ActiveBattle = 2, MessageLog = 5, GroupValues = 6, Run = 14 };

/// Every player's rows, in one SQLite file. What has been committed survives a crash or a power cut.
class PlayerDatabase {
 public:
  /// For as long as it lives, the single rows written for an owner wait for that owner's `SaveAccount`, so
  /// that all of a request is one transaction.
  class RequestScope {
   public:
    RequestScope(PlayerDatabase& database, const std::string& owner);
    RequestScope(const RequestScope&) = delete;
    RequestScope& operator=(const RequestScope&) = delete;
    ~RequestScope();

   private:
    PlayerDatabase& database;
  };

  explicit PlayerDatabase(std::filesystem::path file);
  ~PlayerDatabase();

  /// Creates the file if there is none. Throws `IoError`, and changes nothing, when it is damaged or
  /// read-only, or when it is empty though a save is expected: a crash or a full disk can leave a file of no
  /// bytes where a save was, and it would open as a new database.
  void Open(bool saveExpected = false);
  /// May be called again.
  void Close();

  /// Hands each account row of the owner to `loadRow`, oldest first. A failure, also of `loadRow`, is logged.
  LoadResult LoadOwner(
      const std::string& owner,
      const std::function<void(int64_t table, std::string_view key, BytesView value)>& loadRow);

  // One transaction each. They throw when it fails, with nothing written.
  void SaveChanges(std::span<const PlayerDbRow> changes);
  /// Saves the changes with the owner's waiting single rows, and counts both. After a failure those still
  /// wait.
  int SaveAccount(const std::string& owner, std::vector<PlayerDbRow> changes);
  void DeleteOwner(const std::string& owner);

  // Failures of these are logged.
  bool SaveRow(const std::string& owner, SingleRow table, Bytes value);
  void DeleteRow(const std::string& owner, SingleRow table);
  /// Hands the value to `read`, which may throw when it cannot make sense of it.
  LoadResult ReadRow(const std::string& owner, SingleRow table, const std::function<void(BytesView)>& read);

 private:
  struct Session;

  Session& Opened();
  bool WriteSingleRow(PlayerDbRow change);

  std::filesystem::path file;
  std::unique_ptr<Session> session;
  std::optional<std::string> requestOwner;
  std::map<std::string, std::map<int64_t, PlayerDbRow>> waitingRows;  ///< By owner, then table.
};

}  // namespace rules
