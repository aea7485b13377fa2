#pragma once

#include <string>

#include "base/Files.h"
#include "support/Python.h"
#include "support/TempFolder.h"

namespace mobile {

/// What the standard library's check script prints for the input, which it reads in the given mode; the test
/// fails when the script does.
inline std::string PythonDecode(const std::string& mode, const std::string& input) {
  TempFolder folder;
  base::WriteFile(folder.Path() / "input", input);
  std::string printed;
  const int code = RunPython(
      {std::string(MOBILE_CHECKS) + "/decode.py", mode, (folder.Path() / "input").string()}, &printed);
  if (code != 0) ADD_FAILURE() << "decode.py " << mode << " failed: " << printed;
  return printed;
}

}  // namespace mobile
