/*
 * Checks sound from the written score to the mixed samples. Scores are parsed from short JSON
 * texts, and a mixer fed with them is measured for pitch, peak and silence. The source tests do
 * not listen: they run the world's clock, then read playback times and the voices AudioSystem
 * holds, whose gains already include volume, pan and mixer groups.
 */
#include <cstdlib>

#include "base/ScopeGuard.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::HasSubstr;

constexpr int kRate = 8000;

// Doubled braces are literal ones to fmt. The extra text goes in front of "voices" in the same
// object, so it has to end with its own comma.
Score OneVoice(std::string_view voice, std::string_view more = "") {
  return Score::Read(Json::Parse(fmt::format(R"({{ {} "voices": [{{ {} }}] }})", more, voice)));
}

/// The next stretch of one channel.
std::vector<float> Listen(Mixer& mixer, float seconds, int channel = 0) {
  // Mix fills interleaved left and right samples: 0.125 s is 1000 samples a channel in 2000
  // floats, and one channel is every second float from its index.
  std::vector<float> stereo(2 * static_cast<size_t>(seconds * kRate)), samples;
  mixer.Mix(stereo);
  for (size_t index = channel; index < stereo.size(); index += 2) samples.push_back(stereo[index]);
  return samples;
}

float Peak(const std::vector<float>& samples) { return std::ranges::max(samples); }

// Counts the rises from zero or below to above it, one for each period of a plain tone. A period
// cut at either end can shift the count by one.
int Swings(const std::vector<float>& samples) {
  int count = 0;
  for (size_t index = 1; index < samples.size(); ++index)
    count += samples[index - 1] <= 0 && samples[index] > 0;
  return count;
}

TEST(ScoreTest, NotesChordsAndRestsFollowOneAnother) {
  // At 120 beats a minute a step of half a beat is 0.25 s. A4 takes two steps, the bar line none
  // and the rest one, so the chord starts at 0.75 s and ends at 1 s. Two rounds make 2 s, and the
  // last release adds 0.25.
  const Score score = OneVoice(
      R"("step": 0.5, "repeat": 2, "release": 0.25, "notes": ["A4:2 | -", "C4+Bb5"])", R"("tempo": 120,)");
  ASSERT_EQ(score.tones.size(), 6u);
  EXPECT_FLOAT_EQ(score.tones[0].length, 0.5f);
  EXPECT_NEAR(score.tones[1].frequency, 261.63f, 0.01f);
  EXPECT_NEAR(score.tones[2].frequency, 932.33f, 0.01f);
  EXPECT_DOUBLE_EQ(score.tones[2].start, 0.75);
  EXPECT_DOUBLE_EQ(score.length, 2.25);
}

TEST(ScoreTest, RefusesWhatIsNoNote) {
  for (const char* word : {"H4", "C", "C4:", "C4:-1", "C4+", "Cx4", "C4:2x"}) {
    EXPECT_THAT([&] { OneVoice(fmt::format(R"("notes": "A4 {}")", word)); },
                testing::ThrowsMessage<JsonError>(HasSubstr(word)));
  }
}

TEST(MixerTest, SoundsAtTheVoicesPitchAndGains) {
  const auto score = std::make_shared<Score>(OneVoice(R"("volume": 0.5, "notes": "A3:9")"));
  Mixer mixer(kRate);
  mixer.SetVoices({{.id = 1, .score = score, .pitch = 2, .leftGain = 1, .rightGain = 0.5f}});
  // A3 is 220 Hz and doubles at pitch 2. Its 9 beats of a second then last 4.5 s, so the tone
  // holds through the three seconds measured.
  EXPECT_NEAR(Swings(Listen(mixer, 1)), 440, 1);
  EXPECT_NEAR(Peak(Listen(mixer, 1, 0)), 0.5f, 0.01f);
  EXPECT_NEAR(Peak(Listen(mixer, 1, 1)), 0.25f, 0.01f);

  // A voice taken off the list may fade instead of being cut: near zero by the end of the first
  // 0.125 s, exactly zero after it.
  mixer.SetVoices({});
  EXPECT_NEAR(Listen(mixer, 0.125f).back(), 0, 0.001f);
  EXPECT_EQ(Peak(Listen(mixer, 0.125f)), 0);
}

TEST(MixerTest, ALoopsLastNoteRingsIntoTheNextRound) {
  const auto score =
      std::make_shared<Score>(OneVoice(R"("release": 0.5, "notes": "- A4")", R"("beats": 2,)"));
  Mixer mixer(kRate);
  mixer.SetVoices({{.id = 1, .score = score, .loop = true}});
  std::vector<bool> sounding;
  // A round is a second of rest and a second of note. The release runs 0.5 s into the next round,
  // so index 4 sounds during the rest and index 5 is silent; the first round has no earlier note
  // to ring.
  for (int half = 0; half < 8; ++half) sounding.push_back(Peak(Listen(mixer, 0.5f)) > 0.01f);
  EXPECT_THAT(sounding, testing::ElementsAre(false, false, true, true, true, false, true, true));
}

class AudioSourceTest : public WorldTest {
 protected:
  AudioSourceTest() { source.SetClip(clip); }

  AudioClip& clip = AudioClip::Create("Chime", OneVoice(R"("notes": "A4")", R"("beats": 1,)"));
  AudioSource& source = Spawn<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysInUnscaledTimeWithoutADevice) {
  Time::SetTimeScale(0);
  source.SetPitch(2);
  source.Play();
  RunSeconds(0.25f);
  EXPECT_NEAR(source.PlaybackTime(), 0.5f, 1e-4f);
  RunSeconds(0.3f);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.Play();
  RunSeconds(1.25f);
  // 1.25 s at pitch 2 is 2.5 s of a clip 1 s long: two rounds and 0.5 s.
  EXPECT_NEAR(source.PlaybackTime(), 0.5f, 1e-4f);
}

