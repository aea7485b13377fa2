#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/Stopwatch.h"

namespace bench {

/// Whether a figure holds when it stays below its bound (a target) or above it (a floor).
enum class Bound { AtMost, AtLeast };

/// One measured figure, as a row of the table that the benchmarks print at the end.
struct Figure {
  std::string name;
  std::string unit;  ///< Follows the value, and the bound: "ms", "x real time".
  double value = 0;
  Bound bound = Bound::AtMost;
  double limit = 0;
  int decimals = 2;

  bool Holds() const { return bound == Bound::AtMost ? value <= limit : value >= limit; }
};

/// Adds a row. A benchmark that runs again replaces its rows of the same name.
void Report(Figure figure);

/// Reports the ratio of the median times of two pieces of work, taken in turns so that a busy machine weighs
/// on both.
template <class Ours, class Theirs>
void ReportRatio(const char* what, double target, Ours ours, Theirs theirs, int rounds = 30) {
  std::vector<double> times[2];
  for (int round = 0; round < rounds; ++round) {
    for (int side = 0; side < 2; ++side) {
      const base::Stopwatch watch = base::Stopwatch::StartNew();
      side == 0 ? ours() : theirs();
      times[side].push_back(watch.Elapsed().TotalMilliseconds() * 1000);
    }
  }
  for (std::vector<double>& list : times) std::ranges::sort(list);
  const double mine = times[0][rounds / 2];
  const double reference = times[1][rounds / 2];
  Report({.name = fmt::format("{} ({:.0f} us against {:.0f})", what, mine, reference),
          .unit = "x",
          .value = mine / reference,
          .limit = target});
}

/// A JSON document of a megabyte, of records such as a web service answers with: texts, some of them not
/// ASCII, numbers, flags and lists.
std::string MegabyteDocument();

/// The rows so far, in the order they were first reported, with the machine's load.
std::string FigureTable();

}  // namespace bench
