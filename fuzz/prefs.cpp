// The preferences file, preferences.json, as the game reads it at the first look-up.

#include "base/Files.h"
#include "base/Json.h"
#include "engine/EngineTypes.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace PlayerPrefs = engine::PlayerPrefs;

constexpr char kChangedKey[] = "volume";

/// Starts a world on the folder, reads the preferences, changes one and quits, which saves them.
void ReadAndSave(const std::filesystem::path& folder) {
  engine::World world({.dataFolder = folder, .startDate = base::DateTime(2026, 3, 4, 12)});
  PlayerPrefs::GetString("language");
  PlayerPrefs::SetInt(kChangedKey, PlayerPrefs::GetInt(kChangedKey) + 1);
}

base::Json WithoutChangedKey(const std::filesystem::path& file) {
  base::Json document = base::Json::Parse(base::ReadFile(file));
  document.Remove(kChangedKey);
  return document;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::RegisterEngineTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static int failures = 0;
  static base::LogSink errors([](base::LogLevel level, std::string_view) { failures += IsFailure(level); });
  const std::filesystem::path& folder = fuzz::EmptyFolder();
  const std::filesystem::path file = folder / PlayerPrefs::kFileName;
  base::WriteFile(file, fuzz::AsText(data, size));
  ReadAndSave(folder);

  // What the game wrote itself must read back cleanly, with every value that it held.
  failures = 0;
  const base::Json written = WithoutChangedKey(file);
  ReadAndSave(folder);
  if (failures || written.ToString() != WithoutChangedKey(file).ToString()) {
    std::fprintf(stderr, "The preferences that the game wrote did not read back:\n%s\n",
                 written.ToString().c_str());
    std::abort();
  }
  return 0;
}
