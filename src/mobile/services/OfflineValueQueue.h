#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"

namespace mobile {

/// Named values that came while the device had no network, kept in order in one preference text until the
/// local player is known again and they can be reported. Numbers are written in invariant round-trip form, so
/// that a value reads back as the same float on any machine.
namespace OfflineValueQueue {

inline constexpr std::string_view kPreferenceKey = "OfflineValueQueue";
/// Between two entries, and between an entry's name and value.
inline constexpr std::string_view kEntrySeparator = ";";
inline constexpr std::string_view kPairSeparator = "=";

/// Hands on one queued value: its name and the value.
using Report = base::Callback<const std::string&, float>;

/// Appends the value when the service settings allow queueing. Throws `ArgumentError` for a name that holds a
/// separator or a value that is not finite, before anything is written.
void SaveFloat(std::string_view name, float value);
/// Hands every queued value to `report`, oldest first, and then deletes the queue. An entry that does not
/// read is skipped with a warning, so that it cannot block the others for good.
void Flush(const Report& report);
void Clear();
/// Empty when nothing is queued.
std::string Load();
void Store(std::string_view text);

}  // namespace OfflineValueQueue
}  // namespace mobile
