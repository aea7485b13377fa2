/*
 * Starts a world on a temporary folder and steps it frame by frame, by count, by game time or
 * until a condition holds.
 */
#include "support/WorldTest.h"

#include <cmath>
#include <thread>

#include "engine/EngineTypes.h"

using engine::World;

WorldTest::WorldTest() {
  engine::RegisterEngineTypes();
  settings.dataFolder = dataFolder.Path();
  settings.startDate = base::DateTime(2026, 3, 4, 12, 0, 0, base::DateTimeKind::Utc);
  Restart();
}

void WorldTest::Restart() {
  world.reset();
  world.emplace(settings);
}

void WorldTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) world->RunFrame();
}

void WorldTest::RunSeconds(float seconds) {
  // Rounds to whole frames, so less than half a frame's time runs none.
  RunFrames(static_cast<int>(std::round(seconds / World::kDefaultFrameSeconds)));
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds) {
  for (const double end = engine::Time::UnscaledTime() + seconds; !condition(); world->RunFrame()) {
    // The condition is tested before the time, so one that the last frame fulfilled still counts,
    // and one that holds already needs no frame.
    if (engine::Time::UnscaledTime() >= end) return false;
  }
  return true;
}

bool WorldTest::RunUntilReally(const std::function<bool()>& condition, float seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (; !condition(); world->RunFrame()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
