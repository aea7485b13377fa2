#pragma once

#include <set>
#include <string>

#include "base/Errors.h"
#include "base/Text.h"

namespace tools {

/// Gathers what is wrong with the content, so that one run reports it all.
class Problems {
 public:
  /// Runs one check. What it throws is noted, and the run goes on.
  template <class Check>
  void Try(Check check) {
    try {
      check();
    } catch (const base::Error& error) {
      lines.insert(error.what());
    }
  }

  /// Throws a `FormatError` with one line for each problem.
  void ThrowIfAny() const {
    if (!lines.empty()) throw base::FormatError(base::Join("\n", lines));
  }

 private:
  std::set<std::string> lines;
};

}  // namespace tools
