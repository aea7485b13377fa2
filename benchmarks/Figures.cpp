/*
 * Keeps the reported figures in one list for the whole program and prints them as a Markdown
 * table, and holds the clocks and the round-by-round timing that produce them. Benchmarks call
 * Report as they finish, and FigureTable reads the list afterwards. The list has no lock, so
 * reports must not come from several threads at once.
 */
#include "Figures.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace bench {
namespace {

// A static inside the function is built on first use, so the list exists whenever the first report
// comes.
std::vector<Figure>& Rows() {
  static std::vector<Figure> rows;
  return rows;
}

// fmt rejects a negative precision, hence the lower bound of 0.
std::string Number(double value, int decimals) {
  return fmt::format("{:.{}f}", value, std::max(decimals, 0));
}

std::string LoadAverage() {
  double last[3] = {};
  // getloadavg answers how many values it filled in, which can be fewer than asked for.
  if (getloadavg(last, 3) != 3) return "unknown";
  return fmt::format("{:.1f}, {:.1f}, {:.1f} over 1, 5 and 15 minutes", last[0], last[1], last[2]);
}

std::string Processor() {
  std::ifstream info("/proc/cpuinfo");
  for (std::string line; std::getline(info, line);) {
    // The text starts two characters after the colon, past the space. The first core's line stands
    // for all of them.
    if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
  }
  return "an unknown processor";
}

}  // namespace

void Report(Figure figure) {
  std::vector<Figure>& rows = Rows();
  // A row that is replaced keeps its place in the table.
  const auto same = std::ranges::find(rows, figure.name, &Figure::name);
  if (same != rows.end()) {
    *same = std::move(figure);
  } else {
    rows.push_back(std::move(figure));
  }
}

std::string FigureTable() {
  std::vector<std::string> cells[3];
  for (const Figure& row : Rows()) {
    cells[0].push_back(row.name);
    const std::string unit = row.unit.empty() ? "" : " " + row.unit;
    cells[1].push_back(Number(row.value, row.decimals) + unit);
    cells[2].push_back(fmt::format("{} {}{}", row.bound == Bound::AtMost ? "at most" : "at least",
                                   Number(row.limit, row.decimals), unit));
  }
  // The lengths of the three headings, so that a column is never narrower than its title.
  size_t widths[3] = {6, 8, 15};
  for (int column = 0; column < 3; ++column) {
    for (const std::string& cell : cells[column]) widths[column] = std::max(widths[column], cell.size());
  }
  std::string table = fmt::format("| {:<{}} | {:>{}} | {:<{}} | holds |\n", "figure", widths[0], "measured",
                                  widths[1], "floor or target", widths[2]);
  // Two more than the width covers the spaces around a cell. The middle column gives one dash up
  // for the colon, which aligns it to the right in Markdown.
  table += fmt::format("|{:-<{}}|{:->{}}:|{:-<{}}|-------|\n", "", widths[0] + 2, "", widths[1] + 1, "",
                       widths[2] + 2);
  for (size_t i = 0; i < Rows().size(); ++i) {
    table += fmt::format("| {:<{}} | {:>{}} | {:<{}} | {:<5} |\n", cells[0][i], widths[0], cells[1][i],
                         widths[1], cells[2][i], widths[2], Rows()[i].Holds() ? "yes" : "NO");
  }
  utsname system{};
  uname(&system);
  table += fmt::format("\n{}, {} cores, {} {}; load {}\n", Processor(), sysconf(_SC_NPROCESSORS_ONLN),
                       system.sysname, system.release, LoadAverage());
  return table;
}

double WallSeconds() {
  // The monotonic clock does not jump when the system time is set. Only differences between two
  // readings mean anything.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ThreadSeconds() {
  timespec now{};
  // Counts only while this thread runs, so sleeping and waiting cost nothing.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ProcessSeconds() {
  timespec now{};
  // Adds up all threads, so it can advance faster than the wall clock.
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  // Of 4, 1, 3, 2 this is index 2, which holds 3 once the element is in place. The reordering
  // touches only the copy passed in.
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::ranges::nth_element(values, middle);
  return *middle;
}

Turns InTurns(int rounds, const std::function<double()>& ours, const std::function<double()>& theirs,
              int warmUps) {
  for (int round = 0; round < warmUps; ++round) {
    ours();
    theirs();
  }
  std::vector<double> times[2], ratios;
  for (int round = 0; round < rounds; ++round) {
    times[0].push_back(ours());
    times[1].push_back(theirs());
    // The ratio is taken within a round, and its median is not the quotient of the two medians.
    // Rounds of 2, 4, 9 against 1, 4, 3 have medians 4 and 3, but ratios 2, 1, 3 with median 2.
    ratios.push_back(times[0].back() / times[1].back());
  }
  return {
      .ours = Median(std::move(times[0])), .theirs = Median(std::move(times[1])), .ratio = Median(ratios)};
}

std::string MegabyteDocument() {
  std::string text = "[";
  // The size is checked before each record, so the text passes a million bytes by less than one
  // record and the bracket. Everything follows from `i`, so each call gives the same text: record
  // 1 has level 1, ratio 0.37, hp 1001 and speed 3.5.
  for (int i = 0; text.size() < 1'000'000; ++i) {
    if (i > 0) text += ',';
    text += fmt::format(
        R"({{"id":{},"name":"Lantern keeper {}","title":"\u706f\u5854\u5b88 {}","level":{},"ratio":{},)"
        R"("active":{},"tags":["night","harbour","watch"],"note":null,"stats":{{"hp":{},"speed":{}}}}})",
        i, i, i % 97, i % 60, i * 0.37, i % 2 == 0 ? "true" : "false", 1000 + i % 5000, 2.5 + i % 7);
  }
  return text + "]";
}

}  // namespace bench
