#include "util/files/PersistentFiles.h"

#include "base/Collections.h"
#include "base/Files.h"
#include "base/Guid.h"
#include "base/Log.h"
#include "engine/application/Application.h"
#include "engine/scene/WorldState.h"

namespace util::PersistentFiles {

using namespace base;

namespace {

/// Made once for the game's life: the folders do not move while it runs.
struct SearchFolderList {
  std::optional<std::vector<Path>> folders;
};

void CreateIfMissing(const Path& folder) {
  if (FolderExists(folder)) return;
  Log::Info("Creating the folder {}", folder.string());
  CreateFolders(folder);
}

}  // namespace

const std::vector<Path>& SearchFolders() {
  std::optional<std::vector<Path>>& folders = engine::WorldState<SearchFolderList>().folders;
  if (!folders) {
    folders =
        Distinct(Where(std::vector{DataFolder(), ExternalFolder().value_or("")}, std::not_fn(&Path::empty)),
                 [](const Path& folder) { return folder.string(); });
  }
  return *folders;
}

std::optional<Path> PrimaryFolder() {
  const std::vector<Path>& folders = SearchFolders();
  return folders.empty() ? std::nullopt : std::optional(folders.front());
}

Path DataFolder() { return engine::Application::PersistentDataPath(); }

std::optional<Path> FindFile(std::string_view name) {
  for (const Path& folder : SearchFolders()) {
    if (FileExistsIn(folder, name)) return PathInside(folder, name);
  }
  return std::nullopt;
}

bool FileExistsIn(const Path& folder, std::string_view name) { return FileExists(PathInside(folder, name)); }

bool WriteFile(std::string_view name, BytesView bytes) {
  const auto file = FindFile(name);
  if (file) base::WriteFile(*file, bytes);
  return file || WriteToFolder(name, bytes, 0);
}

bool WriteToFolder(std::string_view name, BytesView bytes, int folderIndex) {
  const std::vector<Path>& folders = SearchFolders();
  if (!HasIndex(folders, folderIndex)) {
    Log::Warning("There is no folder to write {} to", name);
    return false;
  }
  const Path file = PathInside(folders[folderIndex], name);
  CreateIfMissing(file.parent_path());
  base::WriteFile(file, bytes);
  return true;
}

std::optional<Path> EnsureFolder(std::span<const std::string> parts) {
  const Path folder = "/" + Join("/", parts);
  if (!FolderExists(folder.parent_path())) return std::nullopt;
  CreateIfMissing(folder);
  if (IsWritable(folder)) return folder;
  Log::Warning("Cannot write to {}", folder.string());
  return std::nullopt;
}

bool IsWritable(const Path& folder) {
  if (!FolderExists(folder)) return false;
  try {
    const Path probe = folder / Guid::NewGuid().ToDigits();
    base::WriteFile(probe, "");
    RemoveFile(probe);
    return true;
  } catch (const IoError&) {
    return false;
  }
}

}  // namespace util::PersistentFiles
