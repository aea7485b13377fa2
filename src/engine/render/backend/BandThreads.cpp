/*
 * Shares the bands of one job among the calling thread and a pool that grows on demand and is kept
 * between runs. The mutex guards the job and its counters but is released while a band is painted.
 * Run waits until the painted count reaches the band count.
 */
#include "engine/render/backend/BandThreads.h"

#include <utility>

namespace engine {

void BandThreads::Run(int count, int helpers, const std::function<void(int)>& paint) {
  if (count <= 1 || helpers <= 0) {
    for (int band = 0; band < count; ++band) paint(band);
    return;
  }
  while (static_cast<int>(threads.size()) < helpers)
    threads.emplace_back([this](std::stop_token stop) { Serve(std::move(stop)); });
  {
    const std::lock_guard lock(mutex);
    job = &paint;
    bandCount = count;
    nextBand = 0;
    paintedBands = 0;
  }
  wake.notify_all();
  TakeBands();
  std::unique_lock lock(mutex);
  finished.wait(lock, [this] { return paintedBands == bandCount; });
  job = nullptr;
}

void BandThreads::Serve(std::stop_token stop) {
  std::unique_lock lock(mutex);
  while (wake.wait(lock, stop, [this] { return job && nextBand < bandCount; })) {
    lock.unlock();
    TakeBands();
    lock.lock();
  }
}

void BandThreads::TakeBands() {
  std::unique_lock lock(mutex);
  while (job && nextBand < bandCount) {
    // Still valid after unlocking: this band is not yet counted as painted, so Run cannot return
    // and end the function's life.
    const std::function<void(int)>& paint = *job;
    const int band = nextBand++;
    lock.unlock();
    paint(band);
    lock.lock();
    if (++paintedBands == bandCount) finished.notify_one();
  }
}

}  // namespace engine
