/*
 * Measures time on the steady clock, which changes to the system time do not move. Finished runs
 * are summed in one field, and the start of the current run sits in an optional whose presence
 * marks the watch as running.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "base/DateTime.h"

namespace base {

/// Adds up real time while it runs. For measurements only: what the game decides goes by a `Clock`.
class Stopwatch {
 public:
  static constexpr std::int64_t kFrequency = TimeSpan::kTicksPerSecond;

  static Stopwatch StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
  }

  bool IsRunning() const { return startedAt.has_value(); }

  void Start() {
    // A second Start keeps the first start time, so the run goes on unbroken.
    if (!startedAt) startedAt = Source::now();
  }

  void Stop() {
    // Must come before the reset, because Elapsed counts the current run only while startedAt is
    // set. On a stopped watch this changes nothing.
    earlier = Elapsed();
    startedAt.reset();
  }

  void Reset() { *this = {}; }
  void Restart() { *this = StartNew(); }

  TimeSpan Elapsed() const {
    return startedAt ? earlier + TimeSpan(std::chrono::floor<Ticks>(Source::now() - *startedAt).count())
                     : earlier;
  }
  std::int64_t ElapsedTicks() const { return Elapsed().Ticks(); }
  std::int64_t ElapsedMilliseconds() const { return ElapsedTicks() / TimeSpan::kTicksPerMillisecond; }

 private:
  using Source = std::chrono::steady_clock;
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kFrequency>>;

  TimeSpan earlier;
  std::optional<Source::time_point> startedAt;
};

}  // namespace base
