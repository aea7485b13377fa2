#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Text.h"

// Every failure here is an `IoError` that names the file and the reason.
namespace base {

bool FileExists(const std::filesystem::path& file);
bool FolderExists(const std::filesystem::path& folder);

Bytes ReadFile(const std::filesystem::path& file);
/// Without a byte order mark.
std::string ReadTextFile(const std::filesystem::path& file);

/// Creates or replaces the file in one step, with the folders that lead to it: a reader, or a crash, finds
/// the old content or the new.
void WriteFile(const std::filesystem::path& file, BytesView content);
/// Leaves a file that already has the content alone, with its date; true when it wrote.
bool WriteFileIfChanged(const std::filesystem::path& file, BytesView content);
void AppendToFile(const std::filesystem::path& file, BytesView content);
/// Removes, in the folder and below, the drafts that a `WriteFile` killed halfway left behind. Call it only
/// where nobody else is writing.
void RemoveDrafts(const std::filesystem::path& folder);

void CreateFolders(const std::filesystem::path& folder);
/// What is not there is no failure.
void RemoveFile(const std::filesystem::path& file);
void RemoveFolder(const std::filesystem::path& folder);

enum class Subfolders { Skip, Include };

/// Sorted, so that the order is the same on every machine.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             Subfolders subfolders = Subfolders::Skip);

/// Joins a name that came from outside to a folder; refuses one that is absolute or climbs out of it.
std::filesystem::path PathInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace base
