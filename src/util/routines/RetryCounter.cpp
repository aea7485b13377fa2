/*
 * Paces retries: Next spends a try and stamps the time, and IsReady tests whether the pause since
 * that stamp is over.
 */
#include "util/routines/RetryCounter.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "util/text/TimeUtil.h"

namespace util {

bool RetryCounter::IsReady() const {
  return Exhausted() ||
         lastAttempt.AddSeconds(std::clamp(delay, 0, kMaxPauseSeconds)) < TimeZoneUtil::LocalNow();
}

// An initial pause of 5 gives 5, 5, 10, 15, 25, 40, 65 and then 105, which IsReady cuts to 100.
void RetryCounter::Next() {
  --remaining;
  // Growing past the bound would change nothing, until the sum wrapped.
  if (delay < kMaxPauseSeconds) delay += std::exchange(previousDelay, delay);
  lastAttempt = TimeZoneUtil::LocalNow();
}

Routine RetryCounter::Wait() {
  Log::Info("Pausing before the next try");
  Next();
  while (!IsReady()) co_await NextFrame();
  Log::Info("The pause before the next try is over");
}

}  // namespace util
