#pragma once

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <vector>

namespace tools {

/// The command line that the content tools share. Calls `run(sourceFolders, outputFolder)`, and gives the
/// exit code.
template <class Run>
int ToolMain(int argc, char** argv, Run run) {
  if (argc < 3) {
    fmt::print(stderr, "usage: {} OUTPUT_FOLDER SOURCE_FOLDER...\n", argv[0]);
    return 2;
  }
  try {
    run(std::vector<std::filesystem::path>(argv + 2, argv + argc), std::filesystem::path(argv[1]));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

}  // namespace tools
