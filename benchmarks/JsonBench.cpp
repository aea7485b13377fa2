// What the JSON codecs cost against a widely used library, on one document of a megabyte.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "Figures.h"
#include "mobile/services/ServiceJson.h"
#include "util/json/CompactJson.h"
#include "util/json/JsonNodeTree.h"
#include "util/json/JsonTokenCodec.h"

namespace util {
namespace {

void JsonCodecsAgainstALibrary(benchmark::State& state) {
  const std::string document = bench::MegabyteDocument();
  // The reference does the same round trip as the three codecs, text to value and back to text, so
  // it is shared between them. The ordered variant keeps an object's keys in the order of the
  // document, where the plain nlohmann type would sort them.
  const auto library = [&] { benchmark::DoNotOptimize(nlohmann::ordered_json::parse(document).dump()); };
  for (auto _ : state) {
    bench::ReportRatio(
        "Token codec, parse and write 1 MB, against nlohmann-json", 3,
        [&] { benchmark::DoNotOptimize(JsonTokenCodec::Serialize(JsonTokenCodec::Deserialize(document))); },
        library);
    bench::ReportRatio(
        "Compact codec, parse and write 1 MB, against nlohmann-json", 3,
        [&] { benchmark::DoNotOptimize(CompactJson::Serialize(CompactJson::Deserialize(document))); },
        library);
    bench::ReportRatio(
        "Mobile service codec, parse and write 1 MB, against nlohmann-json", 3,
        [&] {
          benchmark::DoNotOptimize(
              mobile::ServiceJson::Serialize(mobile::ServiceJson::Deserialize(document)));
        },
        library);
    // Only parsing is compared here, so the reference leaves out dump(); the shared lambda would
    // charge the library for writing as well.
    bench::ReportRatio(
        "Node tree, parse 1 MB, against nlohmann-json", 4,
        [&] { benchmark::DoNotOptimize(JsonNodeTree::Parse(document)); },
        [&] { benchmark::DoNotOptimize(nlohmann::ordered_json::parse(document)); });
  }
}
// A single pass is enough, since the repeated rounds belong to ReportRatio and not to this loop.
BENCHMARK(JsonCodecsAgainstALibrary)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace util
