#pragma once

#include <string>

#include "util/Util.h"

namespace engine {
class RawImage;
}

namespace util {

class WebFileLoader;

/// Shows a remote image on a raw image, through a `WebFileLoader`, which keeps a copy on disk. A failed
/// download, or bytes that are no image, leave the old texture in place and log why.
class WebImageLoader : public Behaviour {
 public:
  static void Describe(TypeBuilder<WebImageLoader>& type);

  Ref<RawImage> targetImage;
  std::string imageUrl;

  /// Ends when the download has; it waits for ever when the loader ends offline.
  Routine LoadRoutine();
  /// Returns at once; the texture comes when the loader completes.
  void LoadWithEvent();
  /// Loads once by routine, then once more by event.
  Routine LoadTwiceRoutine();

 private:
  void ShowDownload(const WebFileLoader& loader);
};

}  // namespace util
