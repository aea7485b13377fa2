/*
 * Decides by a fingerprint whether the content has to be built again. The paths, sizes and dates
 * of the loaded code, the sources and the shipped files are hashed and compared with the stamp of
 * the last finished run. A difference leads to compiling, shipping and a new stamp, in that order,
 * so a run that throws leaves the old stamp.
 */
#include "pack/Pack.h"

#include <fmt/format.h>
#include <link.h>

#include <string>
#include <vector>

#include "base/Crypto.h"
#include "base/Files.h"
#include "pack/Content.h"
#include "pack/Shipping.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

std::string StateOf(const fs::path& file) {
  return fmt::format("{} {} {}\n", file.native(), fs::file_size(file),
                     fs::last_write_time(file).time_since_epoch().count());
}

/// The program and every library that it loaded: their classes decide which fields exist, and a build with
/// shared libraries changes a library without relinking the program.
std::vector<fs::path> LoadedCode() {
  std::vector<fs::path> files{fs::read_symlink("/proc/self/exe")};
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        const std::string_view name = info->dlpi_name;
        // The program's own entry has an empty name, hence the link above.
        if (name.starts_with('/')) static_cast<std::vector<fs::path>*>(found)->emplace_back(name);
        return 0;
      },
      &files);
  return files;
}

std::string InputState(const SourceTree& sources) {
  std::string state;
  for (const fs::path& file : LoadedCode()) state += StateOf(file);
  for (const SourceFile& file : sources.Files()) state += StateOf(file.path);
  return state;
}

std::string Fingerprint(std::string state, const fs::path& contentFolder) {
  if (FolderExists(contentFolder)) {
    for (const fs::path& file : ListFiles(contentFolder, Subfolders::Include)) state += StateOf(file);
  }
  return ToHex(Md5(state));
}

}  // namespace

bool Pack(std::span<const fs::path> sourceFolders, const fs::path& contentFolder) {
  const SourceTree sources(sourceFolders);
  const std::string inputs = InputState(sources);
  // The empty part makes `out/content` and `out/content/` both give `out/content.stamp`, beside
  // the folder, where the cleanup does not reach it.
  const fs::path stamp = (contentFolder / "").parent_path().concat(".stamp");
  if (FileExists(stamp) && ReadFile(stamp) == Fingerprint(inputs, contentFolder)) return false;

  ShipContent(CompileContent(sources), contentFolder);
  // The inputs are those from before compiling, so a source edited meanwhile differs on the next
  // run.
  WriteFile(stamp, Fingerprint(inputs, contentFolder));
  return true;
}

}  // namespace tools
