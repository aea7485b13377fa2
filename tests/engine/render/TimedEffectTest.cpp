/*
 * Lets simulated time pass and checks when particle systems and directors count as finished.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/PlayableDirector.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using TimedEffectTest = WorldTest;

TEST_F(TimedEffectTest, ParticlesOutliveTheirEmissionAndCountForTheirParent) {
  auto& burst = Spawn<ParticleSystem>();
  burst.loop = false;
  // The last particles appear at about 1 second and live for another, so the system is alive at
  // 1.9 and over at 2.1.
  burst.duration = burst.startLifetime = 1;
  auto& smoke = Spawn<ParticleSystem>("Smoke", burst.GetTransform());
  RunSeconds(1.9f);
  EXPECT_TRUE(burst.IsAlive(false));
  RunSeconds(0.2f);
  EXPECT_FALSE(burst.IsAlive(false));
  burst.Stop();
  EXPECT_FALSE(smoke.IsEmitting());
  // Without the argument children count too, and smoke still has particles.
  EXPECT_TRUE(burst.IsAlive());
  burst.Clear();
  EXPECT_FALSE(burst.IsAlive());
}

TEST_F(TimedEffectTest, ADirectorReportsEachEndOnce) {
  auto& director = Spawn<PlayableDirector>();
  director.duration = 1;
  int stops = 0;
  director.stopped.Add({director, [&stops] { ++stops; }});
  director.Play();
  RunSeconds(0.9f);
  EXPECT_EQ(stops, 0);
  RunSeconds(0.5f);
  // It ended by itself at 1 second, so this Stop must not report again.
  director.Stop();
  EXPECT_EQ(stops, 1);
  director.Play();
  director.Stop();
  EXPECT_EQ(stops, 2);
}

}  // namespace
}  // namespace engine
