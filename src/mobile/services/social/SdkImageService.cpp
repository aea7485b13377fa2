#include "mobile/services/social/SdkImageService.h"

#include "base/Text.h"
#include "engine/application/Debug.h"
#include "engine/scene/GameObject.h"
#include "mobile/native/SdkNativeCalls.h"

namespace mobile {

void SdkImageService::Describe(base::TypeBuilder<SdkImageService>& type) {
  type.Base<util::SingletonBehaviour>().Field("enabled", &SdkImageService::enabled);
}

void SdkImageService::Awake() { engine::DontDestroyOnLoad(GetGameObject()); }

void SdkImageService::UploadImage(const std::string& name, const engine::Texture2D& texture) {
  UploadStarted();
  if (!enabled) {
    engine::Debug::LogWarning(kNotEnabledWarning, GetGameObject());
    UploadFailed(WebResultRecord(false, std::string(kNotEnabledWarning)));
    return;
  }
  SdkNativeCalls::UploadImage(name, base::ToBase64(texture.Pixels().EncodePng()));
}

}  // namespace mobile
