/*
 * Walks the source folders and records each regular file by path, name and kind, without reading
 * what is in it. The files of all folders are gathered first; then the assets are indexed by name.
 * That index holds positions in the list and lookups give pointers into it, so the list must not
 * change afterwards.
 */
#include "source/SourceTree.h"

#include <fmt/format.h>

#include <map>

namespace tools {

bool SourceFile::IsAsset() const {
  return kind != FileKind::Rows && kind != FileKind::Texts && kind != FileKind::Theme;
}

void SourceFile::Fail(std::string_view reason) const {
  throw JsonError(fmt::format("{}:1: {}", path.string(), reason));
}

SourceTree::SourceTree(std::span<const std::filesystem::path> folders) {
  for (const auto& folder : folders) AddFolder(folder);
  for (size_t i = 0; i < files.size(); ++i) {
    if (!files[i].IsAsset()) continue;
    // The first file of a name keeps its entry, so the error is raised at the later file and names
    // the earlier one.
    if (const auto [other, isNew] = assets.emplace(files[i].name, i); !isNew) {
      files[i].Fail(fmt::format("the content name \"{}\" is taken by {}", files[i].name,
                                files[other->second].path.string()));
    }
  }
}

void SourceTree::AddFolder(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder))
    throw IoError(fmt::format("{}: no such folder", folder.string()));

  // Joining with "" ends the folder in a separator, so "content/ui/Hero.prefab.json" is cut to
  // "ui/Hero.prefab.json".
  const size_t folderLength = (folder / "").native().size();
  // Directory iteration has no fixed order; the map sorts by relative path.
  std::map<std::string, SourceFile> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string fileName = entry.path().filename().string();
    const bool ignored = fileName.starts_with('.') || fileName.ends_with('~') || fileName.ends_with(".md");
    if (ignored || !entry.is_regular_file()) continue;

    // "Hero.prefab.json" has the name "Hero" and the kind "prefab.json"; without a dot the kind is
    // empty.
    const size_t dot = fileName.find('.');
    const std::string relativePath = entry.path().native().substr(folderLength);
    found[relativePath] = {entry.path(), relativePath, fileName.substr(0, dot),
                           dot == std::string::npos ? "" : fileName.substr(dot + 1)};
  }
  for (auto& [path, file] : found) files.push_back(std::move(file));
}

std::vector<const SourceFile*> SourceTree::OfKind(std::string_view kind) const {
  std::vector<const SourceFile*> matches;
  for (const SourceFile& file : files) {
    if (file.kind == kind) matches.push_back(&file);
  }
  return matches;
}

const SourceFile* SourceTree::FindAsset(const std::string& name) const {
  const auto found = assets.find(name);
  return found == assets.end() ? nullptr : &files[found->second];
}

}  // namespace tools
