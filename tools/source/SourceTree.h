#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ContentFormat.h"
#include "base/Json.h"

namespace tools {

using namespace base;

struct SourceFile {
  std::filesystem::path path;
  /// The path from the source folder down.
  std::string relativePath;
  /// The file's name before its first dot, and after it.
  std::string name;
  std::string kind;

  /// Rows, texts and themes are merged with others of their kind; every other file is one asset.
  bool IsAsset() const;
  Json Parse() const { return Json::ParseFile(path); }
  [[noreturn]] void Fail(std::string_view reason) const;
};

/// The files of the content's source folders, in the order of their paths. Hidden files and notes are left
/// out.
class SourceTree {
 public:
  /// Throws when a folder is missing or two assets share a name.
  explicit SourceTree(std::span<const std::filesystem::path> folders);

  const std::vector<SourceFile>& Files() const { return files; }
  std::vector<const SourceFile*> OfKind(std::string_view kind) const;
  /// Null when no asset has that content name.
  const SourceFile* FindAsset(const std::string& name) const;

 private:
  void AddFolder(const std::filesystem::path& folder);

  std::vector<SourceFile> files;
  std::unordered_map<std::string, size_t> assets;
};

}  // namespace tools
