#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/Log.h"

/// What every fuzz target shares. A target feeds its input to the reader that the game uses, and catches
/// only what the game's own caller of that reader catches: anything else that escapes is a fault.
namespace fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

/// Shows a line only when FUZZ_LOG is set, as when replaying one input.
inline void ShowLine(std::string_view line) {
  static const bool shown = std::getenv("FUZZ_LOG") != nullptr;
  if (shown) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

/// Keeps log lines out of the fuzzer's output, where thousands of rejected inputs would drown it.
inline base::LogSink& QuietLog() {
  static auto* sink = new base::LogSink([](base::LogLevel, std::string_view line) { ShowLine(line); });
  return *sink;
}

/// A folder of this process's own. It is left behind with the files of the last input, which helps when
/// that input was a fault.
inline const std::filesystem::path& OwnFolder() {
  static const std::filesystem::path folder = [] {
    const char* base = std::getenv("TMPDIR");
    return std::filesystem::path(base ? base : "/tmp") / ("tactics-fuzz-" + std::to_string(getpid()));
  }();
  return folder;
}

/// The same folder, emptied, for the files that a reader takes from disk.
inline const std::filesystem::path& EmptyFolder() {
  std::filesystem::remove_all(OwnFolder());
  std::filesystem::create_directories(OwnFolder());
  return OwnFolder();
}

/// Where the build packed the game's content: beside the fuzz targets.
inline std::filesystem::path BuiltContentFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

}  // namespace fuzz
