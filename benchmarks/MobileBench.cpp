// What packing a native call costs against building the same arguments bare.

#include <benchmark/benchmark.h>

#include "Figures.h"
#include "engine/application/JavaRuntime.h"
#include "engine/scene/World.h"
#include "mobile/native/MainNativeCalls.h"
#include "mobile/native/NativeArgument.h"

namespace mobile {
namespace {

constexpr int kCalls = 100'000;

/// Keeps what a phone would receive, as a test does.
class KeepingRuntime : public engine::JavaRuntime {
 public:
  // The recorder has no phone objects to hand out: lookups and constructions give null, and static
  // calls and fields give an empty value.
  base::Shared<engine::JavaObject> CurrentActivity() override { return nullptr; }
  base::Shared<engine::JavaObject> New(std::string_view, const engine::JavaArguments&) override {
    return nullptr;
  }
  base::Value CallStatic(std::string_view nativeClass, std::string_view method,
                         const engine::JavaArguments& arguments) override {
    // The names arrive as views, so they are copied into strings that the record owns and that
    // outlive the call.
    kept.push_back({std::string(nativeClass), std::string(method), arguments});
    return {};
  }
  base::Value GetStatic(std::string_view, std::string_view) override { return {}; }

  struct Call {
    std::string nativeClass;
    std::string method;
    engine::JavaArguments arguments;
  };
  std::vector<Call> kept;
};

void NativeCallsIntoARecorder(benchmark::State& state) {
  engine::World world;
  auto runtime = base::MakeShared<KeepingRuntime>();
  // The packing code is given no runtime, so the recorder has to be made the current one before
  // the first call.
  engine::JavaRuntime::Current() = runtime;
  for (auto _ : state) {
    bench::ReportRatio(
        "Pack 100,000 native calls into a recorder, against building their arguments bare", 1.5,
        [&] {
          // Clearing destroys the previous round's calls within the timed work, much as the bare
          // side destroys its vector at the end of each round. Reserving keeps the growth of the
          // vector out of both sides.
          runtime->kept.clear();
          runtime->kept.reserve(kCalls);
          for (int i = 0; i < kCalls; ++i) MainNativeCallsA::CallWith3("board", 9000000000 + i, "weekly");
          benchmark::DoNotOptimize(runtime->kept.data());
        },
        [&] {
          std::vector<KeepingRuntime::Call> bare;
          bare.reserve(kCalls);
          for (int i = 0; i < kCalls; ++i) {
            // Builds the record by hand, with the number already turned into text: from
            // "9000000000" to "9000099999", beyond what 32 bits hold.
            bare.push_back(
                {"tactics.mobile.Main",
                 "mainACallWith3",
                 {base::Value(std::string("board")), base::Value(fmt::format("{}", 9000000000 + i)),
                  base::Value(std::string("weekly"))}});
          }
          benchmark::DoNotOptimize(bare.data());
        },
        21);
  }
  // Takes the recorder out of the global slot, so later benchmarks in the same process do not go
  // on filling it.
  engine::JavaRuntime::Current() = nullptr;
}
BENCHMARK(NativeCallsIntoARecorder)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace mobile
