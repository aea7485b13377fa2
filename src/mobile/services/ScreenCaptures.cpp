/*
 * Makes routines that take the screen at the end of a frame and pass the picture to the image
 * cache, an upload service, the facade or the item hub. Each function only chooses the receiver;
 * waiting, capturing and destroying are left to `CaptureScreenAtEndOfFrame`. The texture is
 * destroyed after the hand-over, so a receiver must take what it needs from it during the call.
 */
#include "mobile/services/ScreenCaptures.h"

#include <string>

#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "mobile/facade/SdkFacade.h"
#include "mobile/services/ImagePrefsCache.h"
#include "mobile/services/ServiceRunners.h"
#include "mobile/services/social/SdkImageService.h"

namespace mobile::ScreenCaptures {
namespace {

// With the extra text as a template argument, each instance is a plain function whose address can
// serve as the callback, with nothing captured. A reference argument needs an object of static
// storage, such as the `kExtra` constants.
template <const std::string_view& Extra>
void HandToCache(engine::Texture2D& texture) {
  ImagePrefsCache::SaveTexture(std::string(kCacheGroup), std::string(kImageKey), texture, std::string(Extra));
}

}  // namespace

engine::Routine CaptureToCache1(engine::Behaviour& owner) {
  return CaptureScreenAtEndOfFrame(owner, &HandToCache<kExtraE1>, /*destroyAfter=*/true);
}
engine::Routine CaptureToCache2(engine::Behaviour& owner) {
  return CaptureScreenAtEndOfFrame(owner, &HandToCache<kExtraE2>, /*destroyAfter=*/true);
}
engine::Routine CaptureToCache3(engine::Behaviour& owner) {
  return CaptureScreenAtEndOfFrame(owner, &HandToCache<kExtraE3>, /*destroyAfter=*/true);
}
engine::Routine CaptureToCache4(engine::Behaviour& owner) {
  return CaptureScreenAtEndOfFrame(owner, &HandToCache<kExtraE4>, /*destroyAfter=*/true);
}
engine::Routine CaptureToCache5(engine::Behaviour& owner) {
  return CaptureScreenAtEndOfFrame(owner, &HandToCache<kExtraE1>, /*destroyAfter=*/true);
}

engine::Routine CaptureToUpload1(engine::Behaviour& owner) {
  return CaptureScreenAtEndOfFrame(
      owner,
      [](engine::Texture2D& texture) {
        // Looked up when the picture is handed over, not when the routine is made. If there is no
        // service by then, the picture is dropped and the texture still destroyed.
        if (const auto service = SdkImageService::Instance())
          service->UploadImage(std::string(kUploadName), texture);
      },
      /*destroyAfter=*/true);
}

engine::Routine CaptureToUpload2(engine::Behaviour& owner) {
  return CaptureScreenAtEndOfFrame(
      owner,
      [](engine::Texture2D& texture) {
        if (const auto facade = SdkFacade::Instance())
          facade->PostImageForm(std::string(kUploadName), texture);
      },
      /*destroyAfter=*/true);
}

std::string StoreMessage() {
  // The upper bound is exclusive, so 10000 itself is not drawn. The number is random, not counted,
  // and can repeat.
  return std::string(kStoreMessagePrefix) + std::to_string(engine::Random::Range(1, 10000));
}

engine::Routine CaptureToStore(engine::Behaviour& owner, base::Callback<const SdkBlobResult&> onStored) {
  // The lambda holds its own copy of `onStored`, because it runs after this function has returned
  // and the parameter is gone.
  return CaptureScreenAtEndOfFrame(
      owner,
      {&owner,
       [onStored](engine::Texture2D& texture) {
         // The clock is read inside the callback, so the title tells when the picture was taken,
         // not when the routine was requested.
         const std::string title = std::string(kStoreTitlePrefix) +
                                   engine::World::Current().GetClock().Now().ToString(kStoreDateFormat);
         // Subscribed before the upload, so that even a result reported during the `UploadText`
         // call reaches the handler.
         SdkEventHubG::StoreResultReceived().Add(onStored);
         const std::string message = StoreMessage();
         if (const auto hub = SdkEventHubG::Instance())
           hub->UploadText(std::string(kStoreText), title, &texture, message, kStoreNumber);
       }},
      /*destroyAfter=*/true);
}

}  // namespace mobile::ScreenCaptures
