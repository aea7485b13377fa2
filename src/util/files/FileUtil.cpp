#include "util/files/FileUtil.h"

#include <fnmatch.h>

#include <algorithm>
#include <deque>

#include "base/Collections.h"
#include "base/Errors.h"
#include "base/Log.h"
#include "engine/application/Application.h"
#include "util/files/PathUtil.h"

namespace util::FileUtil {

using namespace base;
namespace fs = std::filesystem;

namespace {

Paths FilesIn(const Path& folder) { return ListFiles(folder); }

Paths FoldersIn(const Path& folder) {
  Paths folders;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory() && !entry.is_symlink()) folders.push_back(entry.path());
  }
  std::ranges::sort(folders);
  return folders;
}

void Collect(const Path& folder, Paths (*list)(const Path&), const std::string& pattern,
             Subfolders subfolders, Paths& found) {
  AddRange(found, Where(list(folder), [&](const Path& entry) {
             return fnmatch(pattern.c_str(), entry.filename().c_str(), 0) == 0;
           }));
  if (subfolders == Subfolders::Skip) return;
  for (const Path& subfolder : FoldersIn(folder)) Collect(subfolder, list, pattern, subfolders, found);
}

Paths CollectEach(const Path& folder, Paths (*list)(const Path&), const Names& patterns,
                  Subfolders subfolders) {
  Paths found;
  for (const std::string& pattern : patterns) Collect(folder, list, pattern, subfolders, found);
  return found;
}

bool IsProtected(const Path& file) { return file.string().ends_with(kProtectiveSuffix); }

bool IsSkipped(const Path& entry, SkipAttributes skip) {
  const bool readOnly = (fs::status(entry).permissions() & fs::perms::owner_write) == fs::perms::none;
  return (skip.readOnly && readOnly) || (skip.hidden && entry.filename().string().starts_with('.')) ||
         (skip.directory && FolderExists(entry));
}

/// A copy into its own source would never end, and a mirror into an ancestor would delete its source.
void RefuseNesting(const Path& outer, const Path& inner) {
  if (DirectoryUtil::IsSameOrAncestor(outer, inner)) {
    throw ArgumentError(fmt::format("{} lies inside {}", inner.string(), outer.string()));
  }
}

void CopyOwnFiles(const Path& source, const Path& destination, const CopyOptions& options) {
  for (const Path& file : FilesIn(source)) {
    const Path target = destination / file.filename();
    if (HasListedExtension(file, options.excludedFileExtensions)) continue;
    if (FileExists(target) && !options.overwrite) continue;
    if (FileExists(target)) RemoveFile(target);
    CreateFolders(destination);
    fs::permissions(destination, fs::status(source).permissions() | fs::perms::owner_all);
    fs::copy_file(file, target);
    if (options.onCopied) options.onCopied(target);
  }
}

void MirrorTree(const Path& source, const Path& destination, bool keepProtected) {
  if (!FolderExists(source) || fs::weakly_canonical(source / "") == fs::weakly_canonical(destination / ""))
    return;
  RefuseNesting(source, destination);
  RefuseNesting(destination, source);
  CreateFolders(destination);

  // Deleting comes first, since a name may have changed from a file to a folder or back.
  for (const Path& file : FilesIn(destination)) {
    if (!FileExists(source / file.filename()) && !(keepProtected && IsProtected(file))) RemoveFile(file);
  }
  for (const Path& folder : FoldersIn(destination)) {
    if (!FolderExists(source / folder.filename())) RemoveFolder(folder);
  }
  for (const Path& file : FilesIn(source)) {
    const Path target = destination / file.filename();
    if (!FileExists(target) || fs::last_write_time(file) > fs::last_write_time(target))
      CopyFile(file, target, true);
  }
  for (const Path& folder : FoldersIn(source)) MirrorDirectory(folder, destination / folder.filename());
}

}  // namespace

std::optional<std::string> GetNameWithoutExtension(std::string_view path) {
  const Names parts = Split(path, '/', EmptyParts::Drop);
  if (parts.size() < 2) return std::nullopt;
  return Split(parts.back(), '.').front();
}

std::string GetRelativePath(const Path& from, const Path& target) {
  const Path origin = fs::absolute(from).lexically_normal();
  const Path goal = fs::absolute(target).lexically_normal();
  return origin == goal ? Path() : goal.lexically_relative(origin.parent_path());
}

