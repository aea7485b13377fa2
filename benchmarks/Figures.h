#pragma once

#include <string>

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

/// The rows so far, in the order they were first reported, with the machine's load.
std::string FigureTable();

}  // namespace bench
