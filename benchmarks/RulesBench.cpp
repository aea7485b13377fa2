// What a request costs beyond the database commit that it cannot avoid.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "Figures.h"
#include "base/Files.h"
#include "protocol/ResponseEnvelope.h"
#include "rules/account/PlayerAccount.h"
#include "rules/storage/Sqlite.h"

namespace rules {
namespace {

namespace fs = std::filesystem;

constexpr const char* kClient = "5f0c6a52-7d3b-4c1e-9a84-2b6e1d7f3c90";
constexpr int kChandlery = 47000001;
constexpr int kCoins = 43000001;
constexpr int kWhetstone = 43200100;
constexpr int kRequests = 2000;
/// Enough for the write-ahead log to reach its full size; while it grows, a commit costs more.
constexpr int kWarmUpRequests = 1200;

/// A player of the sample game, whose files lie beside the program: the temporary folder may be in memory.
class Player {
 public:
  Player(const char* name, int timesTheRows) : folder(MakeFolder(name)) {
    server.Config().Load();
    server.Database().Open();
    Send(GameMessage(RequestKind::Login));
    PlayerAccount& account = *server.Find(kClient);
    account.AddItemCount(kCoins, 1'000'000'000);
    Send(GameMessage(RequestKind::GetShops));

    int rows = 0;
    server.Database().LoadOwner(kClient, [&](auto...) { ++rows; });
    for (int id = 1; id <= rows * (timesTheRows - 1); ++id) account.AddItemCount(id, 1);
    for (int i = 0; i < kWarmUpRequests; ++i) Buy();
  }

  ~Player() {
    server.Database().Close();
    RemoveFolder(folder);
  }

  /// Changes two rows: the coins and the whetstones.
  void Buy() { Send(GameMessage(RequestKind::BuyFromShop, kChandlery, 1, 1)); }

  fs::path DatabaseFile() const { return folder / RulesServer::kDatabaseFile; }

 private:
  static fs::path MakeFolder(const char* name) {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path folder = build / fmt::format("bench-{}-{}", name, getpid());
    WriteFile(folder / RulesServer::kConfigFile,
              ReadFile(build / "content/StreamingAssets" / RulesServer::kConfigFile));
    return folder;
  }

  static void Check(const ResponseEnvelope& answer) {
    if (IsRefusal(answer.message.resultCode)) throw StateError(answer.message.ToString());
  }

  void Send(GameMessage request) { server.HandleRequest(std::move(request), kClient); }

  fs::path folder;
  ManualClock clock{DateTime(2025, 3, 12)};
  RulesServer server{{.folder = folder, .clock = clock, .onAnswer = Check}};
};

/// Writes the two rows of a purchase straight into a player's database.
class BareWriter {
 public:
  explicit BareWriter(const fs::path& file) : connection(file) {
    connection.Execute("PRAGMA synchronous = FULL");
  }

  void Write() {
    // SQLite skips a write that changes nothing.
    value = std::to_string(++serial);
    begin.Run();
    for (const std::string& key : keys) update.Run(Sqlite::Blob{value}, kClient, key);
    commit.Run();
  }

 private:
  Sqlite::Connection connection;
  Sqlite::Statement begin{connection, "BEGIN IMMEDIATE"};
  Sqlite::Statement update{
      connection, "UPDATE player_rows SET value = ? WHERE owner = ? AND table_number = 3 AND key = ?"};
  Sqlite::Statement commit{connection, "COMMIT"};
  std::string keys[2] = {std::to_string(kCoins), std::to_string(kWhetstone)};
  int serial = 100'000'000;
  Bytes value;
};

/// Takes turns between the two, so that a busy disk weighs on both alike.
template <class Measured, class Reference>
void Compare(benchmark::State& state, const char* what, double target, Measured measured,
             Reference reference) {
  for (auto _ : state) bench::ReportRatio(what, target, measured, reference, kRequests);
}

void SavingRequestAgainstBareTransaction(benchmark::State& state) {
  Player player("request", 1);
  Player twin("bare", 1);
  BareWriter bare(twin.DatabaseFile());
  Compare(
      state, "A saving request, against a bare transaction", 1.5, [&] { player.Buy(); },
      [&] { bare.Write(); });
}
BENCHMARK(SavingRequestAgainstBareTransaction)->Iterations(1)->UseRealTime();

void SavingRequestWithHundredTimesTheRows(benchmark::State& state) {
  Player veteran("veteran", 100);
  Player novice("novice", 1);
  Compare(
      state, "A saving request with 100 x the rows, against 1 x", 1.2, [&] { veteran.Buy(); },
      [&] { novice.Buy(); });
}
BENCHMARK(SavingRequestWithHundredTimesTheRows)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace rules
