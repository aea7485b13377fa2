// What the JSON codecs cost against a widely used library, on one document of a megabyte.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "Figures.h"
#include "base/Stopwatch.h"
#include "util/json/CompactJson.h"
#include "util/json/JsonNodeTree.h"
#include "util/json/JsonTokenCodec.h"

namespace util {
namespace {

constexpr int kRounds = 30;

/// Records such as a web service answers with: texts, some of them not ASCII, numbers, flags and lists.
std::string MegabyteDocument() {
  std::string text = "[";
  for (int i = 0; text.size() < 1'000'000; ++i) {
    if (i > 0) text += ',';
    text += fmt::format(
        R"({{"id":{},"name":"Lantern keeper {}","title":"\u706f\u5854\u5b88 {}","level":{},"ratio":{},)"
        R"("active":{},"tags":["night","harbour","watch"],"note":null,"stats":{{"hp":{},"speed":{}}}}})",
        i, i, i % 97, i % 60, i * 0.37, i % 2 == 0 ? "true" : "false", 1000 + i % 5000, 2.5 + i % 7);
  }
  return text + "]";
}

/// Median microseconds of each of two pieces of work, taken in turns so that a busy machine weighs on both.
template <class Ours, class Theirs>
void ReportRatio(const char* what, double target, Ours ours, Theirs theirs) {
  std::vector<double> times[2];
  for (int round = 0; round < kRounds; ++round) {
    for (int side = 0; side < 2; ++side) {
      const base::Stopwatch watch = base::Stopwatch::StartNew();
      side == 0 ? ours() : theirs();
      times[side].push_back(watch.Elapsed().TotalMilliseconds() * 1000);
    }
  }
  for (std::vector<double>& list : times) std::ranges::sort(list);
  const double mine = times[0][kRounds / 2];
  const double reference = times[1][kRounds / 2];
  bench::Report({.name = fmt::format("{} ({:.0f} us against {:.0f})", what, mine, reference),
                 .unit = "x",
                 .value = mine / reference,
                 .limit = target});
}

void JsonCodecsAgainstALibrary(benchmark::State& state) {
  const std::string document = MegabyteDocument();
  const auto library = [&] { benchmark::DoNotOptimize(nlohmann::ordered_json::parse(document).dump()); };
  for (auto _ : state) {
    ReportRatio(
        "Token codec, parse and write 1 MB, against nlohmann-json", 3,
        [&] { benchmark::DoNotOptimize(JsonTokenCodec::Serialize(JsonTokenCodec::Deserialize(document))); },
        library);
    ReportRatio(
        "Compact codec, parse and write 1 MB, against nlohmann-json", 3,
        [&] { benchmark::DoNotOptimize(CompactJson::Serialize(CompactJson::Deserialize(document))); },
        library);
    ReportRatio(
        "Node tree, parse 1 MB, against nlohmann-json", 4,
        [&] { benchmark::DoNotOptimize(JsonNodeTree::Parse(document)); },
        [&] { benchmark::DoNotOptimize(nlohmann::ordered_json::parse(document)); });
  }
}
BENCHMARK(JsonCodecsAgainstALibrary)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace util
