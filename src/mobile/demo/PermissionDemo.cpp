/*
 * Runs permission checks and a permission request through the event hub and writes the outcome to
 * the debug log. Checks are answered at once by their return value, while a request is answered
 * later through the hub's event, which reaches the log only if Listen has subscribed.
 */
#include "mobile/demo/PermissionDemo.h"

#include <vector>

#include "engine/application/Debug.h"
#include "mobile/receivers/SdkPermission.h"

namespace mobile {

namespace {

// Both results are literals, so the returned view stays valid after the call.
std::string_view BoolText(bool value) { return value ? "true" : "false"; }

}  // namespace

void PermissionDemo::Describe(base::TypeBuilder<PermissionDemo>& type) {
  type.Base<engine::Behaviour>()
      .Method("Listen", &PermissionDemo::Listen)
      .Method("CheckPermissions", &PermissionDemo::CheckPermissions)
      .Method("CheckRationale", &PermissionDemo::CheckRationale)
      .Method("RequestPermissions", &PermissionDemo::RequestPermissions);
}

std::string PermissionDemo::StateName(int32_t state) {
  switch (static_cast<SdkPermissionState>(state)) {
    case SdkPermissionState::Granted: return "Granted";
    case SdkPermissionState::Denied: return "Denied";
    case SdkPermissionState::DeniedForever: return "DeniedForever";
  }
  // The switch has no default, so a code outside the three members falls through to here and is
  // logged as its number instead of being lost.
  return std::to_string(state);
}

void PermissionDemo::Listen() { SdkEventHubK::PermissionsAnswered() += {this, &PermissionDemo::OnResult}; }

void PermissionDemo::CheckPermissions() {
  engine::Debug::Log(kCheckLine);
  engine::Debug::Log(BoolText(SdkEventHubK::IsGranted(kCheckedFirst)));
  engine::Debug::Log(BoolText(SdkEventHubK::IsGranted(kCheckedSecond)));
  // The rationale is asked for the first checked permission alone, so one check logs four lines:
  // the heading, two answers and the explanation.
  CheckRationale();
}

void PermissionDemo::CheckRationale() {
  engine::Debug::Log(std::string(kRationalePrefix) +
                     std::string(BoolText(SdkEventHubK::ShouldExplain(kCheckedFirst))));
}

void PermissionDemo::RequestPermissions() {
  // The hub's request is a class operation; the singleton must stand all the same, for its answer.
  SdkEventHubK::Instance();
  SdkEventHubK::Request(std::vector<SdkPermission>(std::begin(kRequested), std::end(kRequested)));
}

void PermissionDemo::OnResult(const PermissionResult& result) {
  engine::Debug::Log(kAnswerLine);
  // One answer can cover several permissions, and each gets its own line, such as the full name
  // followed by " -> Granted".
  for (const auto& [permission, state] : result.Results) {
    engine::Debug::Log(SdkPermissionNames::FullName(permission) + std::string(kStateSeparator) +
                       StateName(state));
  }
}

}  // namespace mobile
