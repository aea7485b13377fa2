#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <vector>

#include "engine/render/backend/BandThreads.h"

namespace engine {
namespace {

// Each run must paint every band once and be over when it returns, however the bands fall to the threads.
TEST(BandThreads, PaintEachBandOnceARunAndAreDoneWhenItReturns) {
  BandThreads threads;
  struct Case {
    int bands;
    int helpers;
  };
  for (const Case& run : {Case{32, 7}, Case{3, 7}, Case{1, 7}, Case{5, 0}, Case{0, 3}, Case{64, 2}}) {
    for (int repeat = 0; repeat < 50; ++repeat) {
      std::vector<std::atomic<int>> painted(run.bands);
      threads.Run(run.bands, run.helpers, [&](int band) { painted[band].fetch_add(1); });
      for (int band = 0; band < run.bands; ++band) {
        ASSERT_EQ(painted[band].load(), 1)
            << run.bands << " bands, " << run.helpers << " helpers, band " << band;
      }
    }
  }
}

}  // namespace
}  // namespace engine
