#pragma once

#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "base/Shared.h"
#include "engine/render/Texture.h"

namespace mobile {

/// A record of a list answer: four texts, the third a picture address, and a number. Its picture is fetched
/// on request and kept.
class SdkPictureRecord : public base::SharedObject {
 public:
  SdkPictureRecord(std::string textA, std::string textB, std::string pictureUrl, std::string textD,
                   int64_t value)
      : TextA(std::move(textA)),
        TextB(std::move(textB)),
        PictureUrl(std::move(pictureUrl)),
        TextD(std::move(textD)),
        Value(value) {}

  /// Fetches the picture unless it is present; it arrives later, or never for an address that fails.
  void LoadPicture();

  std::string TextA;
  std::string TextB;
  std::string PictureUrl;
  std::string TextD;
  int64_t Value;
  base::Ref<engine::Texture2D> Picture;
};

}  // namespace mobile
