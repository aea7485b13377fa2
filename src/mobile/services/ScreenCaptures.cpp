#include "mobile/services/ScreenCaptures.h"

#include <string>

#include "engine/render/Texture.h"
#include "mobile/services/ImagePrefsCache.h"
#include "mobile/services/ServiceRunners.h"

namespace mobile::ScreenCaptures {
namespace {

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

}  // namespace mobile::ScreenCaptures
