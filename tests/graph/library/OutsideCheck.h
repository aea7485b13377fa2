#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/TempFolder.h"

namespace graph {

/// Runs a Python script on a file, and gives what it prints. A script that fails gives its output after
/// "FAILED".
inline std::string RunPython(const TempFolder& folder, std::string_view script,
                             const std::filesystem::path& input) {
  const std::filesystem::path program = folder.Write("check.py", script);
  const std::string command = "python3 '" + program.string() + "' '" + input.string() + "' 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "FAILED to start python3";
  char buffer[4096];
  while (const size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
  if (pclose(pipe) != 0) return "FAILED " + output;
  return output;
}

}  // namespace graph
