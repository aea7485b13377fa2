#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "engine/scene/Behaviour.h"
#include "mobile/hubs/SdkEventHubK.h"

namespace mobile {

/// The demo of the permission hub: it checks two permissions, asks for two others and logs the answer.
class PermissionDemo : public engine::Behaviour {
 public:
  static constexpr std::string_view kCheckLine = "Checking the permissions";
  static constexpr std::string_view kRationalePrefix = "Explain the notification permission: ";
  static constexpr std::string_view kAnswerLine = "The phone answered the permission request";
  static constexpr std::string_view kStateSeparator = " -> ";
  static constexpr SdkPermission kCheckedFirst = SdkPermission::PostNotifications;
  static constexpr SdkPermission kCheckedSecond = SdkPermission::Camera;
  static constexpr SdkPermission kRequested[] = {SdkPermission::PostNotifications,
                                                 SdkPermission::RecordAudio};

  static void Describe(base::TypeBuilder<PermissionDemo>& type);

  /// The member name of a grant state; the decimal code for one the phone should not send.
  static std::string StateName(int32_t state);

  void Listen();
  void CheckPermissions();
  void CheckRationale();
  void RequestPermissions();

 private:
  void OnResult(const PermissionResult& result);
};

}  // namespace mobile
