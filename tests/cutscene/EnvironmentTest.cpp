/*
 * Checks clips that change settings of the whole world rather than the hero: time scale, gravity,
 * fog, ambient light and an audio mixer. Each test jumps to chosen times and reads the global
 * setting directly, then goes back before the clip to see whether the old value returns. The mixer
 * is the exception, since its glide needs world time to pass and a rewind leaves it alone.
 */
#include "cutscene/CutsceneTest.h"
#include "cutscene/clips/EnvironmentClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Time.h"

namespace cutscene {
namespace {

using EnvironmentTest = CutsceneTest;

TEST_F(EnvironmentTest, SlowMotionEasesDownHoldsAndComesBack) {
  CutscenePlayer& player = MakeWithClips(R"("SlowMotionClip": { "startTime": 1 })");
  // Halfway through the blend-in, the quadratic ease is halfway too: 1 + (0.1 - 1) / 2.
  const std::pair<float, float> table[] = {{1.25f, 0.55f}, {1.6f, 0.1f}, {1.7f, 0.1f}, {2.2f, 1}, {0.5f, 1}};
  // One player takes the rows in order, so the last one is a rewind from after the clip to before
  // it.
  for (const auto& [time, scale] : table) {
    player.Seek(time);
    EXPECT_NEAR(Time::TimeScale(), scale, 1e-5f) << time;
  }
}

// With a scale of zero no scaled time would pass, and a cutscene running on it could never reach
// the clip's end. The clip therefore stops at 0.01.
TEST_F(EnvironmentTest, ATimeScaleOfNothingHoldsAHundredthSoTheCutsceneGoesOn) {
  CutscenePlayer& player = MakeWithClips(R"("TimeScaleClip": { "startTime": 1, "timeScale": 0 })");
  player.Seek(3);
  EXPECT_EQ(Time::TimeScale(), 0.01f);
  player.Seek(0);
  EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(EnvironmentTest, GravityTurnsUpInBothWorldsAndARewindRestoresIt) {
  CutscenePlayer& player = MakeWithClips(R"("GravityClip": { "startTime": 1, "gravity": [0, 9.81, 0] })");
  player.Seek(1.5f);
  EXPECT_EQ(Physics::Gravity(), Vector3(0, 9.81f, 0));
  // The flat world takes x and y of the same vector.
  EXPECT_EQ(Physics2D::Gravity(), Vector2(0, 9.81f));
  player.Seek(0);
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -9.81f, 0));
  EXPECT_EQ(Physics2D::Gravity(), Vector2(0, -9.81f));
}

TEST_F(EnvironmentTest, FogAndLightGoHalfwayAtHalfTheirBlend) {
  RenderSettings& settings = RenderSettings::Current();
  // The starting values differ from the clip's targets, so halfway is distinct from both: the
  // fog's start goes from 10 to 0 and reads 5, its end goes from 20 to 40 and reads 30. They are
  // set before the first jump because the clip blends from what it finds on entry.
  settings.fogColor = Color::Black();
  settings.fogDensity = 0;
  settings.fogStartDistance = 10;
  settings.fogEndDistance = 20;
  settings.ambientIntensity = 1;
  settings.ambientLight = Color::Black();
  CutscenePlayer& player = MakeWithClips(R"(
    "FogClip": { "startTime": 1, "length": 2, "blendIn": 1, "fogColor": [1, 1, 1, 1], "fogDensity": 0.2,
                 "fogStartDistance": 0, "fogEndDistance": 40 },
    "AmbientLightClip": { "startTime": 1, "length": 2, "blendIn": 1, "ambientIntensity": 3,
                          "ambientColor": [1, 0, 0, 1] })");
  player.Seek(1.5f);
  EXPECT_EQ(settings.fogColor, Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_NEAR(settings.fogDensity, 0.1f, 1e-6f);
  EXPECT_NEAR(settings.fogStartDistance, 5, 1e-5f);
  EXPECT_NEAR(settings.fogEndDistance, 30, 1e-5f);
  EXPECT_NEAR(settings.ambientIntensity, 2, 1e-5f);
  EXPECT_EQ(settings.ambientLight, Color(0.5f, 0, 0, 1));
  // The clip changes the fog's values but does not switch fog on.
  EXPECT_FALSE(settings.fog);
  player.Seek(0);
  EXPECT_EQ(settings.fogEndDistance, 20);
  EXPECT_EQ(settings.ambientLight, Color::Black());
}

TEST_F(EnvironmentTest, AMixerGlidesToItsSnapshotOverTheClipAndARewindDoesNotUndoIt) {
  AudioMixer& mixer = ReadAudioMixer("Mix", Json::Parse(R"({
    "groups": [{ "name": "Master", "exposed": "Volume" }],
    "snapshots": [{ "name": "Loud" }, { "name": "Quiet", "volumes": { "Master": -30 } }] })"));
  CutscenePlayer& player =
      MakeWithClips(R"("MixerSnapshotClip": { "startTime": 1, "snapshotName": "Quiet" })");
  player.GetGameObject().GetComponentInChildren<MixerSnapshotClip>(true)->mixer = mixer;
  // Reading through the exposed name also checks that the mixer knows it, as GetFloat returns
  // false otherwise.
  const auto volume = [&] {
    float decibels = 0;
    EXPECT_TRUE(mixer.GetFloat("Volume", decibels));
    return decibels;
  };
  player.Seek(1.5f);
  // Jumping enters the clip and starts the glide, but no world time has passed yet, so the volume
  // is still 0.
  EXPECT_EQ(volume(), 0);
  RunSeconds(1.1f);
  EXPECT_EQ(volume(), -30);
  player.Seek(0);
  // Time runs again after the rewind, so a glide back to the old volume would have had the chance
  // to show.
  RunSeconds(1.1f);
  EXPECT_EQ(volume(), -30);
}

}  // namespace
}  // namespace cutscene
