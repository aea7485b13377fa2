#pragma once

#include <string>
#include <vector>

/// Runs python3 with the arguments; the exit code, with what it printed (both streams) in `printed`.
int RunPython(const std::vector<std::string>& arguments, std::string* printed = nullptr);
