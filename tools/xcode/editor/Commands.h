#pragma once

#include <string>
#include <vector>

namespace xcode {

enum ExitCode { kSucceeded = 0, kFailed = 1, kEmptyProject = 2 };

/// Runs one command of the program, the arguments after its name:
///   apply [--data-folder DIR] [--base DIR] [--backup] PROJECT MOD.json...
///   plist show FILE | plist to-xml IN OUT | plist to-binary IN OUT
///   project roundtrip IN OUT
/// An error is one line on standard error naming the file and the place.
int RunCommand(const std::vector<std::string>& arguments);

}  // namespace xcode