TEST_F(AudioSourceTest, BeginsAtASetTimeAndGoesOnAfterAPause) {
  source.SetPlaybackTime(0.5f);
  source.Play();
  source.Pause();
  RunSeconds(1);
  EXPECT_FALSE(source.IsPlaying());
  // After a pause Play goes on from 0.5 s; called while the source is playing, as below, it starts
  // over at 0.
  source.Play();
  RunSeconds(0.25f);
  EXPECT_NEAR(source.PlaybackTime(), 0.75f, 1e-4f);
  source.Play();
  EXPECT_EQ(source.PlaybackTime(), 0);
}

TEST_F(AudioSourceTest, AMixerGroupScalesItsSourcesBySnapshotsAndExposedDecibels) {
  AudioMixer& mixer = ReadAudioMixer("Mix", Json::Parse(R"({
    "groups": [{ "name": "Master", "exposed": "MasterVolume" }, { "name": "Music", "parent": "Master", "exposed": "MusicVolume" }],
    "snapshots": [{ "name": "Loud" }, { "name": "Quiet", "volumes": { "Music": -20 } }] })"));
  source.SetOutputAudioMixerGroup(mixer.FindGroup("Music"));
  source.SetLoop(true);
  source.Play();
  RunFrames(2);
  const auto gain = [] { return AudioSystem::Current().Voices().at(0).leftGain; };
  EXPECT_FLOAT_EQ(gain(), 1);

  // Linear in decibels over a second of unscaled time: -10 dB halfway, a factor of 10 at -20 dB.
  Time::SetTimeScale(0.5f);
  mixer.TransitionToSnapshot(mixer.FindSnapshot("Quiet"), 1);
  RunSeconds(0.5f);
  float decibels = 0;
  EXPECT_TRUE(mixer.GetFloat("MusicVolume", decibels));
  EXPECT_NEAR(decibels, -10, 0.05f);
  RunSeconds(0.6f);
  EXPECT_NEAR(gain(), 0.1f, 1e-5f);

  // Set over the snapshot, and with the master's -6 dB on top; cleared, back to the snapshot.
  EXPECT_TRUE(mixer.SetFloat("MusicVolume", 0));
  EXPECT_TRUE(mixer.SetFloat("MasterVolume", -6));
  // Levels add in decibels along the parents: 0 - 6 gives 10^(-6/20) = 0.501, and once cleared -20
  // - 6 gives 0.0501.
  EXPECT_NEAR(gain(), 0.501187f, 1e-5f);
  EXPECT_TRUE(mixer.ClearFloat("MusicVolume"));
  EXPECT_NEAR(gain(), 0.0501187f, 1e-6f);
  EXPECT_FALSE(mixer.SetFloat("Nothing", 0));
  EXPECT_FALSE(mixer.GetFloat("Nothing", decibels));
  EXPECT_EQ(mixer.FindSnapshot("Nothing"), -1);
}

TEST_F(AudioSourceTest, OneShotsOverlapAtTheirShareOfTheVolume) {
  source.SetVolume(0.5f);
  source.SetPanStereo(0.5f);
  source.PlayOneShot(clip, 0.5f);
  RunSeconds(0.5f);
  source.PlayOneShot(clip);
  const std::vector<Voice> voices = AudioSystem::Current().Voices();
  ASSERT_EQ(voices.size(), 2u);
  // Volume 0.5 * share 0.5 * 0.5 for the left side of a pan halfway right = 0.125. The second shot
  // has the full share, and the pan does not lower the right side, so it stays at 0.5.
  EXPECT_EQ(voices[0].leftGain, 0.125f);
  EXPECT_EQ(voices[1].rightGain, 0.5f);

  source.SetMute(true);
  RunSeconds(0.75f);
  // The first shot ended at 1 s and the second is only 0.75 s in, so the source still plays;
  // muted, it yields no voice.
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_TRUE(AudioSystem::Current().Voices().empty());
}

TEST_F(AudioSourceTest, StopsWhenHiddenAndPlaysOnWaking) {
  source.Play();
  source.GetGameObject().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.GetGameObject().SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  // The source has to drop out by itself once its clip is gone; the clip member must not be used
  // from here on.
  DestroyImmediate(clip);
  RunFrames();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ADeviceThatCannotBeOpenedIsNoError) {
  const ScopeGuard restore([] { unsetenv("SDL_AUDIODRIVER"); });
  setenv("SDL_AUDIODRIVER", "none-such", true);
  EXPECT_FALSE(SoundDevice::Open());
  setenv("SDL_AUDIODRIVER", "dummy", true);
  EXPECT_TRUE(SoundDevice::Open());
}

TEST_F(AudioSourceTest, AClipPlayedAtAPointComesFromAnObjectThatGoesWhenItEnds) {
  AudioSource& shot = AudioSource::PlayClipAtPoint(clip, {1, 2, 3}, 0.5f);
  EXPECT_TRUE(shot.IsPlaying());
  EXPECT_FLOAT_EQ(shot.Volume(), 0.5f);
  EXPECT_THAT(shot.GetTransform().Position(), IsNear(1, 2, 3));
  // A Ref turns false once its object is destroyed, while the plain reference to the shot would
  // dangle.
  const Ref<GameObject> object = shot.GetGameObject();
  RunSeconds(clip.Length() - 0.1f);
  EXPECT_TRUE(object);
  RunSeconds(0.2f);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace engine
