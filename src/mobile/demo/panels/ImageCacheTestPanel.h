#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "mobile/promo/PromoPayload.h"
#include "mobile/services/ScreenCaptures.h"

namespace mobile {

/// Buttons that hand the panel's texture, or a fresh picture of the screen, to the phone's image cache under
/// fixed keys, and one that sends a fixed promotion payload and logs the answer.
class ImageCacheTestPanel : public engine::Behaviour {
 public:
  static constexpr std::string_view kGroup = ScreenCaptures::kCacheGroup;
  static constexpr std::string_view kKey1 = ScreenCaptures::kImageKey;
  static constexpr std::string_view kKey2 = "panel";
  static constexpr std::string_view kKey3 = "pair";
  static constexpr std::string_view kKey4 = "default";
  static constexpr std::string_view kExtraX1 = ScreenCaptures::kExtraE4;
  static constexpr std::string_view kExtraX2 = "panel texture";
  static constexpr std::string_view kExtraE2 = ScreenCaptures::kExtraE2;
  static constexpr std::string_view kSaveTexts[2] = {"left", "right"};
  static constexpr std::string_view kCacheDonePrefix = "The image cache answered ";
  static constexpr std::string_view kCacheDoneSeparator = ": ";
  static constexpr std::string_view kPayloadReplyPrefix = "The payload was answered: ";
  /// The payload's texts, T1 to T12.
  static constexpr std::string_view kPayloadTexts[12] = {
      "spring", "sale", "banner", "Spring sale", "Ten percent off", "today",
      "shop",   "main", "top",    "hub",         "coins",           "gems"};

  static void Describe(base::TypeBuilder<ImageCacheTestPanel>& type);

  void SendTexture();
  void SaveTextureX1();
  void SaveTextureX2();
  void SaveTextureK2();
  void SaveTextures();
  void SaveDefaultWithCallback();
  void OnCacheDone(bool success, const std::string& message);
  void CaptureToCache1();
  void CaptureToCache2();
  void CaptureToCache3();
  /// Needs no panel: the reply logger is one callback for the whole run.
  static void SendPayloadDemo();
  /// The payload that `SendPayloadDemo` sends.
  static base::Shared<PromoPayload> BuildPayloadDemo();

  base::Ref<engine::Texture2D> panelTexture;

 private:
  void Save(std::string_view key, std::string_view extra);
};

}  // namespace mobile
