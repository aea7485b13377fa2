#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Files.h"

/// A failure of the file system is an exception unless an operation says otherwise. Listings are sorted, and
/// a link to a folder is never followed. A pattern has the wildcards `*` and `?`.
namespace util::FileUtil {

using Path = std::filesystem::path;
using Paths = std::vector<Path>;
using Names = std::vector<std::string>;

/// Ends the name of a file that belongs to its folder alone: see `CopyDirectoryFiltered` and `Mirror`.
inline constexpr char kProtectiveSuffix[] = ".keep";
inline constexpr char kSoughtFolderName[] = "resources";

/// The last part up to its first dot. Nothing for a bare name without a folder.
std::optional<std::string> GetNameWithoutExtension(std::string_view path);
/// As a link from `from` would be written, so `from` is a folder only if it ends in a slash.
std::string GetRelativePath(const Path& from, const Path& target);
/// An extension includes its dot.
bool HasListedExtension(const Path& path, const Names& extensions);
bool HasListedName(const Path& path, const Names& names);
bool IsInStreamingAssets(const Path& path);

/// Throws `IoError` for a path where there is nothing.
bool IsDirectory(const Path& path);
/// False for an empty path.
bool EnsureDirectory(const Path& folder);

/// A folder's own files come before those of its subfolders.
Paths GetFilesRecursive(const Path& folder, const std::string& pattern);
/// The matches of each pattern in turn.
Paths GetFiles(const Path& folder, const Names& patterns, base::Subfolders subfolders);
Paths GetFiles(const Path& folder, std::string_view patterns, base::Subfolders subfolders, char separator);
Paths GetDirectories(const Path& folder, const Names& patterns, base::Subfolders subfolders);
/// The folders named `kSoughtFolderName` in the content, nearest first. One that cannot be listed is logged.
Names FindFoldersNamed();

/// The kinds of entry that `ClearDirectory` leaves.
struct SkipAttributes {
  bool readOnly = false;
  bool hidden = false;
  bool directory = false;
};

/// False when there is no such folder.
bool ClearDirectory(const Path& folder, SkipAttributes skip = {});
/// The name follows the folder's text directly.
void DeleteFile(const std::string& folder, const std::string& name);
/// False when there is no such file, or it cannot be deleted.
bool DeleteFileIn(const Path& folder, std::string_view name);
/// True when the folder itself went too.
bool DeleteEmptyDirectories(const Path& folder);

/// False when the source is missing or is the destination.
bool CopyFile(const Path& source, const Path& destination, bool overwrite);

struct CopyOptions {
  Names excludedFileExtensions;
  Names excludedFolderExtensions;
  bool overwrite = false;
  std::function<void(const Path& target)> onCopied;
};

/// A failure is logged and ends the copy of that folder only; the answer is then false.
bool CopyDirectory(const Path& source, const Path& destination, const CopyOptions& options = {});
/// Leaves out the protected files, and throws where a file exists already. False when the source is missing.
bool CopyDirectoryFiltered(const Path& source, const Path& destination);

/// Makes the destination an image of the source. A file that is newer there stays as it is.
void MirrorDirectory(const Path& source, const Path& destination);
inline void MirrorAll(const Path& source, const Path& destination) { MirrorDirectory(source, destination); }
/// Likewise, but the protected files directly in the destination stay.
void Mirror(const Path& source, const Path& destination);

}  // namespace util::FileUtil
