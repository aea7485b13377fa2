/*
 * Reads, writes, lists and removes files and folders, turning failed system calls into exceptions
 * through `Check` and `CheckCall`. The two existence tests differ: an error there counts as "no".
 * A full write goes to a draft beside the target, which is then renamed over it, while an append
 * goes straight to the file; both share `Put`, which creates the parent folders first. `ListFiles`
 * feeds `RemoveDrafts`, which knows drafts by the name that `WriteFile` gives them.
 */
#include "base/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "base/Errors.h"
#include "base/ScopeGuard.h"

namespace base {
namespace {

namespace fs = std::filesystem;

/// Ends the name of a file that `WriteFile` has not finished, after the writer's thread number.
constexpr char kDraftExtension[] = ".tmp";

void Check(std::error_code error, std::string_view action, const fs::path& path) {
  if (error) throw IoError(fmt::format("Cannot {} {}: {}", action, path.string(), error.message()));
}

// Must directly follow the call it judges, since another call could change `errno`. If `errno` is
// 0, EIO stands in, because `Check` lets a zero code pass as success.
void CheckCall(bool succeeded, std::string_view action, const fs::path& path) {
  if (!succeeded) Check({errno != 0 ? errno : EIO, std::generic_category()}, action, path);
}

/// Writes to `file`, and names `shownAs` in a failure.
void Put(const fs::path& file, const char* mode, BytesView content, const fs::path& shownAs) {
  if (file.has_parent_path()) CreateFolders(file.parent_path());
  std::FILE* stream = std::fopen(file.c_str(), mode);
  CheckCall(stream, "write", shownAs);
  const ScopeGuard close([stream] { std::fclose(stream); });
  // Empty content skips the call: `fwrite` returns 0 for a size of 0, which would look like a
  // failure.
  CheckCall(content.empty() || std::fwrite(content.data(), content.size(), 1, stream) == 1, "write", shownAs);
  // Buffered bytes may fail to reach the file only now. The guard drops the result of `fclose`, so
  // the flush has to report it.
  CheckCall(std::fflush(stream) == 0, "write", shownAs);
}

}  // namespace

bool FileExists(const fs::path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

bool FolderExists(const fs::path& folder) {
  std::error_code ignored;
  return fs::is_directory(folder, ignored);
}

Bytes ReadFile(const fs::path& file) {
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  CheckCall(stream, "read", file);
  const ScopeGuard close([stream] { std::fclose(stream); });

  Bytes content;
  char buffer[16 * 1024];
  // A count of 0 means either the end or an error; `ferror` below tells them apart.
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, stream))
    content.append(buffer, count);
  CheckCall(!std::ferror(stream), "read", file);
  return content;
}

std::string ReadTextFile(const fs::path& file) { return std::string(WithoutByteOrderMark(ReadFile(file))); }

void WriteFile(const fs::path& file, BytesView content) {
  // Named for the thread, so that two writers of one file do not mix their bytes.
  const fs::path draft = fs::path(file).concat(fmt::format(".{}{}", gettid(), kDraftExtension));
  // Covers a throw from `Put` as well as a failed rename; once the rename succeeds there is no
  // draft left to discard.
  ScopeGuard discard([&] { std::remove(draft.c_str()); });
  Put(draft, "wb", content, file);
  CheckCall(std::rename(draft.c_str(), file.c_str()) == 0, "write", file);
  discard.Dismiss();
}

bool WriteFileIfChanged(const fs::path& file, BytesView content) {
  if (FileExists(file) && ReadFile(file) == content) return false;
  WriteFile(file, content);
  return true;
}

void RemoveDrafts(const fs::path& folder) {
  if (!FolderExists(folder)) return;
  // The list is complete before the first removal, so deleting does not disturb a running
  // directory walk.
  for (const fs::path& file : ListFiles(folder, Subfolders::Include)) {
    if (file.extension() != kDraftExtension) continue;
    // For "a.txt.123.tmp" the stem is "a.txt.123" and its extension ".123", so it goes.
    // "notes.tmp" has no such number and stays.
    const std::string thread = file.stem().extension().string();
    if (thread.size() > 1 &&
        std::ranges::all_of(thread.substr(1), [](char c) { return c >= '0' && c <= '9'; }))
      RemoveFile(file);
  }
}

void AppendToFile(const fs::path& file, BytesView content) { Put(file, "ab", content, file); }

void CreateFolders(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  Check(error, "create the folder", folder);
}

void RemoveFile(const fs::path& file) {
  std::error_code error;
  fs::remove(file, error);
  Check(error, "remove", file);
}

void RemoveFolder(const fs::path& folder) {
  std::error_code error;
  fs::remove_all(folder, error);
  Check(error, "remove", folder);
}

std::vector<fs::path> ListFiles(const fs::path& folder, Subfolders subfolders) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (subfolders == Subfolders::Skip) entry.disable_recursion_pending();
    if (FileExists(entry->path())) files.push_back(entry->path());
  }
  Check(error, "list", folder);
  std::ranges::sort(files);
  return files;
}

fs::path PathInside(const fs::path& folder, std::string_view name) {
  // Works on the text alone: "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b" and
  // is refused for its first part.
  const fs::path relative = fs::path(name).lexically_normal();
  if (relative.is_absolute() || name.find('\0') != name.npos ||
      (!relative.empty() && *relative.begin() == "..")) {
    throw IoError(fmt::format("\"{}\" does not lie inside {}", name, folder.string()));
  }
  return folder / relative;
}

}  // namespace base
