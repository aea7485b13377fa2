#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Callback.h"
#include "base/Describe.h"
#include "mobile/receivers/SdkPermission.h"
#include "util/Singletons.h"

namespace mobile {

/// The native side's answer to a permission request: a result code for each permission it names.
class PermissionResult {
 public:
  PermissionMap<int32_t> Results;
};

/// The front for the phone's permissions: it names them for the native side, sends requests and turns the
/// answer into one event.
class SdkEventHubK : public util::PluginMonoSingleton<SdkEventHubK> {
 public:
  static constexpr std::string_view kAnswerLogPrefix = "Permission answer: ";

  static void Describe(base::TypeBuilder<SdkEventHubK>& type);

  static base::Event<const PermissionResult&>& PermissionsAnswered();

  /// The first permission, by value, whose full name is the name; `SdkPermission::Unknown` when none is.
  static SdkPermission PermissionFromName(std::string_view name);
  /// False: this platform has no permission query.
  static bool IsGranted(SdkPermission permission);
  /// Whether the phone would explain why the permission is asked for; false, as this platform has no such
  /// query, once the full name is made.
  static bool ShouldExplain(SdkPermission permission);
  /// Throws `ArgumentError` for a name that holds the field separator, before anything is sent.
  static void RequestByName(const std::vector<std::string>& names);
  static void Request(const std::vector<SdkPermission>& permissions);

  void Awake() override;
  /// The answer is the names and the codes, each list joined at the field separator, with the record
  /// separator between the two lists.
  void OnPermissionsResult(std::optional<std::string> message);
};

}  // namespace mobile
