#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "engine/web/WebRequest.h"
#include "util/Util.h"

namespace util {

/// Copies of downloaded files, by address, in the data folder.
namespace WebFileCache {

inline constexpr int kFreshHours = 300;

/// Creates the cache's folder.
std::filesystem::path GetCachePath(std::string_view key);
/// Deletes a copy that has expired.
bool IsCached(std::string_view key);
/// By the machine's clock, which is the one that dates files.
bool IsExpired(const std::filesystem::path& file);

/// These two log a failure, and answer false.
bool Write(std::string_view key, BytesView bytes);
bool Delete(std::string_view key);

std::string ToLocalUrl(const std::filesystem::path& file);
using base::FromBase64;
using base::ToBase64;

}  // namespace WebFileCache

enum class LoadStatus {
  /// Also while it is loading.
  Ok,
  /// There is neither a network nor a fresh copy.
  Offline,
  Failed,
};

/// Loads one file, from the `WebFileCache` if it can. It begins in the frame after it is made.
class WebFileLoader : public Behaviour {
 public:
  /// With `destroyWhenDone`, its object goes a second after the end.
  static WebFileLoader& Create(std::string url, bool destroyWhenDone);

  /// Raised once, whatever the outcome.
  Event<WebFileLoader&> Completed;

  /// Null until the download begins, after `Dispose`, and when offline.
  const Shared<WWW>& Www() const { return www; }
  LoadStatus Status() const { return status; }
  void SetStatus(LoadStatus value) { status = value; }
  bool FromCache() const { return fromCache; }
  /// About the download, so never true for a load that ended offline.
  bool IsDone() const { return www && www->IsDone(); }
  float Progress() const { return www ? www->Progress() : 0; }
  /// The answer's date, or the first moment while there is no answer. Throws when that has no readable date.
  DateTime ResponseDate() const;

  std::string CachedFileUrl() const;
  bool IsCacheValid() const { return WebFileCache::IsCached(url); }

  Routine WaitUntilDone();
  /// Gives up the download. One that is still running completes as failed.
  void Dispose();

 protected:
  void Start() override { loading = StartCoroutine(Load()); }

 private:
  Routine Load();
  Routine Download(std::string source);
  void Complete();

  std::string url;
  bool destroyWhenDone = false;
  Shared<WWW> www;
  LoadStatus status = LoadStatus::Ok;
  bool fromCache = false;
  Coroutine loading;
  bool completed = false;
};

}  // namespace util
