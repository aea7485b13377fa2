#pragma once

#include <string>

/// Runs a shell command from the tests' own checks (python3, openssl) and returns what it printed; an exit
/// code other than 0 throws.
std::string RunOutsideTool(const std::string& command);
