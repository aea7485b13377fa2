#include "mobile/receivers/SdkPermission.h"

#include <array>

#include "engine/application/Debug.h"
#include "mobile/hubs/SdkEventHubK.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

constexpr std::array<std::string_view, SdkPermissionNames::kCount> kNames = {
    "ReadCalendar",
    "WriteCalendar",
    "ReadCallHistory",
    "WriteCallHistory",
    "RedirectCalls",
    "ReadDeviceState",
    "ReadOwnNumber",
    "PlaceCalls",
    "TakeCalls",
    "AddVoiceMessages",
    "UseInternetCalls",
    "SendTexts",
    "ReceiveTexts",
    "ReadTexts",
    "ReceivePushMessages",
    "ReceivePictureMessages",
    "Camera",
    "ReadContacts",
    "WriteContacts",
    "ListAccounts",
    "ReadFiles",
    "WriteFiles",
    "ManageFiles",
    "ReadPictures",
    "ReadVideos",
    "ReadSounds",
    "ReadChosenMedia",
    "OpenMediaLibrary",
    "FindNearbyDevices",
    "ScanWireless",
    "ConnectWireless",
    "AnnounceWireless",
    "NearbyNetworks",
    "RoughLocation",
    "FineLocation",
    "BackgroundLocation",
    "MediaLocation",
    "ActivityRecognition",
    "RangeDevices",
    "RecordAudio",
    "Vibrate",
    "Network",
    "NetworkState",
    "NetworkSettings",
    "KeepAwake",
    "ForegroundWork",
    "StartAtBoot",
    "Biometrics",
    "TouchId",
    "NearField",
    "BodySensors",
    "BodySensorsBackground",
    "DrawOverApps",
    "WriteSettings",
    "InstallApps",
    "ScheduleAlarms",
    "UseAlarms",
    "FullScreenAlerts",
    "ReadLimitedMedia",
    "Reminders",
    "PostNotifications",
};

}  // namespace

std::string_view SdkPermissionNames::Name(SdkPermission permission) {
  const auto value = static_cast<uint32_t>(permission);
  return value < kNames.size() ? kNames[value] : std::string_view("Unknown");
}

std::string SdkPermissionNames::FullName(SdkPermission permission) {
  std::string_view prefix = kCommonPrefix;
  switch (permission) {
    case SdkPermission::FineLocation: prefix = kLocationPrefix; break;
    case SdkPermission::BackgroundLocation:
    case SdkPermission::MediaLocation: prefix = kLocationExtraPrefix; break;
    case SdkPermission::BodySensors: prefix = kSensorPrefix; break;
    default: break;
  }
  return std::string(prefix) + std::string(Name(permission));
}

bool SdkPermissionNames::IsBasic(SdkPermission permission) { return static_cast<uint32_t>(permission) <= 36; }

PermissionMap<int32_t> ReadPermissionCodes(const std::vector<std::string>& names,
                                           const std::vector<std::string>& codes, std::string_view where) {
  PermissionMap<int32_t> map;
  for (size_t i = 0; i < names.size(); ++i) {
    const int32_t code = RecordText::Int(RecordText::Piece(codes, i, where), where);
    const SdkPermission permission = SdkEventHubK::PermissionFromName(names[i]);
    if (permission == SdkPermission::Unknown) {
      engine::Debug::Log(std::string(where) + " skips an unknown permission: " + names[i]);
      continue;
    }
    map.TryAdd(permission, code);
  }
  return map;
}

SdkPermissionResult::SdkPermissionResult(const std::vector<std::string>& names,
                                         const std::vector<std::string>& stateTexts) {
  for (const auto& [permission, code] : ReadPermissionCodes(names, stateTexts, "SdkPermissionResult")) {
    states.Set(permission, static_cast<SdkPermissionState>(code));
  }
}

}  // namespace mobile
