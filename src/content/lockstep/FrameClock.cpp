/*
 * Moves a frame counter and a simulated time forward and runs queued handlers on the way. In free
 * mode each update is one frame and empties the queue. In lockstep, SetServerFrame sets the
 * target, and Tick compares real time since a reference moment with the frames already run, then
 * takes as many fixed steps as are due and allowed. Latency readings feed separate statistics that
 * can start a ping. The static methods work on the same single instance.
 */
#include "content/lockstep/FrameClock.h"

#include <algorithm>
#include <cstdlib>

#include "base/Numbers.h"
#include "base/ScopeGuard.h"
#include "engine/math/Random.h"

namespace game::lockstep {
namespace {

constexpr float kSecondsPerMillisecond = 0.001f;
constexpr float kMillisecondsPerSecond = 1000;
constexpr int kFreeInterval = 33;
constexpr int kLongestFreeStep = 100;
constexpr int kMaxSpeed = 8;
constexpr uint32_t kCatchUpDivisor = 4;
constexpr uint32_t kMaxCatchUp = 100;
constexpr int kLagWindow = 30;
constexpr int kSlowLatency = 300;
constexpr int kFastLatency = 150;
constexpr int kLatencyJump = 100;
constexpr double kJumpCheckSeconds = 5;
constexpr size_t kSamplesBeforePing = 100;

struct Generator {
  uint32_t Next() {
    seed = seed * 1194211693u + 12345u;
    // The upper 16 bits, so a draw lies between 0 and 65535. From seed 1 the first is 1194224038
    // >> 16 = 18222, which NextRange(10) turns into 2.
    return seed >> 16;
  }

