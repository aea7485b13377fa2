#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/App.h"
#include "base/DateTime.h"

namespace app {

/// The command line, with its defaults filled in.
struct Options {
  std::filesystem::path contentFolder;
  std::filesystem::path dataFolder;
  bool headless = false;
  /// A file, or "-" for standard input. None when a person plays.
  std::optional<std::string> script;
  uint64_t seed = 1;
  /// None for the system's clock.
  std::optional<DateTime> now;
};

/// Nothing when the help was asked for, and has been printed. Throws `ArgumentError` for a bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

}  // namespace app
