#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <vector>

#include "views/ViewGenerator.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    fmt::print(stderr, "usage: views OUTPUT_FOLDER SOURCE_FOLDER...\n");
    return 2;
  }
  try {
    const std::vector<std::filesystem::path> folders(argv + 2, argv + argc);
    tools::GenerateViews(tools::SourceTree(folders), argv[1]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
