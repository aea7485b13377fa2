#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "engine/render/Texture.h"
#include "mobile/services/social/SocialPostRunner.h"
#include "util/Singletons.h"

namespace mobile {

/// The social client's image service: it hands a picture, as Base64 PNG, with its name to the phone's
/// client. While the service is not enabled an upload is refused with a warning and a failed result.
class SdkImageService : public util::PluginMonoSingleton<SdkImageService> {
 public:
  static constexpr std::string_view kNotEnabledWarning =
      "The image service is not enabled: nothing was uploaded";

  static void Describe(base::TypeBuilder<SdkImageService>& type);

  void Awake() override;
  void UploadImage(const std::string& name, const engine::Texture2D& texture);

  bool enabled = false;
  /// Runs as each upload starts.
  base::Callback<> UploadStarted;
  /// Told of an upload that was refused.
  base::Callback<const WebResultRecord&> UploadFailed;
};

}  // namespace mobile
