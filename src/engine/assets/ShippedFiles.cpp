/*
 * Mirrors one folder tree into another and remembers in a list file which names it put there.
 * Every source file is written if it differs, then each name of the previous list that is missing
 * from the new set is deleted. That list is the only ground for deletion, so other files in the
 * target stay.
 */
#include "engine/assets/ShippedFiles.h"

#include <fmt/format.h>

#include <set>
#include <string>

#include "base/Files.h"
#include "engine/assets/AssetLibrary.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Names the files that the last update put there, one a line.
constexpr char kListFile[] = ".shipped";

}  // namespace

void UpdateShippedFiles(const fs::path& contentFolder, const fs::path& dataFolder) {
  const fs::path from = contentFolder / ContentLayout::StreamingAssetsFolder;
  const fs::path to = dataFolder / ContentLayout::StreamingAssetsFolder;
  // Checked before anything is written or deleted: with nothing listed, every name from the last
  // update would count as dropped.
  if (!FileExists(contentFolder / ContentLayout::ResourcesFile) || !FolderExists(from)) {
    throw IoError(fmt::format("{}: this folder holds no game content", contentFolder.string()));
  }

  std::set<std::string> shipped;
  for (const fs::path& file : ListFiles(from, Subfolders::Include)) {
    const fs::path name = file.lexically_relative(from);
    WriteFileIfChanged(to / name, ReadFile(file));
    shipped.insert(name.generic_string());
  }
  if (FileExists(to / kListFile)) {
    for (const std::string& name : Split(ReadFile(to / kListFile), '\n', EmptyParts::Drop)) {
      if (!shipped.contains(name)) RemoveFile(PathInside(to, name));
    }
  }
  // Written last, so that if a copy or a removal throws, the old list still stands for the next
  // run.
  WriteFileIfChanged(to / kListFile, Join("\n", shipped));
}

}  // namespace engine
