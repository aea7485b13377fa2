#pragma once

#include "base/DateTime.h"
#include "util/Util.h"

namespace util {

/// Counts the tries left for a failing operation. Each pause between two is the sum of the two pauses before
/// it, up to a bound, and is measured on the wall clock.
class RetryCounter : public Tracked {
 public:
  static constexpr int kMaxPauseSeconds = 100;

  RetryCounter(int initialPauseSeconds, int tries)
      : remaining(tries), maxTries(tries), delay(initialPauseSeconds) {}

  int Used() const { return maxTries - remaining; }
  bool Exhausted() const { return remaining <= 0; }
  /// True when the pause is over, or when no try is left to wait for.
  bool IsReady() const;

  /// Uses a try and starts the next pause.
  void Next();
  /// `Next`, then waits until `IsReady`.
  Routine Wait();

 private:
  int remaining;
  int maxTries;
  int delay;
  int previousDelay = 0;
  DateTime lastAttempt;
};

}  // namespace util
