#pragma once

#include <filesystem>

namespace engine {

/// Brings the streaming assets in the data folder up to date with those of the content folder: copies what is
/// new or differs, and deletes what an earlier version shipped and this one does not. Files that were never
/// shipped, the save among them, are left alone. Throws `IoError`, also when the folder holds no content.
void UpdateShippedFiles(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder);

}  // namespace engine
