#include "mobile/demo/panels/ImageCacheTestPanel.h"

#include "base/Callback.h"
#include "engine/application/Debug.h"
#include "engine/scene/WorldState.h"
#include "mobile/demo/panels/PanelMessages.h"
#include "mobile/services/ImagePrefsCache.h"

namespace mobile {
namespace {

void LogPayloadReply(const PromoPayloadResult& result) {
  if (result.IsSuccess())
    engine::Debug::Log(std::string(ImageCacheTestPanel::kPayloadReplyPrefix) + result.Text);
}

/// The one reply logger of the run, made on first use.
struct PayloadLoggerState {
  base::Callback<const PromoPayloadResult&> logger;
};

using PanelMessages::Text;

}  // namespace

void ImageCacheTestPanel::Describe(base::TypeBuilder<ImageCacheTestPanel>& type) {
  type.Base<engine::Behaviour>()
      .Field("panelTexture", &ImageCacheTestPanel::panelTexture)
      .Method("SendTexture", &ImageCacheTestPanel::SendTexture)
      .Method("SaveTextureX1", &ImageCacheTestPanel::SaveTextureX1)
      .Method("SaveTextureX2", &ImageCacheTestPanel::SaveTextureX2)
      .Method("SaveTextureK2", &ImageCacheTestPanel::SaveTextureK2)
      .Method("SaveTextures", &ImageCacheTestPanel::SaveTextures)
      .Method("SaveDefaultWithCallback", &ImageCacheTestPanel::SaveDefaultWithCallback)
      .Method("CaptureToCache1", &ImageCacheTestPanel::CaptureToCache1)
      .Method("CaptureToCache2", &ImageCacheTestPanel::CaptureToCache2)
      .Method("CaptureToCache3", &ImageCacheTestPanel::CaptureToCache3)
      .Method("SendPayloadDemo", &ImageCacheTestPanel::SendPayloadDemo);
}

void ImageCacheTestPanel::SendTexture() { ImagePrefsCache::SendTexture(Text(kKey1), panelTexture); }

// A missing texture is handed on as missing: the cache then saves nothing.
void ImageCacheTestPanel::Save(std::string_view key, std::string_view extra) {
  if (!panelTexture) {
    engine::Debug::LogWarning("The panel has no texture to hand to the image cache", GetGameObject());
    return;
  }
  ImagePrefsCache::SaveTexture(Text(kGroup), Text(key), *panelTexture, Text(extra));
}

void ImageCacheTestPanel::SaveTextureX1() { Save(kKey1, kExtraX1); }
void ImageCacheTestPanel::SaveTextureX2() { Save(kKey1, kExtraX2); }
void ImageCacheTestPanel::SaveTextureK2() { Save(kKey2, kExtraE2); }

void ImageCacheTestPanel::SaveTextures() {
  ImagePrefsCache::SaveTextures(Text(kGroup), Text(kKey3), Text(kSaveTexts[0]), Text(kSaveTexts[1]),
                                panelTexture);
}

void ImageCacheTestPanel::SaveDefaultWithCallback() {
  ImagePrefsCache::Completed().Add({this, &ImageCacheTestPanel::OnCacheDone});
  ImagePrefsCache::SaveTextureDefault(Text(kGroup), Text(kKey4), Text(kExtraE2));
}

void ImageCacheTestPanel::OnCacheDone(bool success, const std::string& message) {
  ImagePrefsCache::Completed().Remove({this, &ImageCacheTestPanel::OnCacheDone});
  engine::Debug::Log(Text(kCacheDonePrefix) + (success ? "true" : "false") + Text(kCacheDoneSeparator) +
                     message);
}

void ImageCacheTestPanel::CaptureToCache1() { StartCoroutine(ScreenCaptures::CaptureToCache1(*this)); }
void ImageCacheTestPanel::CaptureToCache2() { StartCoroutine(ScreenCaptures::CaptureToCache2(*this)); }
void ImageCacheTestPanel::CaptureToCache3() { StartCoroutine(ScreenCaptures::CaptureToCache3(*this)); }

base::Shared<PromoPayload> ImageCacheTestPanel::BuildPayloadDemo() {
  const auto& t = kPayloadTexts;
  PromoPayloadBuilder builder;
  builder.TextA(Text(t[0])).TextB(Text(t[1]));
  builder.PartA(PromoPayloadPartABuilder(Text(t[2])).Number(1).Build());
  builder.PartB(PromoPayloadPartBBuilder(Text(t[3])).Text(2, Text(t[4])).Text(3, Text(t[5])).Build());
  builder.PartC(
      PromoPayloadPartCBuilder().Text(1, Text(t[6])).Text(2, Text(t[7])).Text(3, Text(t[8])).Build());
  builder.PartD(PromoPayloadPartDBuilder().Text(1, Text(t[9])).Text(3, Text(t[8])).Build());
  builder.PartE(PromoPayloadPartEBuilder().Text(1, Text(t[10])).Text(2, Text(t[11])).Build());
  return builder.Build();
}

void ImageCacheTestPanel::SendPayloadDemo() {
  const auto bridge = PromoPayloadBridge::Instance();
  if (!bridge) return;
  base::Callback<const PromoPayloadResult&>& logger = engine::WorldState<PayloadLoggerState>().logger;
  if (!logger) logger = base::Callback<const PromoPayloadResult&>(&LogPayloadReply);
  bridge->Completed.Add(logger);
  bridge->Send(BuildPayloadDemo());
}

}  // namespace mobile
