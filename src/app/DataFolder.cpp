#include "app/DataFolder.h"

#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "base/Files.h"
#include "base/Log.h"

namespace app {

DataFolder::DataFolder(const std::filesystem::path& folder)
    : lock(Lock(folder)),
      log(Open(folder / "player.log", "we")),
      sink([this](LogLevel level, std::string_view line) { Write(level, line); }) {
  // A player killed while it wrote a file leaves its draft; with the lock held, no draft is another's.
  try {
    RemoveDrafts(folder);
  } catch (const IoError& failure) {
    Log::Warning("{}", failure.what());
  }
}

DataFolder::File DataFolder::Open(const std::filesystem::path& file, const char* mode) {
  File opened(std::fopen(file.c_str(), mode), &std::fclose);
  if (!opened) throw IoError(fmt::format("{}: {}", file.string(), std::strerror(errno)));
  return opened;
}

// The system lets go of the lock when the process ends, however it ends.
DataFolder::File DataFolder::Lock(const std::filesystem::path& folder) {
  File file(nullptr, &std::fclose);
  try {
    CreateFolders(folder);
    file = Open(folder / "player.lock", "ae");
  } catch (const IoError& failure) {
    throw IoError(fmt::format(
        "The game cannot start: its data folder {} cannot be written ({}). Make it writable, or name another "
        "with --data",
        folder.string(), failure.what()));
  }
  if (flock(fileno(file.get()), LOCK_EX | LOCK_NB) != 0) {
    throw IoError(fmt::format(
        "{}: the game is already running on this data folder; quit it, or name another with --data",
        folder.string()));
  }
  return file;
}

void DataFolder::Write(LogLevel level, std::string_view line) {
  const std::string_view label = IsFailure(level) ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // Not fmt::print, which throws when the disk is full.
  const std::string text = fmt::format("{}{}\n", label, line);
  std::fputs(text.c_str(), log.get());
  std::fflush(log.get());
  if (IsFailure(level)) std::fputs(text.c_str(), stderr);
}

}  // namespace app
