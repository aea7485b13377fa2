#pragma once

#include <filesystem>
#include <span>

namespace tools {

/// Checks the source folders and brings the content folder up to date with them. Returns false, at once, when
/// neither they, the content folder nor this program have changed since the last run. Throws, and leaves the
/// content folder as it was, when anything is wrong with the sources.
bool Pack(std::span<const std::filesystem::path> sourceFolders, const std::filesystem::path& contentFolder);

}  // namespace tools
