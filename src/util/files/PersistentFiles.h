#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Text.h"

/// Files that last between runs. A file's name is relative, and must not lead out of its folder.
namespace util::PersistentFiles {

using Path = std::filesystem::path;

/// Where such files may lie, the preferred place first. On a desktop there is only the data folder.
const std::vector<Path>& SearchFolders();
std::optional<Path> PrimaryFolder();
Path DataFolder();
inline std::optional<Path> ExternalFolder() { return std::nullopt; }

std::optional<Path> FindFile(std::string_view name);
bool FileExistsIn(const Path& folder, std::string_view name);

/// Replaces the file where it is found, or else makes it in the first folder.
bool WriteFile(std::string_view name, base::BytesView bytes);
/// False, with a warning, when there is no folder of that index.
bool WriteToFolder(std::string_view name, base::BytesView bytes, int folderIndex);

/// The writable folder at that path from the root. Only the last part is ever created.
std::optional<Path> EnsureFolder(std::span<const std::string> parts);
bool IsWritable(const Path& folder);

}  // namespace util::PersistentFiles
