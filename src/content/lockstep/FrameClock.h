#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/web/Ping.h"
#include "util/Singletons.h"
#include "util/collections/FifoList.h"

/// A timeline of logical frames that does not depend on the frame rate.
namespace game::lockstep {

/// Draws the same numbers wherever it has the same seed.
namespace SeededRandom {

int GetSeed();
void SetSeed(int seed);
void Randomize();
/// Below `count`, which is at least 1.
int NextRange(int count);
/// In [0, 1).
float NextFloat();

}  // namespace SeededRandom

/// Work for one logical frame.
class IFrameHandler {
 public:
  virtual ~IFrameHandler() = default;

  virtual void SetId(int id) = 0;
  virtual int FrameNumber() const = 0;
  virtual void SetFrame(int frame) = 0;
  virtual void MarkLockstep() = 0;
  virtual void Run() = 0;
};

struct LatencyStats {
  void Add(uint32_t milliseconds);

  uint32_t maximum = 0;
  uint32_t minimum = std::numeric_limits<uint32_t>::max();
  uint32_t runningMean = 0;
  int64_t slowCount = 0;
  int64_t fastCount = 0;
  int64_t middleCount = 0;
  std::vector<uint32_t> samples;
  std::vector<uint32_t> deviations;
  /// As of the last `FrameClock::ComputeSampleStats`.
  int mean = 0;
  int variance = 0;
};

/// Runs freely, one logical frame for each real one, or in lockstep: in fixed steps that catch up with real
/// time but never pass the server's frame. Times are in milliseconds unless their names say seconds.
class FrameClock : public Singleton<FrameClock> {
 public:
  /// Starts running freely from frame 0.
  void Reset();
  /// From frame 0; it stands still until `running` is set.
  void EnterLockstep();
  void LeaveLockstep();
  void Configure(int newBaseInterval, int, int, int newSeed);
  void SeedRandom() const { SeededRandom::SetSeed(seed); }

  /// To be called once in each real frame.
  void Update();
  void Tick();
  void StepFree();
  void Enqueue(const Shared<IFrameHandler>& handler);
  int NextId() { return ++lastId; }

  bool SetServerFrame(uint32_t frame);
  void AdjustReference(uint32_t frame);
  void TakeTarget();
  /// From 1 to 8.
  void SetSpeed(int factor);
  /// Makes the present moment that of the simulated time.
  void Rebase();

  int FrameCount() const { return frameCount; }
  int Speed() const { return speed; }
  int StallCount() const { return stallCount; }
  int CatchUpCount() const { return catchUpCount; }
  bool IsInTick() const { return inTick; }

  /// Returns the smoothed lag.
  int RecordLatency(int milliseconds);
  int TotalLag() const { return smoothedLag + averagedSample; }
  /// To be called each frame with the latest latency; pings the host once that has been bad for long.
  static void UpdateStats(uint32_t milliseconds);
  void ComputeSampleStats();
  static void ArmPing();
  static void StartPing();
  static void PollPing();

  bool running = false;
  bool lockstep = false;
  uint64_t simulatedTime = 0;
  /// The moment at which the simulated time was 0.
  float referenceSeconds = 0;
  int64_t drift = 0;
  /// The server's frames before its frame 0, and the value of that which `TakeTarget` leaves alone.
  int offset = 0;
  int acceptedOffset = 0;

  bool sampling = false;
  LatencyStats stats;
  /// How often the latency had moved by more than 100 between two checks, which are five seconds apart.
  int jumpCount = 0;

  std::string pingHost;
  bool pingEnabled = false;
  bool pingArmed = false;

 private:
  void Rewind();
  void RunDueHandlers();

  int frameInterval = 66;
  int baseInterval = 66;
  int framesPerStep = 1;
  int seed = 12345;
  int speed = 1;
  int frameCount = 0;
  int targetFrame = 0;
  uint32_t confirmedFrame = 0;
  int stallCount = 0;
  int catchUpCount = 1;
  int smoothedLag = 0;
  int averagedSample = 0;
  double lastJumpCheck = 0;
  int64_t lastCheckedSample = 0;
  int lastId = 0;
  bool inTick = false;
  int pingStartTime = 0;
  Shared<Ping> ping;
  FifoList<Shared<IFrameHandler>> handlers;
};

}  // namespace game::lockstep
