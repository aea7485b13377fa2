// The configuration file, rules.pb, as the rules server loads it at start and uses it for a new player.

#include "base/Files.h"
#include "data/config/ConfigStore.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/RulesRequests.h"
#include "rules/RulesServer.h"
#include "rules/storage/PlayerDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  static const base::ManualClock clock(base::DateTime(2026, 3, 4, 12));
  const std::filesystem::path& folder = fuzz::EmptyFolder();
  base::WriteFile(folder / rules::RulesServer::kConfigFile, fuzz::AsText(data, size));

  rules::RulesServer server({.folder = folder, .clock = clock, .seed = 1, .debugLog = fuzz::ShowLine});
  // A file that cannot be read is logged and reported as false, and the game does not start.
  if (!server.Config().Load()) return 0;
  server.Database().Open();
  // The first request sets up a new player from the configuration.
  fuzz::PlayFirstRequests(server, "fuzzer");
  return 0;
}
