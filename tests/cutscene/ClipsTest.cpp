/*
 * Checks easing curves and noise as plain functions, then runs clips on short timelines and reads
 * what they leave behind in the hero, the screen overlay, the player or a sound source. The clip
 * tests build a scene, jump to a time inside a clip or past it, and several then jump back before
 * its start, where the value found on entry must return. Building a scene also points the shared
 * hero at the new actor, so hero has to be read after the player is made.
 */
#include <bit>
#include <cstdint>

#include "cutscene/CutsceneTest.h"
#include "cutscene/camera/CutsceneOverlay.h"
#include "cutscene/clips/EventClips.h"
#include "cutscene/core/Easing.h"
#include "cutscene/core/PerlinNoise.h"
#include "cutscene/tracks/AudioTrack.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Capture.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "util/math/Easing.h"

namespace cutscene {
namespace {

using ClipsTest = CutsceneTest;

// Comparing the bits rather than the values also tells 0 from -0 and lets a NaN match itself, so
// the two libraries cannot drift apart even by a rounding step.
TEST(EasingTest, TheSequencersKindsAreTheLibrarysBitForBit) {
  for (int kind = 0; kind < util::Easing::kKindCount; ++kind) {
    const auto ours = Easing::GetEaseFunction(static_cast<EaseType>(kind));
    const auto library = util::Easing::GetFunction(static_cast<util::EaseType>(kind));
    // Counting in whole steps makes t exactly 0 at the start and exactly 1 at the end, which
    // adding up 0.001 would not.
    for (int step = 0; step <= 1000; ++step) {
      const float t = static_cast<float>(step) / 1000;
      ASSERT_EQ(std::bit_cast<std::uint32_t>(ours(-2, 7, t)), std::bit_cast<std::uint32_t>(library(-2, 7, t)))
          << kind << " at " << t;
    }
  }
}

// Each row gives a curve, a time and the share of the way covered by then. Shares may leave the
// range 0 to 1, as the elastic and back curves overshoot.
TEST(EasingTest, CurvesHaveTheirKnownValues) {
  const std::tuple<EaseType, float, float> cases[] = {
      {EaseType::Linear, 0.25f, 0.25f},         {EaseType::QuadIn, 0.5f, 0.25f},
      {EaseType::QuadOut, 0.5f, 0.75f},         {EaseType::QuadInOut, 0.75f, 0.875f},
      {EaseType::QuartIn, 0.5f, 0.0625f},       {EaseType::QuintOut, 0.5f, 0.96875f},
      {EaseType::CubicInOut, 0.25f, 0.0625f},   {EaseType::ExpoOut, 0.5f, 0.96875f},
      {EaseType::CircIn, 0.6f, 0.2f},           {EaseType::SineOut, 1 / 3.f, 0.5f},
      {EaseType::ElasticOut, 0.2f, 1.25f},      {EaseType::ElasticIn, 0.8f, -0.25f},
      {EaseType::ElasticInOut, 0.6f, 1.125f},   {EaseType::BounceOut, 0.2f, 0.3025f},
      {EaseType::BounceIn, 5 / 11.f, 0.25f},    {EaseType::BackIn, 0.5f, -0.0876975f},
      {EaseType::BackInOut, 0.25f, -0.0996818f}};
  for (const auto& [type, t, share] : cases) {
    // Easing runs downwards from 10 to 0, so a swapped start and end would show. ElasticOut at 0.2
    // has a share of 1.25 and gives 10 - 12.5 = -2.5.
    EXPECT_NEAR(Easing::Ease(type, 10.f, 0.f, t), 10 - 10 * share, 1e-4) << ToUnderlying(type);
  }
  // A kind outside the enumeration must throw instead of falling back to some curve.
  EXPECT_THROW(Easing::GetEaseFunction(static_cast<EaseType>(31)), RangeError);
}

// The noise repeats every 256 units: 255.75 - 256 = -0.25 and 257.375 - 256 = 1.375, so both calls
// must give exactly the same value.
TEST(PerlinNoiseTest, IsZeroOnTheLatticeSmoothBetweenAndPeriodic) {
  EXPECT_EQ(PerlinNoise::Noise(3, -7, 255), 0);
  const float value = PerlinNoise::Noise(-0.25f, 1.375f, 2.5f);
  EXPECT_NE(value, 0);
  EXPECT_EQ(PerlinNoise::Noise(255.75f, 257.375f, 2.5f), value);
  // These points lie on either side of the lattice line at 1, where a faulty fade between cells
  // would make a jump.
  EXPECT_NEAR(PerlinNoise::Noise(0.9999f, 0.4f), PerlinNoise::Noise(1.0001f, 0.4f), 1e-3);
  // Each octave doubles the frequency and halves the amplitude, starting from a half.
  EXPECT_FLOAT_EQ(PerlinNoise::Fbm(0.3f, 2), PerlinNoise::Noise(0.3f) / 2 + PerlinNoise::Noise(0.6f) / 4);
}

// The clips run from 1 to 3, so 2 is halfway, 5 is past the end and 0.5 is before the start. The
// last jump checks the undoing. An offset of 1 per second over 2 seconds ends at 2, while
// RotateLocalByClip without angles falls back to a quarter turn.
TEST_F(ClipsTest, TransformClipsGetHalfwayStayAndAreUndone) {
  const struct {
    const char* kind;
    const char* fields;
    // A pointer to the getter lets one loop check positions, angles and scales alike.
    Vector3 (Transform::*read)() const;
    Vector3 before, halfway, after;
  } cases[] = {
      {"MoveToClip", R"("position": [4, 0, 0])", &Transform::Position, {}, {2, 0, 0}, {4, 0, 0}},
      {"MoveLocalByClip",
       R"("offset": [1, 0, 0], "perSecond": true)",
       &Transform::Position,
       {},
       {1, 0, 0},
       {2, 0, 0}},
      {"RotateToClip", R"("angles": [0, 300, 0])", &Transform::EulerAngles, {}, {0, 150, 0}, {0, 300, 0}},
      {"RotateLocalByClip", R"("perSecond": false)", &Transform::EulerAngles, {}, {0, 45, 0}, {0, 90, 0}},
      {"ScaleToClip", R"("scale": [3, 3, 1])", &Transform::LocalScale, {1, 1, 1}, {2, 2, 1}, {3, 3, 1}},
      {"ScaleByClip", R"("amount": [2, 0, 0])", &Transform::LocalScale, {1, 1, 1}, {2, 1, 1}, {3, 1, 1}},
      {"OrbitClip",
       R"("angles": [0, 180, 0], "targetPosition": { "vector": [0, 0, 1] })",
       &Transform::Position,
       {},
       {-1, 0, 1},
       {0, 0, 2}}};
  for (const auto& test : cases) {
    CutscenePlayer& player = MakeWithClips(fmt::format(
        R"("{}": {{ "startTime": 1, "length": 2, "easeType": "Linear", {} }})", test.kind, test.fields));
    for (const auto& [time, wanted] :
         {std::pair(2.f, test.halfway), {5.f, test.after}, {0.5f, test.before}}) {
      player.Seek(time);
      EXPECT_THAT(((*hero).*test.read)(), IsNear(wanted.x, wanted.y, wanted.z))
          << test.kind << " at " << time;
    }
  }
}

// Blends of 1.5 and 1 do not fit into a length of 2, so after the move the blend-in has given way
// and both are 1.
TEST_F(ClipsTest, MovingAnEdgeShortensTheBlends) {
  const auto clip = MakeWithClips(R"("ProbeClip": { "length": 2, "blendIn": 1.5, "blendOut": 1 })")
                        .GetComponentInChildren<ProbeClip>(true);
  clip->SetStartTime(4);
  EXPECT_EQ(Vector2(clip->BlendIn(), clip->BlendOut()), Vector2(1, 1));
  // The new end lies before the start at 4. The length stops at zero instead of going negative,
  // and the blends shrink with it.
  clip->SetEndTime(3);
  EXPECT_EQ(Vector3(clip->Length(), clip->BlendIn(), clip->BlendOut()), Vector3());
  EXPECT_EQ(clip->Info(), "Probe Clip");
}

// The tint must not reach the shared default material, or every other renderer using it would
// change colour too. A property the material lacks is passed over and not added to it.
TEST_F(ClipsTest, AMaterialTweenTintsOnlyItsActorAndGivesTheColourBack) {
  CutscenePlayer& player = MakeWithClips(
      R"("MaterialColorTweenClip": { "color": [1, 0, 0], "blendOut": 0, "easeType": "Linear" },
         "MaterialFloatTweenClip": { "propertyName": "unknown" })");
  Renderer& renderer = *hero->GetComponent<Renderer>();
  player.Seek(0.1f);
  EXPECT_EQ(renderer.SharedMaterial().GetColor(), Color(1, 0.5f, 0.5f));
  EXPECT_EQ(Material::Default().GetColor(), Color::White());
  player.Seek(2);
  EXPECT_EQ(renderer.SharedMaterial().GetColor(), Color::White());
  EXPECT_FALSE(renderer.SharedMaterial().HasProperty("unknown"));
}

TEST_F(ClipsTest, TheOverlayFadesTheScreenAndShowsText) {
  CutscenePlayer& player = MakeWithClips(
      R"("ScreenFadeClip": { "startTime": 1, "color": [1, 0, 0] }, "SubtitleClip": { "startTime": 2, "text": "Dusk" })");
  player.PlayFrom(2.125f);
  // Pausing keeps the playhead at 2.125 while frames run, and the frames are needed to draw the
  // fade before the screenshot.
  player.Pause();
  RunFrames();
  EXPECT_THAT(TakeScreenshot().At(5, 5), IsPixel(255, 0, 0));
  EXPECT_EQ(CutsceneOverlay::Elements().subtitleText, "Dusk");
  EXPECT_FLOAT_EQ(CutsceneOverlay::Elements().subtitleColor.a, 0.5f);
  // By now the fade is on its way out, half transparent again.
  player.Seek(4.5f);
  EXPECT_FLOAT_EQ(CutsceneOverlay::Elements().fadeColor.a, 0.5f);
  player.Seek(0.5f);
  EXPECT_EQ(CutsceneOverlay::Elements().fadeColor.a, 0);
}

// While a handler is registered it receives the letterbox value, and the overlay's own element
// stays at 0.
TEST_F(ClipsTest, AHandlerTakesItsElementOver) {
  CutscenePlayer& player = MakeWithClips(R"("LetterboxClip": {})");
  float amount = 0;
  CutsceneOverlay::AddEventHandler({player, [&](float value) { amount = value; }});
  player.PlayFrom(0.125f);
  EXPECT_EQ(amount, 0.5f);
  EXPECT_EQ(CutsceneOverlay::Elements().letterbox, 0);
  // The handler writes to a local variable by reference, so its player goes before that variable
  // does.
  DestroyImmediate(player.GetGameObject());
}

// A jump over several clips still fires them in timeline order, and the way back fires them in
// reverse. The MessageClip without a message stays silent, otherwise its trailing space would
// appear in the expected text.
TEST_F(ClipsTest, MessagesAndEventsFireInBothDirections) {
  CutscenePlayer& player = MakeWithClips(
      R"("IntMessageClip": { "startTime": 1, "message": "Ring", "value": 3 }, "MessageClip": { "startTime": 1 },
         "EventClip": { "startTime": 2 })");
  std::string heard;
  player.GlobalMessageSent += {player, [&](const std::string& message, const Value& value) {
                                 heard += message + value.ToString() + " ";
                               }};
  const auto event = player.GetComponentInChildren<EventClip>(true);
  event->onEnter += {player, [&] { heard += "on "; }};
  event->onReverse += {player, [&] { heard += "off "; }};
  player.Seek(5);
  player.Seek(0);
  EXPECT_EQ(heard, "Ring3 on off Ring3 ");
}

// A speed of zero would stop the playhead for good, hence the floor of 0.01. Going back before the
// clip restores 1.
TEST_F(ClipsTest, TheSpeedStaysAfterItsClipButNeverReachesZero) {
  CutscenePlayer& player = MakeWithClips(R"("PlaybackSpeedClip": { "startTime": 1, "targetSpeed": 0 })");
  player.Seek(3);
  EXPECT_EQ(player.PlaybackSpeed(), 0.01f);
  player.Seek(0.5f);
  EXPECT_EQ(player.PlaybackSpeed(), 1);
}

TEST_F(ClipsTest, SoundFollowsTheTimeline) {
  CutscenePlayer& player = Make({.hero = R"("ActorAudioTrack": { "settings": { "volume": 0.5 } },
                                            "AudioClip": { "startTime": 1, "length": 6, "subtitle": "Halt!" })"});
  const auto clip = player.GetComponentInChildren<AudioClip>(true);
  Score twoSeconds;
  twoSeconds.length = 2;
  // This is the engine's sound, set on the cutscene clip of the same name. It lasts 2 seconds in a
  // clip of 6, so it has to loop.
  clip->audioClip = engine::AudioClip::Create("Call", twoSeconds);

  player.PlayFrom(1.125f);
  const Ref<AudioSource> source = clip->Source();
  // The track's volume of 0.5 is halved again by the fade-in, which is half done an eighth of a
  // second in.
  EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
  EXPECT_EQ(CutsceneOverlay::Elements().text, "Hero: Halt!");
  player.Seek(4.5f);
  // The playhead is 3.5 seconds into the clip, which is 1.5 seconds into the second round of the
  // sound.
  EXPECT_NEAR(source->PlaybackTime(), 1.501, 1e-4);
  player.Seek(4.55f);
  // A drift of 0.05 seconds is tolerated: the source keeps its position, as setting it again for
  // such small steps would be heard.
  EXPECT_NEAR(source->PlaybackTime(), 1.501, 1e-4);
  EXPECT_TRUE(source->IsPlaying());
  player.Pause();
  RunFrames();
  EXPECT_FALSE(source->IsPlaying());
  player.Skip();
  // The reference turns empty because skipping destroys the source, along with the object that
  // held the sounds.
  EXPECT_FALSE(source);
  EXPECT_FALSE(GameObject::Find("CutsceneSounds"));
}

}  // namespace
}  // namespace cutscene
