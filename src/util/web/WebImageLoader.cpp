/*
 * Fetches an image through a self-destroying WebFileLoader and puts it on the target. One way
 * waits in a coroutine, the other listens for the loader's event; both hand the loader to
 * ShowDownload, which alone decides whether the texture is replaced.
 */
#include "util/web/WebImageLoader.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "util/web/WebFileLoader.h"

namespace util {

void WebImageLoader::Describe(TypeBuilder<WebImageLoader>& type) {
  type.Base<Behaviour>()
      .Field("targetImage", &WebImageLoader::targetImage)
      .Field("imageUrl", &WebImageLoader::imageUrl)
      .Method("LoadWithEvent", &WebImageLoader::LoadWithEvent);
}

Routine WebImageLoader::LoadRoutine() {
  WebFileLoader& loader = WebFileLoader::Create(imageUrl, true);
  const Ref<WebFileLoader> held = &loader;
  co_await loader.WaitUntilDone();
  // The loader's object goes a second after its end, so it may be gone when the wait is over; the
  // reference is tested before use.
  if (held) ShowDownload(*held);
}

void WebImageLoader::LoadWithEvent() {
  WebFileLoader& loader = WebFileLoader::Create(imageUrl, true);
  loader.Completed += {this, [this](WebFileLoader& done) {
                         Log::Info("The image of {} has arrived", imageUrl);
                         ShowDownload(done);
                       }};
}

Routine WebImageLoader::LoadTwiceRoutine() {
  co_await StartCoroutine(LoadRoutine());
  // The first load has normally left a copy on disk by now, so this one can come from the cache.
  LoadWithEvent();
}

void WebImageLoader::ShowDownload(const WebFileLoader& loader) {
  if (!targetImage) return;
  const Shared<WWW>& download = loader.Www();
  // The event also comes for failed and offline loads, and offline there is no download at all.
  if (!download || !download->IsDone() || !download->GetError().empty()) {
    Log::Warning("The image of {} did not load; the old one stays", imageUrl);
    return;
  }
  const Ref<Texture2D> texture = download->GetTexture();
  if (!texture) {
    Log::Warning("The file at {} is no image; the old one stays", imageUrl);
    return;
  }
  targetImage->SetTexture(texture);
}

}  // namespace util
