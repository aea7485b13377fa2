#pragma once

#include <string>
#include <vector>

/// Runs the system's python3 (/usr/bin/python3 where there is one, else the first on the path) with the
/// arguments; the exit code, with what it printed (both streams) in `printed`.
int RunPython(const std::vector<std::string>& arguments, std::string* printed = nullptr);
