// The configuration file, rules.pb, as the rules server loads it at start.

#include "base/Files.h"
#include "data/config/ConfigStore.h"
#include "fuzz/FuzzSupport.h"
#include "rules/util/RandomUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  static const base::ManualClock clock(base::DateTime(2026, 3, 4, 12));
  const std::filesystem::path file = fuzz::EmptyFolder() / "rules.pb";
  base::WriteFile(file, fuzz::AsText(data, size));

  rules::RandomUtil random(1);
  rules::ConfigStore store(file, clock, random);
  // A file that cannot be read is logged and reported as false; the server then keeps what it had.
  store.Load();
  return 0;
}
