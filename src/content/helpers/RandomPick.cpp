/*
 * Seeds the generator twice: a first seed from the date, ticks and uptime lets it draw random
 * factors, which are mixed with the same readings into the final seed.
 */
#include "content/helpers/RandomPick.h"

#include <cmath>
#include <cstdlib>

#include "util/text/TimeUtil.h"

namespace game {

void RandomPick::Reseed() {
  constexpr int64_t kSeedRange = int64_t{1} << 31;
  constexpr int kUptimeOffset = 2000;
  const DateTime now = TimeZoneUtil::LocalNow();
  const auto uptime = static_cast<float>(Time::RealtimeSinceStartup());

  // It is 0 on every Monday in January.
  const int divisor = now.Day() - static_cast<int>(now.GetDayOfWeek()) * now.DayOfYear();
  const int64_t dividend = now.Ticks() % kSeedRange - static_cast<int64_t>(uptime + kUptimeOffset);
  // The quotient can be negative: Wednesday, 3 February gives the divisor 3 - 3 * 34 = -99.
  Random::InitState(static_cast<uint64_t>(std::abs(dividend / (divisor != 0 ? divisor : 1))));

  const float tickShare = Random::Value();
  const auto coin = static_cast<float>(Random::Range(0, 2));
  const float uptimeShare = Random::Value();
  const float weight = Random::Range(1.0f, 3.0f);
  // When the coin is 0, the uptime alone feeds the seed.
  const float mixed = static_cast<float>(now.Ticks()) * tickShare * coin + weight * (uptime * uptimeShare);
  Random::InitState(static_cast<uint64_t>(static_cast<int64_t>(mixed) % kSeedRange + 1));
}

}  // namespace game
