/*
 * Turns a downloaded or cached body into an asset bundle, opening it only when it is first asked
 * for.
 */
#include "engine/web/DownloadHandlerAssetBundle.h"

#include "engine/assets/Archive.h"
#include "engine/assets/Caching.h"

namespace engine {

Ref<AssetBundle> DownloadHandlerAssetBundle::GetAssetBundle() {
  if (received && !bundle.IsSet()) bundle = AssetBundle::LoadFromMemory(data, url);
  return bundle;
}

std::optional<Bytes> DownloadHandlerAssetBundle::FromCache() {
  try {
    std::optional<Bytes> bytes = version ? Caching::Fetch(url, *version) : std::nullopt;
    // Parsed only as a check: an Error thrown here is caught below, and the empty return sends the
    // request to the network.
    if (bytes) Archive::FromBytes(*bytes, url);
    cached = bytes.has_value();
    return bytes;
  } catch (const Error& error) {
    Log::Warning("Downloading again, since the cached copy is of no use: {}", error.what());
    return std::nullopt;
  }
}

void DownloadHandlerAssetBundle::Process() {
  // A cache hit also ends here, already checked by FromCache. A fresh body is checked before it is
  // stored, so one that throws stays out of the cache.
  if (!cached) {
    Archive::FromBytes(data, url);
    if (version) Caching::Store(url, *version, data);
  }
  received = true;
}

Shared<WebRequest> WebRequestAssetBundle::GetAssetBundle(const std::string& url,
                                                         std::optional<uint32_t> version) {
  const auto request = MakeShared<WebRequest>(url);
  request->downloadHandler = MakeShared<DownloadHandlerAssetBundle>(url, version);
  return request;
}

}  // namespace engine
