/*
 * Turns pictures into text and passes them, with their keys and other texts, to named methods of
 * the native image cache. Each hand-over first calls `Ensure`, so that the component exists before
 * the native side is called. The component, the two events and the two texts share one record in
 * the engine's world state, and the static accessors give direct access to it.
 */
#include "mobile/services/ImagePrefsCache.h"

#include "base/Text.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/WorldState.h"
#include "mobile/native/NativeBridge.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

constexpr NativeClass kImageCacheClass{"tactics.mobile.ImageCache"};

// The accessors return references to the events and texts in this record, so a subscription or a
// write through them changes the shared state itself.
struct CacheStatics {
  base::Ref<ImagePrefsCache> instance;
  base::Event<const std::string&> changed;
  base::Event<bool, const std::string&> completed;
  std::string textA;
  std::string textB;
};

CacheStatics& Statics() { return engine::WorldState<CacheStatics>(); }

// The pixels become PNG bytes first and Base64 second, so that a binary picture can go as a text
// argument.
std::string PictureText(const engine::Texture2D& texture) {
  return base::ToBase64(texture.Pixels().EncodePng());
}

// Read from the settings asset at each hand-over, so a changed setting counts from the next call
// on.
NativeArgument Flag() { return Pack::Bool(SdkSettingsAsset::Instance().PictureFlag); }
NativeArgument Number() { return Pack::Int(SdkSettingsAsset::Instance().PictureInitC); }

}  // namespace

void ImagePrefsCache::Describe(base::TypeBuilder<ImagePrefsCache>& type) { type.Base<engine::Behaviour>(); }

base::Ref<ImagePrefsCache> ImagePrefsCache::Instance() { return Statics().instance; }

ImagePrefsCache& ImagePrefsCache::Ensure() {
  // A reference to the stored slot, not a copy: the assignment below fills the shared record, so
  // the next call finds the component and makes no second object.
  base::Ref<ImagePrefsCache>& instance = Statics().instance;
  if (!instance) {
    engine::GameObject& object =
        engine::GameObject::Create(std::string(base::TypeOf<ImagePrefsCache>().name));
    instance = object.AddComponent<ImagePrefsCache>();
  }
  return *instance;
}

base::Event<const std::string&>& ImagePrefsCache::Changed() { return Statics().changed; }
base::Event<bool, const std::string&>& ImagePrefsCache::Completed() { return Statics().completed; }
std::string& ImagePrefsCache::TextA() { return Statics().textA; }
std::string& ImagePrefsCache::TextB() { return Statics().textB; }

void ImagePrefsCache::SaveTexture(std::string group, std::string key, const engine::Texture2D& texture,
                                  std::string extra) {
  Ensure();
  kImageCacheClass("imageCacheSaveTexture",
                   NativeArgumentsOf(Pack::Text(std::move(group)), Pack::Text(std::move(key)),
                                     Pack::Text(std::string(kPictureTag)), Pack::Text(PictureText(texture)),
                                     Pack::Text(std::move(extra)), Flag(), Number()));
}

void ImagePrefsCache::SaveTextureDefault(std::string group, std::string key, std::string extra) {
  Ensure();
  // No picture goes here, and neither do the flag and the number: the four texts are group, key,
  // picture tag and extra.
  kImageCacheClass(
      "imageCacheSaveTextureDefault",
      TextArgumentsOf(std::move(group), std::move(key), std::string(kPictureTag), std::move(extra)));
}

void ImagePrefsCache::SaveTextures(std::string a, std::string b, std::string c, std::string d,
                                   base::Ref<engine::Texture2D> texture) {
  Ensure();
  // Must come before `PictureText`, which needs a texture to read. Without one a different native
  // method is called, and the flag and the number, which go only with a picture, are left out.
  if (!texture) {
    kImageCacheClass("imageCacheSaveTexts",
                     TextArgumentsOf(std::move(a), std::move(b), std::move(c), std::move(d)));
    return;
  }
  kImageCacheClass(
      "imageCacheSaveTextures",
      NativeArgumentsOf(Pack::Text(std::move(a)), Pack::Text(std::move(b)), Pack::Text(std::move(c)),
                        Pack::Text(std::move(d)), Pack::Text(PictureText(*texture)), Flag(), Number()));
}

void ImagePrefsCache::SendTexture(std::string key, base::Ref<engine::Texture2D> texture) {
  Ensure();
  // Unlike `SaveTextures`, this calls the same native method with or without a texture; only the
  // second text tells the two cases apart.
  kImageCacheClass("imageCacheSendTexture",
                   TextArgumentsOf(std::move(key), texture ? PictureText(*texture) : std::string()));
}

}  // namespace mobile
