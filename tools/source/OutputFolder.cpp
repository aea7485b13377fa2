/*
 * Records each path it writes, changed or not, and later deletes files under the root that are not
 * on record; an empty ending matches all of them.
 */
#include "source/OutputFolder.h"

#include "base/Files.h"

namespace tools {

void OutputFolder::Write(const std::filesystem::path& relativePath, std::string_view content) {
  base::WriteFileIfChanged(root / relativePath, content);
  written.insert(root / relativePath);
}

void OutputFolder::RemoveLeftovers(std::string_view ending) const {
  base::CreateFolders(root);
  for (const auto& file : base::ListFiles(root, base::Subfolders::Include)) {
    if (file.native().ends_with(ending) && !written.contains(file)) base::RemoveFile(file);
  }
}

}  // namespace tools
