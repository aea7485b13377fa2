#include "mobile/services/ServiceLog.h"

#include "engine/application/Application.h"
#include "engine/application/Debug.h"
#include "engine/scene/Object.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {

void ServiceLog::Describe(base::TypeBuilder<ServiceLog>& type) { type.Base<util::SingletonBehaviour>(); }

void ServiceLog::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void ServiceLog::Write(const std::optional<std::string>& message, int level) {
  Instance();
  if (!message) return;
  if (ServiceSettingsAssetA::Instance().muteLog) return;
  if (!engine::Application::IsEditor()) return;
  WriteAtLevel(level, *message);
}

void ServiceLog::WriteAtLevel(int level, std::string_view message) {
  switch (level) {
    case kError: engine::Debug::LogError(message); break;
    case kWarning: engine::Debug::LogWarning(message); break;
    case kException: engine::Debug::LogException(base::Error(std::string(message))); break;
    default: engine::Debug::Log(message); break;
  }
}

}  // namespace mobile
