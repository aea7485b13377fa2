#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/App.h"

namespace app {

/// One player's hold on its data folder: it keeps others out, and writes the log there. Error lines also go
/// to standard error.
class DataFolder {
 public:
  /// Throws `IoError` when the folder cannot be written, or another player has it.
  explicit DataFolder(const std::filesystem::path& folder);

 private:
  using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

  static File Open(const std::filesystem::path& file, const char* mode);
  static File Lock(const std::filesystem::path& folder);
  void Write(LogLevel level, std::string_view line);

  File lock;
  File log;
  LogSink sink;
};

}  // namespace app
