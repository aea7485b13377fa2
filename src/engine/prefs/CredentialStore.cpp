/*
 * Keeps each secret either in a file of its own or in a map in memory. The choice is made once for
 * each world, when its store is first used, and an empty folder path stands for memory from then
 * on. Every call checks the key before it touches the store, because the key becomes a file name
 * as it stands. Writing goes through a draft that takes the place of the old file.
 */
#include "engine/prefs/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Files.h"
#include "base/ScopeGuard.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldState.h"

namespace engine::CredentialStore {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
constexpr char kDraftSuffix[] = ".draft";

[[noreturn]] void ThrowIo(std::string_view action, const fs::path& path) {
  throw base::IoError(fmt::format("Could not {} {}: {}", action, path.string(), std::strerror(errno)));
}

// Without separators or a leading dot, a key cannot point outside the folder: "../a" and "a/b" are
// refused, while "api.token-1" passes. The ranges are spelled out so that the locale has no say in
// what a letter is.
void CheckKey(std::string_view key) {
  const bool valid = !key.empty() && key.front() != '.' && std::ranges::all_of(key, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
  });
  if (!valid) throw base::ArgumentError(fmt::format("\"{}\" cannot name a stored credential", key));
}

struct Store {
  Store() {
    const WorldSettings& settings = World::Current().Settings();
    // A scripted world keeps to memory even when it has a data folder, so its runs leave the
    // user's stored secrets alone.
    if (!settings.scripted && !settings.dataFolder.empty()) folder = settings.dataFolder / kFolderName;
  }

  /// Empty in memory.
  fs::path folder;
  std::map<std::string, std::string, std::less<>> memory;
};

Store& TheStore() { return WorldState<Store>(); }

/// Creates the folder for the user alone, and takes back any wider rights that it was given since.
void EnsurePrivateFolder(const fs::path& folder) {
  base::CreateFolders(folder.parent_path());
  // Made with its narrow rights from the start, rather than by the general helper that makes the
  // parent. A folder that exists already is no failure; the chmod below then sets its rights.
  if (mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) ThrowIo("create", folder);
  if (chmod(folder.c_str(), kFolderMode) != 0) ThrowIo("protect", folder);
}

/// The draft is made with the final rights before a byte is in it, then renamed over the old file.
void WritePrivateFile(const fs::path& file, std::string_view content) {
  // Key "token" in process 42 gives "token.42.draft". It lies beside the final file because a
  // rename replaces in one step only within one file system.
  const fs::path draft = fs::path(file).concat(fmt::format(".{}{}", getpid(), kDraftSuffix));
  // A draft left by a crashed process with the same id would make the exclusive open below fail.
  // Usually there is none, so the result is ignored.
  unlink(draft.c_str());
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
  if (descriptor < 0) ThrowIo("write", draft);
  // Removes the draft on any failure from here on, until the rename has used it up.
  base::ScopeGuard discard([&] { unlink(draft.c_str()); });
  // A write may take only part: if 4 of 10 bytes go out, the next one starts at offset 4. An empty
  // value skips the loop and leaves an empty file, which still counts as present.
  for (size_t written = 0; written < content.size();) {
    const ssize_t count = write(descriptor, content.data() + written, content.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      close(descriptor);
      ThrowIo("write", draft);
    }
    written += static_cast<size_t>(count);
  }
  // The bytes must be on disk before the rename, or a crash could leave the final name on
  // incomplete content.
  if (fsync(descriptor) != 0 || close(descriptor) != 0) ThrowIo("write", draft);
  if (rename(draft.c_str(), file.c_str()) != 0) ThrowIo("write", file);
  discard.Dismiss();
}

}  // namespace

std::optional<std::string> Get(std::string_view key) {
  CheckKey(key);
  Store& store = TheStore();
  if (store.folder.empty()) {
    const auto found = store.memory.find(key);
    return found == store.memory.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  const fs::path file = store.folder / key;
  if (!base::FileExists(file)) return std::nullopt;
  return base::ReadFile(file);
}

bool HasKey(std::string_view key) { return Get(key).has_value(); }

void Set(std::string_view key, std::string_view value) {
  CheckKey(key);
  Store& store = TheStore();
  if (store.folder.empty()) {
    store.memory.insert_or_assign(std::string(key), std::string(value));
    return;
  }
  EnsurePrivateFolder(store.folder);
  WritePrivateFile(store.folder / key, value);
}

void DeleteKey(std::string_view key) {
  CheckKey(key);
  Store& store = TheStore();
  if (store.folder.empty()) {
    if (const auto found = store.memory.find(key); found != store.memory.end()) store.memory.erase(found);
    return;
  }
  base::RemoveFile(store.folder / key);
}

}  // namespace engine::CredentialStore
