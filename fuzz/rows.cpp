// The stored rows of the player database, as the rules server reads them back when the player returns.

#include "base/Files.h"
#include "data/config/ConfigStore.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/RulesRequests.h"
#include "fuzz/StoredRows.h"
#include "rules/RulesServer.h"
#include "rules/storage/PlayerDatabase.h"

namespace {

const base::Bytes& ShippedConfig() {
  // A function-local static, so the file is read at the first input and the same bytes serve every
  // later one in this process.
  static const base::Bytes config =
      base::ReadFile(fuzz::BuiltContentFolder() / "StreamingAssets" / rules::RulesServer::kConfigFile);
  return config;
}

// Files every row under the one owner that the requests are later played for, so that the server
// meets these rows when it looks that player up.
void Store(const std::filesystem::path& file, const std::vector<fuzz::StoredRow>& rows) {
  std::vector<rules::PlayerDbRow> changes;
  for (const fuzz::StoredRow& row : rows)
    changes.push_back({false, fuzz::kRowOwner, row.table, row.key, row.value});
  // The database object is a local, so it is gone before the caller builds a server on the same
  // file.
  rules::PlayerDatabase database(file);
  database.Open();
  database.SaveChanges(changes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  // The fixed clock and the fixed seed below keep time and chance from differing between runs, so
  // an input that fails can be replayed.
  static const base::ManualClock clock(base::DateTime(2026, 3, 4, 12));
  const std::filesystem::path& folder = fuzz::EmptyFolder();
  base::WriteFile(folder / rules::RulesServer::kConfigFile, ShippedConfig());
  Store(folder / rules::RulesServer::kDatabaseFile, fuzz::ReadStoredRows(fuzz::AsText(data, size)));

  rules::RulesServer server({.folder = folder, .clock = clock, .seed = 1, .debugLog = fuzz::ShowLine});
  // The configuration is the shipped one and not fuzzed, so a failed load says nothing about the
  // input and stops the run.
  if (!server.Config().Load()) std::abort();
  server.Database().Open();
  fuzz::PlayFirstRequests(server, fuzz::kRowOwner);
  return 0;
}
