#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace engine {

/// Threads kept to paint bands of rows side by side, so that a frame starts none of its own. Which thread
/// paints a band does not matter: each band is a fixed set of rows.
class BandThreads {
 public:
  BandThreads() = default;
  BandThreads(const BandThreads&) = delete;
  BandThreads& operator=(const BandThreads&) = delete;
  ~BandThreads() = default;

  /// Calls `paint` once for each band from 0 to before `count`, on the calling thread and up to `helpers`
  /// others, and returns once all of them have been painted. `paint` must not throw.
  void Run(int count, int helpers, const std::function<void(int)>& paint);

 private:
  void Serve(std::stop_token stop);
  /// Paints bands until none is left to take.
  void TakeBands();

  std::mutex mutex;
  std::condition_variable_any wake;
  std::condition_variable finished;
  /// The bands being painted; none between runs.
  const std::function<void(int)>* job = nullptr;
  int bandCount = 0;
  int nextBand = 0;
  int paintedBands = 0;
  /// Last, so that they stop before what they use goes.
  std::vector<std::jthread> threads;
};

}  // namespace engine