  uint32_t seed = 0;
};

float RealSeconds() { return static_cast<float>(Time::RealtimeSinceStartup()); }

}  // namespace

// Returns the state after the draws so far, not the seed once set; setting it again continues the
// sequence from there.
int SeededRandom::GetSeed() { return static_cast<int>(WorldState<Generator>().seed); }
void SeededRandom::SetSeed(int seed) { WorldState<Generator>().seed = static_cast<uint32_t>(seed); }
void SeededRandom::Randomize() { SetSeed(Random::Range(std::numeric_limits<int16_t>::max(), kIntMax)); }
float SeededRandom::NextFloat() { return static_cast<float>(WorldState<Generator>().Next()) / (1 << 16); }

int SeededRandom::NextRange(int count) {
  if (count < 1) throw ArgumentError("There is nothing to draw from");
  return static_cast<int>(WorldState<Generator>().Next()) % count;
}

void LatencyStats::Add(uint32_t milliseconds) {
  samples.push_back(milliseconds);
  // The sample is already in the list, so the size is at least 1. After 100, a sample of 201 gives
  // (201 + 100) / 2 = 150, cut to a whole number.
  runningMean = static_cast<uint32_t>((milliseconds + runningMean * (samples.size() - 1)) / samples.size());
  // Larger minus smaller, because an unsigned difference below zero would wrap.
  deviations.push_back(std::max(milliseconds, runningMean) - std::min(milliseconds, runningMean));
  maximum = std::max(maximum, milliseconds);
  minimum = std::min(minimum, milliseconds);
  // Exactly 150 and exactly 300 count as middle.
  ++(milliseconds > kSlowLatency ? slowCount : milliseconds < kFastLatency ? fastCount : middleCount);
}

// Waiting handlers are dropped without being run, and ids start again from 1.
void FrameClock::Rewind() {
  frameCount = targetFrame = stallCount = smoothedLag = lastId = 0;
  confirmedFrame = 0;
  simulatedTime = 0;
  handlers.clear();
}

void FrameClock::Reset() {
  Rewind();
  lockstep = false;
  running = true;
  frameInterval = baseInterval = kFreeInterval;
  offset = acceptedOffset = averagedSample = pingStartTime = 0;
  stats = {};
  ping = nullptr;
  pingArmed = false;
  referenceSeconds = static_cast<float>(Time::Now());
}

void FrameClock::EnterLockstep() {
  Rewind();
  lockstep = true;
  running = false;
  frameInterval = baseInterval / framesPerStep;
  speed = 1;
  referenceSeconds = RealSeconds();
}

void FrameClock::LeaveLockstep() {
  if (std::exchange(lockstep, false)) Rebase();
}

// Belongs after Reset, which puts back its own interval, and before EnterLockstep, which derives
// the step length from this one. The seed is only kept until SeedRandom is called.
void FrameClock::Configure(int newBaseInterval, int, int, int newSeed) {
  baseInterval = newBaseInterval;
  seed = newSeed;
  offset = acceptedOffset = 0;
  framesPerStep = 1;
}

bool FrameClock::SetServerFrame(uint32_t frame) {
  confirmedFrame = frame;
  targetFrame = (offset + static_cast<int>(frame)) * framesPerStep;
  AdjustReference(frame);
  return true;
}

void FrameClock::AdjustReference(uint32_t frame) {
  const float passed = static_cast<float>(int64_t{frame} * baseInterval) * kSecondsPerMillisecond;
  // The reference can only move earlier, so the frame that arrived with the least delay decides.
  // With an interval of 66, frame 100 arriving at 10 s puts it at 3.4 s or before.
  referenceSeconds = std::min(referenceSeconds, RealSeconds() - passed);
}

void FrameClock::TakeTarget() {
  if (offset == acceptedOffset) return;
  targetFrame = framesPerStep * static_cast<int>(confirmedFrame);
  offset = 0;
}

void FrameClock::SetSpeed(int factor) {
  speed = std::clamp(factor, 1, kMaxSpeed);
  // Without this, the new speed would also apply to time already passed, and the simulation would
  // jump.
  if (lockstep) Rebase();
}

void FrameClock::Rebase() {
  const float simulated = static_cast<float>(simulatedTime) * kSecondsPerMillisecond;
  const auto factor = static_cast<float>(speed);
  // Solves speed * (now - reference) = simulated. At speed 2, with 6 s simulated and the time at
  // 10 s, the reference is (20 - 6) / 2 = 7.
  referenceSeconds = lockstep ? (factor * RealSeconds() - simulated) / factor
                              : Time::DeltaTime() + (static_cast<float>(Time::Now()) - simulated);
}

void FrameClock::Enqueue(const Shared<IFrameHandler>& handler) {
  handler->SetId(NextId());
  lockstep ? handler->MarkLockstep() : handler->SetFrame(frameCount);
  handlers.Add(handler);
}

void FrameClock::Update() {
  if (!running) return;
  if (!lockstep) return StepFree();
  Tick();
  PollPing();
}

void FrameClock::Tick() {
  const auto backlog = static_cast<uint32_t>(targetFrame - frameCount);
  // A quarter of the backlog, at least 1 and at most 100 steps: 3 frames behind allow 1 step, 40
  // allow 10.
  catchUpCount = static_cast<int>(std::clamp(backlog / kCatchUpDivisor, 1u, kMaxCatchUp));
  const int elapsed = TruncateToInt((RealSeconds() - referenceSeconds) * kMillisecondsPerSecond);
  // How long the next server frame is overdue: with an interval of 66 and frame 9 confirmed, it is
  // due at 660, so 700 elapsed gives 40.
  const int lag = RecordLatency(elapsed - static_cast<int>(confirmedFrame + 1) * baseInterval);

  for (int step = 0; step < catchUpCount; ++step) {
    // Each step uses up one interval. At speed 1 with no lag, 700 elapsed, interval 66 and frame 8
    // give 172, then 106, then 40, so two steps run if the target allows them.
    drift = int64_t{speed} * elapsed - int64_t{frameInterval} * frameCount - lag;
    if (drift < frameInterval) return;
    // Time is due but the server's frame is not there yet, which is what counts as a stall.
    if (frameCount >= targetFrame) {
      ++stallCount;
      return;
    }
    ++frameCount;
    simulatedTime += static_cast<uint64_t>(frameInterval);
    stallCount = 0;
    RunDueHandlers();
  }
}

void FrameClock::StepFree() {
  ++frameCount;
  const int step = TruncateToInt(Time::DeltaTime() * kMillisecondsPerSecond);
  // A long hitch adds at most 100 milliseconds to the simulated time.
  simulatedTime += static_cast<uint64_t>(std::clamp(step, 0, kLongestFreeStep));
  inTick = true;
  // Clears the flag even when a handler throws.
  const ScopeGuard leave([this] { inTick = false; });
  while (!handlers.empty()) handlers.TakeFirst()->Run();
}

void FrameClock::RunDueHandlers() {
  inTick = true;
  const ScopeGuard leave([this] { inTick = false; });
  while (!handlers.empty()) {
    const int due = (offset + handlers.PeekFirst()->FrameNumber()) * framesPerStep;
    // The first handler that is not due holds back those behind it, so handlers must be queued in
    // frame order.
    if (due > frameCount) return;
    handlers.PeekFirst()->SetFrame(due);
    handlers.TakeFirst()->Run();
  }
}

int FrameClock::RecordLatency(int milliseconds) {
  // A new reading weighs one thirtieth, and early ones count as 0. From 0, two readings of 90 give
  // 3 and then (90 + 87) / 30 = 5.
  smoothedLag = (std::max(milliseconds, 0) + (kLagWindow - 1) * smoothedLag) / kLagWindow;
  return smoothedLag;
}

void FrameClock::UpdateStats(uint32_t milliseconds) {
  FrameClock& clock = Instance();
  if (clock.sampling) clock.stats.Add(milliseconds);
  clock.averagedSample = (clock.averagedSample + static_cast<int>(milliseconds)) / 2;
  ArmPing();

  if (Time::UnscaledTime() - clock.lastJumpCheck >= kJumpCheckSeconds) {
    clock.lastJumpCheck = Time::UnscaledTime();
    // Signed, so that a fall from 300 to 150 is -150 and does not wrap.
    const int64_t before = std::exchange(clock.lastCheckedSample, milliseconds);
    if (std::abs(milliseconds - before) > kLatencyJump) ++clock.jumpCount;
  }
  // Samples are gathered only while `sampling` is set, so without it no ping starts here.
  if (clock.stats.samples.size() > kSamplesBeforePing && clock.averagedSample > kSlowLatency) StartPing();
}

void FrameClock::ComputeSampleStats() {
  // At least 1, so that an empty list gives zeros instead of a division by zero.
  const auto count = std::max<int64_t>(std::ssize(stats.samples), 1);
  int64_t sum = 0;
  for (const int64_t sample : stats.samples) sum += sample;
  stats.mean = static_cast<int>(sum / count);

  int64_t squares = 0;
  for (const int64_t sample : stats.samples) squares += (sample - stats.mean) * (sample - stats.mean);
  stats.variance = static_cast<int>(squares / count);
}

void FrameClock::ArmPing() {
  FrameClock& clock = Instance();
  if (clock.pingEnabled && !clock.pingHost.empty()) clock.pingArmed = true;
}

void FrameClock::StartPing() {
  FrameClock& clock = Instance();
  // The start time stays set after the ping is done and PollPing has dropped it, so no second one
  // starts until Reset.
  if (clock.pingStartTime != 0 || clock.ping || clock.pingHost.empty()) return;
  clock.pingStartTime = TruncateToInt(RealSeconds() * kMillisecondsPerSecond);
  clock.ping = Ping::Start(clock.pingHost);
}

void FrameClock::PollPing() {
  FrameClock& clock = Instance();
  if (clock.ping && clock.ping->IsDone()) clock.ping = nullptr;
}

}  // namespace game::lockstep
