#include "engine/prefs/PlayerPrefs.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Parse.h"
#include "engine/Engine.h"
#include "engine/application/Application.h"
#include "engine/scene/World.h"

namespace engine::PlayerPrefs {
namespace {

namespace fs = std::filesystem;

using Preference = std::variant<int, float, std::string>;
using Preferences = std::map<std::string, Preference, std::less<>>;

/// JSON has no number for these, so they are kept as `{ "float": "NaN" }`.
Json NonFinite(float value) {
  Json json;
  json.Set("float", std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
  return json;
}

Json ToJson(const Preference& preference) {
  const float* real = std::get_if<float>(&preference);
  if (real && !std::isfinite(*real)) return NonFinite(*real);
  return std::visit([](const auto& value) { return Json(value); }, preference);
}

Preference FromJson(const Json& json) {
  if (json.IsInteger()) return json.AsInt();
  if (json.IsNumber()) return json.AsFloat();
  if (json.IsObject()) return ParseFloat(json.At("float").AsText());
  return json.AsText();
}

/// Never onto a file that was set aside before.
fs::path FreeDamagedName(const fs::path& file) {
  for (int number = 1;; ++number) {
    fs::path kept = fs::path(file).concat(fmt::format(".damaged{}", number));
    if (!FileExists(kept)) return kept;
  }
}

/// The file itself, or, where its text was read before and may have been saved over since, that text. The
/// player starts afresh, and is told where it went. Where it cannot be set aside, nothing can start afresh,
/// since that would write over it: this throws, and the file is left as it is.
void SetAside(const fs::path& file, const std::optional<std::string>& textAsRead, std::string_view why) {
  const fs::path kept = FreeDamagedName(file);
  const auto cannot = [&](std::string_view reason) {
    return IoError(
        fmt::format("The preferences are damaged ({}), and they cannot be set aside to start afresh ({}). {} "
                    "is left as it "
                    "is",
                    why, reason, file.string()));
  };
  try {
    textAsRead ? WriteFile(kept, *textAsRead) : fs::rename(file, kept);
  } catch (const fs::filesystem_error& failure) {
    throw cannot(fmt::format("{} cannot be made: {}", kept.string(), failure.code().message()));
  } catch (const IoError& failure) {
    throw cannot(failure.what());
  }
  const std::string message = fmt::format(
      "The preferences are damaged ({}). The file is kept as {}; mend it and put it back to get your game "
      "back",
      why, kept.string());
  Log::Error("{}", message);
  Application::TellPlayer(message);
}

struct Store {
  Store() {
    // A world without a data folder keeps them in memory only.
    const fs::path& folder = World::Current().Settings().dataFolder;
    if (folder.empty()) return;
    file = folder / kFileName;
    Read();
    World::Current().shutDown += &Save;
  }

  void Read() {
    if (!FileExists(file)) return;
    try {
      std::string text = ReadFile(file);
      const Json document = Json::Parse(text, file.string());
      for (const auto& [key, value] : document.Members()) values[key] = FromJson(value);
      textAsRead = std::move(text);
    } catch (const FormatError& error) {
      values.clear();
      SetAside(file, std::nullopt, error.what());
    }
  }

  fs::path file;
  Preferences values;
  /// The file's text at the start, for a value that the game later finds damaged.
  std::optional<std::string> textAsRead;
  bool changed = false;
};

template <class T>
T Get(std::string_view key, T fallback) {
  const Preferences& values = WorldState<Store>().values;
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, const Preference& value) {
  Store& store = WorldState<Store>();
  const auto [entry, isNew] = store.values.try_emplace(std::string(key), value);
  store.changed |= isNew || std::exchange(entry->second, value) != value;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return WorldState<Store>().values.contains(key); }

void Load() { WorldState<Store>(); }

void SetAsideAsDamaged(std::string_view why) {
  Store& store = WorldState<Store>();
  if (store.textAsRead) SetAside(store.file, store.textAsRead, why);
  store.textAsRead.reset();
  // What was saved since the start goes too, at the next save.
  store.changed = !store.values.empty() || FileExists(store.file);
  store.values.clear();
}

void DeleteKey(std::string_view key) {
  Store& store = WorldState<Store>();
  store.changed |= store.values.erase(std::string(key)) > 0;
}

void DeleteAll() {
  Store& store = WorldState<Store>();
  store.changed |= !std::exchange(store.values, {}).empty();
}

void Save() {
  Store& store = WorldState<Store>();
  if (!store.changed || store.file.empty()) return;
  Json document = Json::Object();
  for (const auto& [key, value] : store.values) document.Set(key, ToJson(value));
  WriteFile(store.file, document.ToString(Json::Layout::Indented) + '\n');
  store.changed = false;
}

}  // namespace engine::PlayerPrefs
