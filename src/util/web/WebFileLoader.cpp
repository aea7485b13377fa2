/*
 * Loads a file by address, from a disk copy if a fresh one exists and otherwise from the network,
 * and stores what the network brought. Start runs Load, which picks the source, lets Download set
 * the status and ends in Complete. Dispose can cut this short and then calls Complete itself. The
 * cache tells a copy's age by its file time alone.
 */
#include "util/web/WebFileLoader.h"

#include <chrono>
#include <utility>

#include "base/Crypto.h"
#include "base/Files.h"
#include "engine/application/Application.h"
#include "util/files/PathUtil.h"

namespace util {

namespace fs = std::filesystem;

namespace WebFileCache {
namespace {

constexpr size_t kMaxNameLength = 200;

/// Base64 without slashes. An address that is too long for a file's name goes by its digest.
std::string FileName(std::string_view key) {
  const std::string name = Replace(ToBase64(key), "/", "_");
  // Base64 turns 3 bytes into 4 characters, so an address of 150 bytes just fits with 200 and one
  // of 151 goes by its digest. The dot in ".long" is no Base64 character, so the two kinds of name
  // can't collide.
  return name.size() <= kMaxNameLength ? name : ToHex(Sha256(key)) + ".long";
}

bool Attempt(const auto& work) {
  try {
    return work();
  } catch (const IoError&) {
    Log::CurrentException("Web file cache");
    return false;
  }
}

}  // namespace

fs::path GetCachePath(std::string_view key) {
  const fs::path folder = Application::PersistentDataPath() / "WebFiles";
  CreateFolders(folder);
  return folder / FileName(key);
}

bool IsCached(std::string_view key) {
  return Attempt([key] {
    const fs::path file = GetCachePath(key);
    if (!FileExists(file)) return false;
    if (!IsExpired(file)) return true;
    RemoveFile(file);
    return false;
  });
}

bool IsExpired(const fs::path& file) {
  std::error_code unreadable;
  const auto written = fs::last_write_time(file, unreadable);
  // A file whose time can't be read counts as expired, so IsCached removes it and the file is
  // fetched anew.
  return unreadable || written < fs::file_time_type::clock::now() - std::chrono::hours(kFreshHours);
}

bool Write(std::string_view key, BytesView bytes) {
  return Attempt([=] {
    WriteFile(GetCachePath(key), bytes);
    return true;
  });
}

bool Delete(std::string_view key) {
  return Attempt([key] {
    const fs::path file = GetCachePath(key);
    if (!FileExists(file)) return false;
    RemoveFile(file);
    return true;
  });
}

std::string ToLocalUrl(const fs::path& file) { return PathUtil::kFileUrlPrefix + file.string(); }

}  // namespace WebFileCache

// The fields can be set after the component is added because loading begins only in Start. The
// caller can subscribe to Completed in the meantime.
WebFileLoader& WebFileLoader::Create(std::string url, bool destroyWhenDone) {
  WebFileLoader& loader = GameObject::Create("WebFileLoader").AddComponent<WebFileLoader>();
  loader.url = std::move(url);
  loader.destroyWhenDone = destroyWhenDone;
  return loader;
}

DateTime WebFileLoader::ResponseDate() const {
  if (!IsDone()) return {};
  const auto date = www->GetResponseHeader("Date");
  if (!date) throw RangeError("The answer has no date: " + url);
  return DateTime::Parse(*date);
}

std::string WebFileLoader::CachedFileUrl() const {
  return PathUtil::ToPlatformFileUrl(WebFileCache::GetCachePath(url).string());
}

Routine WebFileLoader::WaitUntilDone() {
  co_await WaitUntil([this] { return IsDone(); });
}

Routine WebFileLoader::Load() {
  fromCache = IsCacheValid();
  if (fromCache || Application::InternetReachability() != NetworkReachability::NotReachable) {
    // Chosen before the wait: g++ 12 destroys a temporary of a conditional inside a co_await twice.
    std::string source = fromCache ? CachedFileUrl() : url;
    co_await Download(std::move(source));
  } else {
    status = LoadStatus::Offline;
  }
  Complete();
}

Routine WebFileLoader::Download(std::string source) {
  Log::Info("Loading {}", source);
  www = WWW::Fetch(source);
  co_await www;
  status = www->GetError().empty() ? LoadStatus::Ok : LoadStatus::Failed;
  if (status == LoadStatus::Failed) {
    Log::Error("{}", www->GetError());
  } else if (!fromCache) {
    // A copy read from the cache is not written back: that would renew its file time, and it would
    // not grow old while in use.
    WebFileCache::Write(url, www->Data());
  }
}

void WebFileLoader::Complete() {
  constexpr float kLingerSeconds = 1;
  // Set before the event, so that a handler which calls Dispose does not complete the load a
  // second time.
  completed = true;
  if (destroyWhenDone) Destroy(GetGameObject(), kLingerSeconds);
  Completed(*this);
}

void WebFileLoader::Dispose() {
  if (!www) return;
  if (!completed) {
    // The coroutine is stopped first, or Load could resume and complete again. The download is let
    // go only after the event, so handlers can still look at it.
    loading.Stop();
    www->Abort();
    status = LoadStatus::Failed;
    Complete();
    Completed.Clear();
  }
  www = nullptr;
}

}  // namespace util