bool HasListedExtension(const Path& path, const Names& extensions) {
  // Unlike the standard library, we take a name that starts with its only dot to be all extension.
  const std::string name = path.filename();
  const size_t dot = name.rfind('.');
  return Contains(extensions, dot == name.npos ? "" : name.substr(dot));
}

bool HasListedName(const Path& path, const Names& names) { return Contains(names, path.filename().string()); }

bool IsInStreamingAssets(const Path& path) {
  return PathTools::IsUnder(fs::absolute(path).lexically_normal().string(),
                            engine::Application::StreamingAssetsPath().string());
}

bool IsDirectory(const Path& path) {
  if (!fs::exists(path)) throw IoError("There is nothing at " + path.string());
  return FolderExists(path);
}

bool EnsureDirectory(const Path& folder) {
  if (!folder.empty()) CreateFolders(folder);
  return !folder.empty();
}

Paths GetFilesRecursive(const Path& folder, const std::string& pattern) {
  return GetFiles(folder, Names{pattern}, Subfolders::Include);
}

Paths GetFiles(const Path& folder, const Names& patterns, Subfolders subfolders) {
  return CollectEach(folder, FilesIn, patterns, subfolders);
}

Paths GetFiles(const Path& folder, std::string_view patterns, Subfolders subfolders, char separator) {
  return GetFiles(folder, Split(patterns, separator), subfolders);
}

Paths GetDirectories(const Path& folder, const Names& patterns, Subfolders subfolders) {
  return CollectEach(folder, FoldersIn, patterns, subfolders);
}

Names FindFoldersNamed() {
  Names found;
  for (std::deque<Path> queue{engine::Application::DataPath()}; !queue.empty(); queue.pop_front()) {
    try {
      for (const Path& folder : FoldersIn(queue.front())) {
        if (folder.filename() == kSoughtFolderName)
          found.push_back(PathTools::NormalizeSeparators(folder.string()));
        queue.push_back(folder);
      }
    } catch (const fs::filesystem_error& error) {
      Log::Error("Cannot list {}: {}", queue.front().string(), error.code().message());
    }
  }
  return found;
}

bool ClearDirectory(const Path& folder, SkipAttributes skip) {
  if (!FolderExists(folder)) return false;
  for (const auto list : {FilesIn, FoldersIn}) {
    for (const Path& entry : list(folder)) {
      if (!IsSkipped(entry, skip)) RemoveFolder(entry);
    }
  }
  return true;
}

void DeleteFile(const std::string& folder, const std::string& name) { RemoveFile(folder + name); }

bool DeleteFileIn(const Path& folder, std::string_view name) {
  const Path file = Path(folder).concat("/").concat(name);
  std::error_code ignored;
  return FolderExists(folder) && FileExists(file) && fs::remove(file, ignored);
}

bool DeleteEmptyDirectories(const Path& folder) {
  if (folder.empty()) throw ArgumentError("The path of the folder to tidy is empty");
  if (!FolderExists(folder)) return false;
  for (const Path& subfolder : FoldersIn(folder)) DeleteEmptyDirectories(subfolder);
  return fs::is_empty(folder) && fs::remove(folder);
}

bool CopyFile(const Path& source, const Path& destination, bool overwrite) {
  if (!FileExists(source) || (FileExists(destination) && fs::equivalent(source, destination))) return false;
  EnsureDirectory(destination.parent_path());
  return fs::copy_file(source, destination,
                       overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none);
}

bool CopyDirectory(const Path& source, const Path& destination, const CopyOptions& options) {
  if (HasListedExtension(source, options.excludedFolderExtensions)) return true;
  try {
    RefuseNesting(source, destination);
    CopyOwnFiles(source, destination, options);
    bool complete = true;
    for (const Path& folder : FoldersIn(source))
      complete &= CopyDirectory(folder, destination / folder.filename(), options);
    return complete;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return false;
  }
}

bool CopyDirectoryFiltered(const Path& source, const Path& destination) {
  if (!FolderExists(source)) return false;
  RefuseNesting(source, destination);
  CreateFolders(destination);
  for (const Path& file : FilesIn(source)) {
    if (!IsProtected(file)) CopyFile(file, destination / file.filename(), false);
  }
  for (const Path& folder : FoldersIn(source)) CopyDirectoryFiltered(folder, destination / folder.filename());
  return true;
}

void MirrorDirectory(const Path& source, const Path& destination) { MirrorTree(source, destination, false); }
void Mirror(const Path& source, const Path& destination) { MirrorTree(source, destination, true); }

}  // namespace util::FileUtil
