#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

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

/// Seconds by the wall clock, by the processor time of the calling thread, and of the whole process.
double WallSeconds();
double ThreadSeconds();
double ProcessSeconds();

/// The middle of the figures (the upper of the two middle ones of an even count).
double Median(std::vector<double> values);

/// Two pieces of work measured in turns: the median of each side's rounds, and the median of the rounds'
/// ratios of ours to theirs. A load that rises and falls weighs on the two sides of a round alike, so the
/// ratio of a round holds steadier than either side's time.
struct Turns {
  double ours = 0;    ///< Seconds.
  double theirs = 0;  ///< Seconds.
  double ratio = 0;
};

/// Runs `warmUps` untimed rounds and then `rounds` timed ones, each ours and then theirs. Each side answers
/// the time of its round in seconds, which lets it leave a set-up out of the time or take the least of a
/// batch.
Turns InTurns(int rounds, const std::function<double()>& ours, const std::function<double()>& theirs,
              int warmUps = 1);

/// The seconds that `work` takes, by `clock`.
template <class Work>
double SecondsOf(Work&& work, double (*clock)() = WallSeconds) {
  const double start = clock();
  work();
  return clock() - start;
}

/// `InTurns` of two pieces of work, each timed whole by `clock`.
template <class Ours, class Theirs>
Turns TimeInTurns(int rounds, Ours&& ours, Theirs&& theirs, double (*clock)() = WallSeconds,
                  int warmUps = 1) {
  return InTurns(
      rounds, [&] { return SecondsOf(ours, clock); }, [&] { return SecondsOf(theirs, clock); }, warmUps);
}

/// Reports the median ratio of two pieces of work, taken in turns, with their median times in microseconds.
template <class Ours, class Theirs>
void ReportRatio(std::string_view what, double target, Ours&& ours, Theirs&& theirs, int rounds = 31,
                 int warmUps = 1) {
  const Turns turns = TimeInTurns(rounds, ours, theirs, WallSeconds, warmUps);
  Report({.name = fmt::format("{} ({:.0f} us against {:.0f})", what, turns.ours * 1e6, turns.theirs * 1e6),
          .unit = "x",
          .value = turns.ratio,
          .limit = target});
}

/// A JSON document of a megabyte, of records such as a web service answers with: texts, some of them not
/// ASCII, numbers, flags and lists.
std::string MegabyteDocument();

/// The rows so far, in the order they were first reported, with the machine's load.
std::string FigureTable();

}  // namespace bench
