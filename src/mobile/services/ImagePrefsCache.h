#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Describe.h"
#include "base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"

namespace mobile {

/// Hands textures, as Base64 PNG text, and texts to the native side, which keeps them; this side keeps
/// nothing. Its object is made on the first hand-over.
class ImagePrefsCache : public engine::Behaviour {
 public:
  /// Stands between the key and the picture of every hand-over.
  static constexpr std::string_view kPictureTag = "png";

  static void Describe(base::TypeBuilder<ImagePrefsCache>& type);

  /// None until the first hand-over makes it.
  static base::Ref<ImagePrefsCache> Instance();
  static ImagePrefsCache& Ensure();
  static base::Event<const std::string&>& Changed();
  /// Told whether the native side kept what it was handed, and why not.
  static base::Event<bool, const std::string&>& Completed();
  static std::string& TextA();
  static std::string& TextB();

  static void SaveTexture(std::string group, std::string key, const engine::Texture2D& texture,
                          std::string extra);
  static void SaveTextureDefault(std::string group, std::string key, std::string extra);
  /// With no texture, only the four texts go.
  static void SaveTextures(std::string a, std::string b, std::string c, std::string d,
                           base::Ref<engine::Texture2D> texture);
  /// The empty text stands for no texture.
  static void SendTexture(std::string key, base::Ref<engine::Texture2D> texture);
};

}  // namespace mobile
