#include "mobile/hubs/SdkPictureRecord.h"

#include "mobile/services/ServiceRunners.h"

namespace mobile {

void SdkPictureRecord::LoadPicture() {
  if (Picture) return;
  ServiceRunner::EnsureAndSubscribe(
      PictureUrl, {this, [this](base::Ref<engine::Texture2D> texture) { Picture = texture; }});
}

}  // namespace mobile
