#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Shared.h"
#include "mobile/records/CodeMessageResult.h"

namespace mobile {

/// A permission the phone grants, as the native side numbers it. Only the values travel; the names reach the
/// native side inside `SdkPermissionNames::FullName`.
enum class SdkPermission : int32_t {
  ReadCalendar = 0,
  Camera = 16,
  ReadContacts = 17,
  FineLocation = 34,
  BackgroundLocation = 35,
  MediaLocation = 36,
  RecordAudio = 39,
  BodySensors = 50,
  PostNotifications = 60,
  /// What a look-up by full name answers when no permission has that name.
  Unknown = 61,
};

/// What the native side answers for one permission.
enum class SdkPermissionState : int32_t { Granted = 0, Denied = 1, DeniedForever = 2 };

namespace SdkPermissionNames {

/// The number of named permissions: values 0 up to, not including, `SdkPermission::Unknown`.
inline constexpr int32_t kCount = 61;
/// The prefixes of the full names; most permissions take the common one.
inline constexpr std::string_view kCommonPrefix = "device.permission.";
inline constexpr std::string_view kLocationPrefix = "device.permission.location.";
inline constexpr std::string_view kLocationExtraPrefix = "device.permission.location.extra.";
inline constexpr std::string_view kSensorPrefix = "device.sensor.permission.";

/// The member name of a permission; "Unknown" for a value outside the named ones.
std::string_view Name(SdkPermission permission);
/// The native side's name of the permission: its prefix, chosen by value, and its member name.
std::string FullName(SdkPermission permission);
/// True for the values 0 to 36, read as unsigned.
bool IsBasic(SdkPermission permission);

}  // namespace SdkPermissionNames

/// The states of an answer, by permission.
template <class State>
using PermissionMap = base::OrderedMap<SdkPermission, State>;

/// Pairs names and decimal codes by position. A name that matches no permission is skipped with a log line,
/// and a permission named twice keeps its first state: the rest of the answer still counts. Throws
/// `RangeError` naming `where` for fewer codes than names and `FormatError` for a code that is no number.
PermissionMap<int32_t> ReadPermissionCodes(const std::vector<std::string>& names,
                                           const std::vector<std::string>& codes, std::string_view where);

/// The native side's answer to a permission request: a result (null when built from names and states) and the
/// state of each permission it names.
class SdkPermissionResult {
 public:
  /// Throws as `ReadPermissionCodes` does.
  SdkPermissionResult(const std::vector<std::string>& names, const std::vector<std::string>& states);

  const base::Shared<CodeMessageResult>& Result() const { return result; }
  const PermissionMap<SdkPermissionState>& States() const { return states; }

 private:
  base::Shared<CodeMessageResult> result;
  PermissionMap<SdkPermissionState> states;
};

}  // namespace mobile
