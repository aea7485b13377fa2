/*
 * Collects named numbers in one preference text and later replays them to a callback. `SaveFloat`
 * loads the text, appends an entry and stores it again; `Flush` cuts the text at the same
 * separators, reports the entries that read and clears the key.
 */
#include "mobile/services/OfflineValueQueue.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "mobile/native/Separators.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile::OfflineValueQueue {
namespace {

/// Exactly the round-trip text that `SaveFloat` writes: no group separators, no other decimal mark.
std::optional<float> ReadValue(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // `from_chars` stops at the first character that it cannot use, so the end must be compared too:
  // "1.5x" yields 1.5 but is refused for the "x" left over.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void SaveFloat(std::string_view name, float value) {
  if (!ServiceSettingsAssetA::Instance().queueWhenOffline) return;
  RequireNoSeparator(name, "OfflineValueQueue.SaveFloat", {kEntrySeparator, kPairSeparator});
  if (!std::isfinite(value))
    throw base::ArgumentError(fmt::format("The value of \"{}\" cannot be queued: it is not finite", name));
  const std::string entry = fmt::format("{}{}{}", name, kPairSeparator, value);
  const std::string queued = Load();
  // The first entry gets no leading separator: the text is "a=1.5" after one call and
  // "a=1.5;b=2.5" after the next.
  Store(queued.empty() ? entry : queued + std::string(kEntrySeparator) + entry);
}

void Flush(const Report& report) {
  const std::string queued = Load();
  if (!queued.empty()) {
    // `front()` takes one character, here and for the pair separator below, so both constants must
    // stay one character long.
    for (const std::string& piece : base::Split(queued, kEntrySeparator.front())) {
      // The first pair separator is the one that `SaveFloat` wrote, since it refuses names that
      // hold one: "a=1.5" gives the name "a" and the value text "1.5".
      const size_t separator = piece.find(kPairSeparator.front());
      const std::optional<float> value = separator == std::string::npos
                                             ? std::nullopt
                                             : ReadValue(std::string_view(piece).substr(separator + 1));
      if (!value) {
        engine::Debug::LogWarning(
            fmt::format("A queued offline value does not read and is dropped: \"{}\"", piece));
        continue;
      }
      if (report) report(piece.substr(0, separator), *value);
    }
  }
  // Reached only after the whole loop: if `report` throws, the queue stays and the next flush
  // starts again from its oldest entry.
  Clear();
}

void Clear() { engine::PlayerPrefs::DeleteKey(kPreferenceKey); }

std::string Load() { return engine::PlayerPrefs::GetString(kPreferenceKey); }

void Store(std::string_view text) { engine::PlayerPrefs::SetString(kPreferenceKey, text); }

}  // namespace mobile::OfflineValueQueue
