#pragma once

#include <filesystem>
#include <set>
#include <string_view>

namespace tools {

/// A folder that one tool owns. Files whose content stays the same keep their dates, so nothing is rebuilt or
/// copied for them.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path root) : root(std::move(root)) {}

  void Write(const std::filesystem::path& relativePath, std::string_view content);
  /// Deletes the files with names that end so, which an earlier run left and this one did not write.
  void RemoveLeftovers(std::string_view ending = {}) const;

 private:
  std::filesystem::path root;
  std::set<std::filesystem::path> written;
};

}  // namespace tools
