/*
 * Keeps downloaded bundles on disk, with a folder for each address and in it a file named by the
 * version. There is no index in memory: a version counts as cached when its file exists.
 */
#include "engine/assets/Caching.h"

#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/application/Application.h"

namespace engine::Caching {
namespace {

std::filesystem::path CacheFolder() { return Application::PersistentDataPath() / "BundleCache"; }

// By digest, as an address may hold anything.
std::filesystem::path FolderOf(std::string_view url) { return CacheFolder() / ToHex(Md5(url)); }
std::filesystem::path FileOf(std::string_view url, uint32_t version) {
  return FolderOf(url) / std::to_string(version);
}

}  // namespace

bool IsVersionCached(std::string_view url, uint32_t version) { return FileExists(FileOf(url, version)); }

std::optional<Bytes> Fetch(std::string_view url, uint32_t version) {
  if (!IsVersionCached(url, version)) return std::nullopt;
  return ReadFile(FileOf(url, version));
}

void Store(std::string_view url, uint32_t version, BytesView bytes) {
  // Removing the whole folder is what drops the other versions: storing version 3 deletes version
  // 2. If the write then fails, the old version is gone as well.
  RemoveFolder(FolderOf(url));
  WriteFile(FileOf(url, version), bytes);
}

bool ClearCache() {
  try {
    RemoveFolder(CacheFolder());
    return true;
  } catch (const IoError& error) {
    // Only an `IoError` becomes false; other exceptions reach the caller.
    Log::Warning("{}", error.what());
    return false;
  }
}

}  // namespace engine::Caching
