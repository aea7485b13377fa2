// A project file of the project tool, read as `xcode project roundtrip` and the editor read it.

#include <cstdio>
#include <cstdlib>

#include "base/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "xcode/text/ProjectTextCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  std::optional<xcode::ProjectDictionary> root;
  std::optional<std::string> written;
  try {
    root = xcode::ProjectTextCodec().Decode(fuzz::AsText(data, size));
    if (!root) return 0;
    written = xcode::ProjectTextCodec().Encode(*root, true);
  } catch (const base::Error& error) {
    fuzz::ShowLine(error.what());
    return 0;
  }
  // What the writer wrote must read back and be written the same again.
  try {
    const std::optional<xcode::ProjectDictionary> again = xcode::ProjectTextCodec().Decode(*written);
    if (again && xcode::ProjectTextCodec().Encode(*again, true) == written) return 0;
    std::fprintf(stderr, "The project text that the writer wrote did not read back:\n%s\n", written->c_str());
  } catch (const base::Error& error) {
    std::fprintf(stderr, "The project text that the writer wrote was refused (%s):\n%s\n", error.what(),
                 written->c_str());
  }
  std::abort();
}
