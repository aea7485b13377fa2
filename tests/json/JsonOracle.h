#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "support/Python.h"
#include "support/TempFolder.h"

namespace util {

/// Random documents that Python's own JSON module wrote, and its verdict on what our codecs wrote back.
class JsonOracle {
 public:
  JsonOracle(int seed, int count);

  const std::vector<std::string>& Documents() const { return documents; }
  /// Empty when Python reads each output as the document it wrote; else the first difference. With `asTexts`
  /// every scalar is expected as the text of its token, as the node tree keeps it.
  std::string Check(const std::vector<std::string>& outputs, bool asTexts) const;

 private:
  int seed;
  int count;
  TempFolder folder;
  std::vector<std::string> documents;
};

using ::RunPython;

}  // namespace util

namespace base {
/// Failures show a value as its JSON text.
void PrintTo(const Value& value, std::ostream* out);
}  // namespace base
