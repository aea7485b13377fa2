#include "mobile/hubs/SdkEventHubK.h"

#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/hubs/MessageGuard.h"
#include "mobile/native/ReceiverNativeCalls.h"
#include "mobile/native/Separators.h"
#include "mobile/records/RecordText.h"

namespace mobile {
namespace {

struct HubKStatics {
  base::Event<const PermissionResult&> permissionsAnswered;
};

}  // namespace

void SdkEventHubK::Describe(base::TypeBuilder<SdkEventHubK>& type) {
  type.Base<util::SingletonBehaviour>().Method("OnPermissionsResult", &SdkEventHubK::OnPermissionsResult);
}

base::Event<const PermissionResult&>& SdkEventHubK::PermissionsAnswered() {
  return engine::WorldState<HubKStatics>().permissionsAnswered;
}

SdkPermission SdkEventHubK::PermissionFromName(std::string_view name) {
  for (int32_t value = 0; value < SdkPermissionNames::kCount; ++value) {
    const auto permission = static_cast<SdkPermission>(value);
    if (SdkPermissionNames::FullName(permission) == name) return permission;
  }
  return SdkPermission::Unknown;
}

bool SdkEventHubK::IsGranted(SdkPermission permission) {
  SdkPermissionNames::FullName(permission);
  return false;
}

bool SdkEventHubK::ShouldExplain(SdkPermission permission) {
  SdkPermissionNames::FullName(permission);
  return false;
}

void SdkEventHubK::RequestByName(const std::vector<std::string>& names) {
  for (const std::string& name : names) RequireNoSeparator(name, "SdkEventHubK.Request", {kFieldSeparator});
  PermissionNativeCalls::Request(JoinList(names));
}

void SdkEventHubK::Request(const std::vector<SdkPermission>& permissions) {
  std::vector<std::string> names;
  for (const SdkPermission permission : permissions)
    names.push_back(SdkPermissionNames::FullName(permission));
  RequestByName(names);
}

void SdkEventHubK::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkEventHubK::OnPermissionsResult(std::optional<std::string> message) {
  constexpr std::string_view kWhere = "SdkEventHubK.OnPermissionsResult";
  engine::Debug::Log(std::string(kAnswerLogPrefix) + message.value_or(""));
  const auto result = ReadMessage(kWhere, [&] {
    const std::vector<std::string> lists = base::Split(RequireText(message, kWhere), kRecordSeparator);
    const std::vector<std::string> names = SplitList(RecordText::Piece(lists, 0, kWhere));
    const std::vector<std::string> codes = SplitList(RecordText::Piece(lists, 1, kWhere));
    for (const std::string& name : names) engine::Debug::Log(name);
    for (const std::string& code : codes) engine::Debug::Log(code);
    PermissionResult read;
    read.Results = ReadPermissionCodes(names, codes, kWhere);
    return read;
  });
  if (result) PermissionsAnswered().Invoke(*result);
}

}  // namespace mobile
