// Runs the benchmarks, then prints one table of their figures, each beside its floor or target.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "Figures.h"

namespace {

/// Google Benchmark's own lines would only repeat the table, less clearly; this shows what runs.
class Progress : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred) continue;
      std::fprintf(stderr, "%s failed: %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
      failed = true;
    }
  }

  bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Progress progress;
  benchmark::RunSpecifiedBenchmarks(&progress);
  benchmark::Shutdown();
  std::fputs(bench::FigureTable().c_str(), stdout);
  return progress.failed ? 1 : 0;
}
