#pragma once

#include <filesystem>
#include <string_view>

/// An empty folder of its own for one test, removed afterwards.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path; }

  /// Writes a file, with the folders that lead to it, and returns its full path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

 private:
  std::filesystem::path path;
};
