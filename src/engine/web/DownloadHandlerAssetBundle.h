#pragma once

#include <cstdint>
#include <optional>

#include "engine/assets/AssetBundle.h"
#include "engine/web/WebRequest.h"

namespace engine {

/// Receives an asset bundle. A body that is no bundle fails the request, and is not cached.
class DownloadHandlerAssetBundle : public DownloadHandler {
 public:
  /// With a version, the bundle is taken from the cache if it is there, and else is put there.
  DownloadHandlerAssetBundle(std::string url, std::optional<uint32_t> version)
      : url(std::move(url)), version(version) {}

  /// Opens the bundle on the first call. Null unless the request has succeeded.
  Ref<AssetBundle> GetAssetBundle();

 private:
  std::optional<Bytes> FromCache() override;
  void Process() override;

  std::string url;
  std::optional<uint32_t> version;
  bool cached = false;
  bool received = false;
  Ref<AssetBundle> bundle;
};

namespace WebRequestAssetBundle {

/// A request with a `DownloadHandlerAssetBundle`, not yet sent.
Shared<WebRequest> GetAssetBundle(const std::string& url, std::optional<uint32_t> version = {});

}  // namespace WebRequestAssetBundle
}  // namespace engine
