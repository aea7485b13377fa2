/*
 * Checks particle effects, first started by a cutscene clip whose timing depends on whether the
 * effect loops, then simulated directly to a given time.
 */
#include "CutsceneTest.h"
#include "engine/render/ParticleSystem.h"

namespace cutscene {
namespace {

using ParticlesTest = CutsceneTest;

TEST_F(ParticlesTest, AClipStartsTheEffectAndLetsItDieOutAndOnlyALoopKeepsItsOwnLength) {
  for (const bool loop : {false, true}) {
    GameObject& root = Instantiate(ParsePrefab("Scene", fmt::format(R"({{
      "CutscenePlayer": {{ "length": 10, "groups": ["HeroGroup"] }},
      "+Hero": {{}},
      "+Sparks": {{ "ParticleSystem": {{ "loop": {}, "duration": 2, "startLifetime": 1.5, "playOnAwake": false }} }},
      "+HeroGroup": {{ "ActorGroup": {{ "actor": "Hero" }}, "+Acting": {{ "ActorTrackA": {{}},
        "ParticleSystemClip": {{ "startTime": 1, "length": 4, "particles": "Sparks" }} }} }}
    }})",
                                                                    loop)));
    const auto& clip = *root.GetComponentInChildren<CutsceneClip>(true);
    const auto& sparks = *root.GetComponentInChildren<ParticleSystem>();
    CutscenePlayer& player = *root.GetComponent<CutscenePlayer>();
    // Without a loop, 2 s of emission and 1.5 s of lifetime make 3.5 in place of the given 4, and
    // the blend-out covers the lifetime.
    EXPECT_EQ(clip.Length(), loop ? 4 : 3.5f) << loop;
    EXPECT_EQ(clip.BlendOut(), loop ? 0.1f : 1.5f) << loop;

    player.Seek(2);
    EXPECT_TRUE(sparks.IsEmitting()) << loop;
    EXPECT_FALSE(sparks.useAutoRandomSeed);
    // The frames give the effect time to emit. The seek to 6 is then behind both possible ends,
    // 4.5 and 5, and what was emitted lives on.
    RunFrames(2);
    player.Seek(6);
    EXPECT_FALSE(sparks.IsEmitting()) << loop;
    EXPECT_TRUE(sparks.IsAlive()) << loop;
    DestroyImmediate(root);
  }
}

TEST_F(ParticlesTest, ASimulatedEffectIsTheSameAtTheSameTimeHoweverItGotThere) {
  ParticleSystem& sparks = Spawn<ParticleSystem>();
  sparks.loop = false;
  sparks.duration = 2;
  sparks.startLifetime = 1.5f;
  sparks.startDelay = 0.5f;
  // The start delay takes 0.5 of the 3 s. Emission ended at 2, but the last particles can live
  // until 3.5.
  sparks.Simulate(3);
  EXPECT_TRUE(sparks.IsPaused());
  EXPECT_NEAR(sparks.CurrentTime(), 2.5f, 1e-4f);
  EXPECT_FALSE(sparks.IsEmitting());
  EXPECT_TRUE(sparks.IsAlive());
  sparks.Simulate(1);
  const float once = sparks.CurrentTime();
  RunSeconds(1);
  EXPECT_EQ(sparks.CurrentTime(), once);
  // Simulating counts from the start and not from the current time, so the repeated call lands on
  // the same time instead of adding a second.
  sparks.Simulate(1);
  EXPECT_EQ(sparks.CurrentTime(), once);

  // An effect of no length emits nothing and ends at once.
  ParticleSystem& blink = Spawn<ParticleSystem>();
  blink.loop = false;
  blink.duration = 0;
  blink.startLifetime = 0;
  blink.Simulate(0.5f);
  EXPECT_FALSE(blink.IsAlive());
}

}  // namespace
}  // namespace cutscene
