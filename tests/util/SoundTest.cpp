/*
 * Tests faders, the sound manager, emitters, sound banks and the older channel manager by running
 * frames and reading back volumes, states and positions. Clips are synthesised sines, so lengths
 * and sample counts are exact. Objects are built inactive, given their fields and then activated,
 * because components read their setup on waking. One test records the mixed output, writes it to a
 * WAV file and has a Python script compare it with the expected fade curve.
 */
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "net/OutsideTool.h"
#include "util/ModelCheck.h"
#include "util/UtilTest.h"
#include "util/audio/AudioChannelManager.h"
#include "util/audio/AudioSourceFader.h"
#include "util/audio/SoundEmitter.h"
#include "util/audio/SoundManager.h"

namespace util {
namespace {

/// 441 Hz at 44,100 samples a second: a period is 100 samples, and a second holds whole periods.
constexpr float kToneHertz = 441;
constexpr int kTonePeriod = 100;

class SoundTest : public UtilTest {
 protected:
  SoundTest() {
    GameObject& camera = GameObject::Create("Camera");
    camera.SetTag(std::string(Camera::kMainTag));
    camera.AddComponent<Camera>();
  }

  /// A steady sine that loops without a seam.
  static AudioClip& Tone(std::string name, double seconds = 1, float volume = 0.5f) {
    Score score;
    score.length = seconds;
    // A length that holds whole periods of the tone is needed for a seamless loop; 0.25 s, for
    // one, holds 110.25 of them.
    score.tones.push_back(
        {.start = 0, .length = static_cast<float>(seconds), .frequency = kToneHertz, .volume = volume});
    return AudioClip::Create(std::move(name), score);
  }

  static Ref<SoundEntry> Entry(AudioClip& clip) {
    SoundEntry& entry = CreateObject<SoundEntry>();
    entry.SetName(clip.Name());
    entry.clip = clip;
    return entry;
  }

  static AudioSourceSettings& Settings(int32_t channel) {
    AudioSourceSettings& settings = CreateObject<AudioSourceSettings>();
    settings.channel = channel;
    return settings;
  }

  /// A manager set up by `configure` before it wakes, and started.
  SoundManager& Manager(const std::function<void(SoundManager&)>& configure = {}) {
    // The template carries a source as well as a fader, since the fader works on the source beside
    // it.
    GameObject& prefab = GameObject::CreateTemplate("Fader");
    prefab.AddComponent<AudioSource>().SetPlayOnAwake(false);
    GameObject& object = GameObject::Create("Sound");
    // On an active object the manager would wake as soon as it is added, before its prefab and the
    // caller's fields are in place.
    object.SetActive(false);
    SoundManager& manager = object.AddComponent<SoundManager>();
    manager.faderPrefab = prefab.AddComponent<AudioSourceFader>();
    if (configure) configure(manager);
    object.SetActive(true);
    // One frame lets the manager start, so callers can use it at once.
    RunFrames(1);
    return manager;
  }

  static AudioSource& SourceOf(const Ref<AudioSourceFader>& fader) {
    return *fader->GetComponent<AudioSource>();
  }
};

// Writes 16-bit stereo PCM from interleaved left and right samples. Samples have to lie within -1
// and 1: anything beyond exceeds 16 bits and wraps to the opposite sign.
void WriteWav(const std::filesystem::path& file, int sampleRate, const std::vector<float>& stereo) {
  std::string bytes;
  const auto put = [&bytes](uint32_t value, int size) {
    // Puts the lowest byte first, as WAV requires: 44100 is 0xAC44 and becomes 44 AC 00 00. The
    // shift binds tighter than the &.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xff));
  };
  const auto dataSize = static_cast<uint32_t>(stereo.size() * 2);
  bytes += "RIFF";
  // The RIFF size leaves out its own 8-byte start: the header is 44 bytes long, so 36 of them
  // count, plus the samples.
  put(36 + dataSize, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(2, 2);
  put(sampleRate, 4);
  // Bytes per second: two channels of two bytes make 4 per frame, which is also the block size put
  // next.
  put(sampleRate * 4, 4);
  put(4, 2);
  put(16, 2);
  bytes += "data";
  put(dataSize, 4);
  // The cast keeps the two's complement bits of negative samples: -1 becomes -32767, stored as
  // 0x8001.
  for (const float sample : stereo) put(static_cast<uint16_t>(std::lround(sample * 32767)), 2);
  base::WriteFile(file, base::BytesView(bytes));
}

TEST_F(SoundTest, AFadeInRisesOnRealTimeAlongTheLogarithmicCurve) {
  AudioSource& source = Spawn<AudioSource>();
  AudioSourceFader& fader = source.GetGameObject().AddComponent<AudioSourceFader>();
  // Stopping game time shows that the fade runs on a clock of its own.
  Time::SetTimeScale(0);
  fader.Play(Tone("Hum"), true, 0.8f);
  EXPECT_TRUE(fader.IsReady());
  EXPECT_EQ(source.Volume(), 0);
  fader.FadeIn(1);
  RunSeconds(0.5f);
  // 0.8 log10(9 * 0.5 + 1) at half time.
  EXPECT_NEAR(source.Volume(), 0.8f * std::log10(5.5f), 0.01f);
  RunSeconds(0.6f);
  // The fade ended 0.1 s ago, and the volume must be the target exactly, not a value just short of
  // it.
  EXPECT_EQ(source.Volume(), 0.8f);
  EXPECT_EQ(fader.State(), FaderState::Playing);

  fader.FadeToSilence(0.5f);
  RunSeconds(0.6f);
  // Fading to silence leaves the fader ready to fade in again, whereas FadeOut below stops it and
  // lets go of the clip.
  EXPECT_EQ(fader.State(), FaderState::Ready);
  EXPECT_EQ(source.Volume(), 0);
  fader.FadeToVolume(0.5f, 0.3f);  // only while audible
  EXPECT_EQ(fader.State(), FaderState::Ready);
  fader.FadeOut(0.2f);
  RunSeconds(0.3f);
  EXPECT_EQ(fader.State(), FaderState::Stopped);
  EXPECT_FALSE(source.Clip());
}

TEST_F(SoundTest, AFadeFromASampleWrapsIntoTheClipAndCountsItsLoops) {
  AudioSource& source = Spawn<AudioSource>();
  AudioSourceFader& fader = source.GetGameObject().AddComponent<AudioSourceFader>();
  AudioClip& clip = Tone("Short", 0.25);
  ASSERT_EQ(clip.Samples(), 11025);
  fader.Play(clip, true, 1);
  // The start is 10 samples past the end of an 11025-sample clip, so playback begins at sample 10.
  fader.FadeInFromSample(1, clip.Samples() + 10);
  EXPECT_EQ(source.TimeSamples(), 10);
  RunSeconds(1.1f);
  // Four rounds, and the start past the end counts as one of its own.
  EXPECT_EQ(fader.LoopCount(), 5);
}

/// Starts a fade of no length from its own update, ahead of the fader's in the same frame.
class InstantFade : public Behaviour {
 public:
  static void Describe(TypeBuilder<InstantFade>& type) { type.Base<Behaviour>(); }

  Ref<AudioSourceFader> fader;

 private:
  void Update() override {
    // The fader leaves the ready state once the fade begins, so the fade is not started again in
    // later frames.
    if (fader && fader->IsReady()) fader->FadeIn(0);
  }
};

// No time has passed when the fader steps in the frame the fade began: it must not divide by the length.
TEST_F(SoundTest, AFadeOfNoLengthReachesItsTargetAtOnce) {
  RegisterTypes<InstantFade>();
  InstantFade& trigger = Spawn<InstantFade>("Trigger");
  // The trigger exists and has run a frame before the speaker is made, which puts its update ahead
  // of the fader's. Its reference is still empty in that frame, so it does nothing.
  RunFrames(1);
  AudioSourceFader& fader = Spawn<AudioSource>("Speaker").GetGameObject().AddComponent<AudioSourceFader>();
  fader.Play(Tone("Hum"), true, 0.6f);
  trigger.fader = fader;
  RunFrames(1);
  EXPECT_EQ(fader.State(), FaderState::Playing);
  EXPECT_EQ(fader.GetComponent<AudioSource>()->Volume(), 0.6f);
}

TEST_F(SoundTest, ANewSourceTakesItsSettings) {
  AudioSourceSettings& settings = CreateObject<AudioSourceSettings>();
  // This is the one setting changed here; the other values checked below come without being asked
  // for.
  settings.volume = 0.8f;
  AudioSource& source = settings.CreateSource(GameObject::Create("Speaker"));
  EXPECT_FALSE(source.Loop());
  EXPECT_FALSE(source.PlayOnAwake());
  EXPECT_EQ(source.RolloffMode(), AudioRolloffMode::Linear);
  EXPECT_EQ(source.SpatialBlend(), 1);
  EXPECT_EQ(source.MinDistance(), 20);
  EXPECT_EQ(source.MaxDistance(), 100);
  EXPECT_EQ(source.DopplerLevel(), 0);
  EXPECT_EQ(source.Volume(), 0.8f);

  GameObject& replayed = GameObject::Create("Replayed");
  AudioSource& quiet = replayed.AddComponent<AudioSource>();
  quiet.SetClip(Tone("Bell"));
  quiet.SetVolume(0.6f);
  // Added after the volume is set, because it takes that volume over, silences the source and
  // gives it back on Replay.
  SourceReplay& replay = replayed.AddComponent<SourceReplay>();
  EXPECT_EQ(quiet.Volume(), 0);
  replay.Replay();
  EXPECT_EQ(quiet.Volume(), 0.6f);
  EXPECT_TRUE(quiet.IsPlaying());
}

// The recording puts the old track on the left and the new one on the right; Python measures both.
TEST_F(SoundTest, ACrossFadeSoundsAlongTheCurveInARecording) {
  // The fade length of 2 s is also passed to the script below, so the two have to change together.
  SoundManager& manager = Manager([](SoundManager& m) {
    m.musicVolume = 1;
    m.crossfadeTime = 2;
  });
  manager.PlayMusic(Entry(Tone("Old")), false);
  RunFrames(3);
  ASSERT_EQ(manager.CurrentMusic()->State(), FaderState::Playing);
  // Panning comes before the switch: the fader that is next in line now will carry the new track,
  // so each track is on its own side from the first sample of the fade.
  SourceOf(manager.CurrentMusic()).SetPanStereo(-1);
  SourceOf(manager.NextMusic()).SetPanStereo(1);

  AudioSystem::Current().StartRecording(44100);
  RunFrames(10);
  manager.PlayMusic(Entry(Tone("New")), false);
  RunFrames(1);
  ASSERT_EQ(manager.CurrentMusic()->GetClip()->Name(), "New");
  // Read while the fade is running. Taking the recording's start time from it gives the script the
  // place in the file where the fade begins.
  const double fadeStart = manager.CurrentMusic()->FadeStartTime();
  // Half a second more than the fade, so the recording also holds its end.
  RunSeconds(2.5f);
  const AudioSystem::Recording recording = AudioSystem::Current().StopRecording();
  EXPECT_EQ(SourceOf(manager.SpareMusic()).IsPlaying(), false);

  const auto file = dataFolder.Path() / "crossfade.wav";
  WriteWav(file, recording.sampleRate, recording.stereo);
  const std::vector<std::string> printed = Split(
      Trim(RunOutsideTool(fmt::format("python3 {} {} {} 2 {}", (UtilTestFiles() / "sound_fade.py").string(),
                                      file.string(), fadeStart - recording.startTime, kTonePeriod))),
      '\n');
  // The script prints the largest difference first and its verdict second.
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_EQ(printed[1], "ok") << "largest difference " << printed[0];
}

// A fade of 0 s must not divide by its length in the frame it starts in.
TEST_F(SoundTest, AJingleHushesTheMusicAtOnceAndTheMusicComesBackFromItsStart) {
  SoundManager& manager = Manager();
  manager.PlayMusic(Entry(Tone("Theme", 4)), false);
  RunFrames(2);
  EXPECT_EQ(SourceOf(manager.CurrentMusic()).Volume(), 0.7f);
  // Moves the music well away from its start, so that the position below 0.1 s at the end proves a
  // restart.
  RunSeconds(1);

  manager.PlayJingle(Entry(Tone("Fanfare", 0.5)), false);
  RunFrames(2);
  EXPECT_EQ(SourceOf(manager.Jingle()).Volume(), 0.7f);
  EXPECT_TRUE(manager.IsJinglePlaying());
  EXPECT_EQ(SourceOf(manager.CurrentMusic()).Volume(), 0);
  // The hushed music waits in the ready state, from which it can fade in again once the jingle is
  // over.
  EXPECT_EQ(manager.CurrentMusic()->State(), FaderState::Ready);

  // The jingle lasts 0.5 s, so 2 s leave ample room for the music to return.
  ASSERT_TRUE(RunUntil([&] { return manager.CurrentMusic()->IsAudible(); }, 2));
  EXPECT_FALSE(manager.IsJinglePlaying());
  EXPECT_LT(SourceOf(manager.CurrentMusic()).PlaybackTime(), 0.1f);
}

TEST_F(SoundTest, TheSameTrackAgainOnlySetsItsVolumeAndAnInStepTrackStartsAheadOfTheOld) {
  SoundManager& manager = Manager([](SoundManager& m) { m.musicVolume = 1; });
  const Ref<SoundEntry> theme = Entry(Tone("Theme", 4));
  manager.PlayMusic(theme, false);
  RunFrames(2);
  manager.SetMusicVolumeScale(0.5f);
  manager.PlayMusic(theme, false);
  // The track is already playing, so no second fader is readied; the volume becomes 1 * 0.5
  // straight away.
  EXPECT_EQ(SourceOf(manager.CurrentMusic()).Volume(), 0.5f);
  EXPECT_FALSE(manager.NextMusic()->IsReady());

  // A known position for the old track: the new one is found at 800 after the switch, 700 samples
  // ahead of it.
  SourceOf(manager.CurrentMusic()).SetTimeSamples(100);
  manager.PlayMusic(Entry(Tone("Variation", 4)), true);
  RunFrames(1);
  EXPECT_EQ(manager.CurrentMusic()->GetClip()->Name(), "Variation");
  EXPECT_EQ(SourceOf(manager.CurrentMusic()).TimeSamples(), 800);
}

TEST_F(SoundTest, MixerLevelsFallToTheLowestRequestAndTheMuffleGlides) {
  constexpr std::string_view kMixer = R"({"groups": [{"name": "Master", "exposed": "Effects"},
    {"name": "Filter", "parent": "Master", "exposed": "MuffleCutoff"}], "snapshots": [{"name": "Default"}]})";
  SoundManager& manager = Manager([&](SoundManager& m) {
    m.mixer = ReadAudioMixer("Mix", Json::Parse(kMixer));
    // Ties the number 3, used for level requests, to the parameter that the mixer exposes as
    // Effects.
    m.mixerParameters = {{.id = 3, .exposedName = "Effects"}};
  });
  manager.SetLevelRequest(3, 1, 0.5f);
  // Two requesters ask for different levels on one parameter, and the lower one wins.
  manager.SetLevelRequest(3, 2, 0.2f);
  RunSeconds(0.5f);
  // The numbers fit a fall of 1 per second from full level: 0.5 after half a second, and 0.2
  // reached after 0.8 s, before the next check at 0.9 s.
  EXPECT_NEAR(manager.MixerStates()[0].current, 0.5f, 0.02f);
  RunSeconds(0.4f);
  EXPECT_EQ(manager.MixerStates()[0].current, 0.2f);
  // 20 log10(0.2)
  EXPECT_NEAR(manager.GetMixerFloat("Effects"), -13.98f, 0.01f);

  manager.SetSoundEnabled(false);
  RunSeconds(0.3f);
  EXPECT_EQ(manager.GetMixerFloat("Effects"), -80);
  manager.SetSoundEnabled(true);
  // No frame runs in between: switching the sound on restores the requested level at once, and the
  // stored switch goes back to 0.
  EXPECT_NEAR(manager.GetMixerFloat("Effects"), -13.98f, 0.01f);
  EXPECT_EQ(PlayerPrefs::GetInt("SoundManager.SoundOff", -1), 0);

  manager.SetMuffleRequest(7, true, false);
  RunSeconds(0.5f);
  // Halfway through a glide of one second from 22000 to 2000 lies 12000.
  EXPECT_NEAR(manager.CurrentCutoff(), 12000, 400);
  RunSeconds(0.6f);
  EXPECT_EQ(manager.GetMixerFloat("MuffleCutoff"), 2000);

  // Drops earlier warnings, so the check sees just the one for the unknown name, whose value reads
  // as 0.
  warnings.clear();
  EXPECT_EQ(manager.GetMixerFloat("Reverb"), 0);
  EXPECT_THAT(warnings, ElementsAre("The sound mixer has no parameter Reverb"));
}

TEST_F(SoundTest, OneShotsPlayOnTheirChannelAndAnUnknownOneIsWarnedOf) {
  // Channel 1 alone gets settings, so the later request for channel 2 finds none and ends in a
  // warning.
  SoundManager& manager = Manager([&](SoundManager& m) { m.channelSettings = {Settings(1)}; });
  manager.PlayEntry(Entry(Tone("Click", 0.1)), 1);
  const ChannelEntry* channel = manager.GetChannel(1);
  ASSERT_TRUE(channel);
  EXPECT_EQ(channel->source->GetGameObject().Name(), "Channel Interface");
  EXPECT_TRUE(channel->source->IsPlaying());
  warnings.clear();
  manager.PlayEntry(Entry(Tone("Boom", 0.1)), 2);
  EXPECT_THAT(warnings, ElementsAre("No sound channel Voice is set up"));
}

TEST_F(SoundTest, EmittersSharingAKeyStartInConsecutiveFrames) {
  Manager();
  const Ref<SoundEntry> step = Entry(Tone("Step", 0.5));
  std::vector<Ref<SoundEmitter>> emitters;
  for (int i = 0; i < 3; ++i) {
    GameObject& object = GameObject::Create("Boot");
    // Inactive until the key, settings and sound are set, as the emitter starts its default sound
    // by itself once active.
    object.SetActive(false);
    SoundEmitter& emitter = object.AddComponent<SoundEmitter>();
    emitter.settings = Settings(0);
    emitter.exclusiveKey = "steps";
    emitter.defaultEntry = step;
    object.SetActive(true);
    emitters.push_back(emitter);
  }
  // Zero marks an emitter that has not been heard yet; the first frame in which its source plays
  // is noted and then left alone.
  std::vector<int> startFrames(3, 0);
  for (int frame = 0; frame < 6; ++frame) {
    RunFrames(1);
    for (int i = 0; i < 3; ++i) {
      if (!startFrames[i] && emitters[i]->Source()->IsPlaying()) startFrames[i] = Time::FrameCount();
    }
  }
  const int first = startFrames[0];
  // The shared key lets one emitter start per frame, in the order they were activated. The first
  // frame is taken from the run, so the test does not depend on how many frames came before.
  EXPECT_THAT(startFrames, ElementsAre(first, first + 1, first + 2));

  SoundManager::Instance()->StopAllEmitters();
  for (const Ref<SoundEmitter>& emitter : emitters) EXPECT_FALSE(emitter->Source()->IsPlaying());
}

TEST_F(SoundTest, AnEmitterLayersOverItsLoopAndPlaysNothingWithoutAManager) {
  GameObject& object = GameObject::Create("Fountain");
  object.SetActive(false);
  SoundEmitter& emitter = object.AddComponent<SoundEmitter>();
  AudioSourceSettings& settings = Settings(0);
  settings.volume = 0.8f;
  emitter.settings = settings;
  emitter.volumeScale = 0.5f;
  emitter.loop = true;
  emitter.defaultEntry = Entry(Tone("Water"));
  object.SetActive(true);
  // The settings' volume times the emitter's scale, 0.8 * 0.5, is applied on activation, even with
  // no manager present.
  EXPECT_EQ(emitter.Source()->Volume(), 0.4f);
  RunFrames(2);
  EXPECT_FALSE(emitter.Source()->IsPlaying());  // no manager yet

  Manager();
  EXPECT_TRUE(emitter.PlayDefault());
  EXPECT_EQ(emitter.Source()->Clip()->Name(), "Water");
  // The splash sounds on top of the loop: the source keeps Water as its clip and goes on playing.
  EXPECT_TRUE(emitter.Play(Entry(Tone("Splash", 0.3))));
  EXPECT_EQ(emitter.Source()->Clip()->Name(), "Water");
  EXPECT_TRUE(emitter.Source()->IsPlaying());
}

class SoundBankTest : public SoundTest {
 protected:
  // The bank is activated after its variants are in place, so it wakes with the full list.
  SoundBank& Bank(std::vector<SoundVariant> variants) {
    GameObject& object = GameObject::Create("Bank");
    object.SetActive(false);
    SoundBank& bank = object.AddComponent<SoundBank>();
    bank.variants = std::move(variants);
    object.SetActive(true);
    return bank;
  }
};

TEST_F(SoundBankTest, PicksAlternateAndNeverTakeAMissingClip) {
  AudioClip& a = Tone("A");
  AudioClip& b = Tone("B");
  SoundBank& bank = Bank({{"Pair", {a, b}}, {"Lone", {nullptr, a}}});
  ASSERT_TRUE(bank.Select("Pair"));
  std::vector<std::string> picks;
  for (int i = 0; i < 4; ++i) picks.push_back(bank.PickClip()->Name());
  // Which clip comes first is left open, so the picks are compared with one another and not with A
  // or B.
  EXPECT_NE(picks[0], picks[1]);
  EXPECT_EQ(picks[0], picks[2]);
  EXPECT_EQ(picks[1], picks[3]);
  ASSERT_TRUE(bank.Select("Lone"));
  // The empty slot is passed over each time, even though that means repeating the same clip.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bank.PickClip(), Ref<AudioClip>(a));
}

TEST_F(SoundBankTest, ASoundObjectPlaysOnItsObjectAndAnUnknownVariantMakesNone) {
  SoundBank& bank = Bank({{"Chime", {Tone("Ding", 0.5)}, 0.5f}});
  GameObject& lamp = GameObject::Create("Lamp");
  lamp.GetTransform().SetPosition({3, 0, 0});
  const Ref<AudioSource> sound = bank.PlayAttachedAtVolume("Chime", lamp, 0.8f);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->GetGameObject().Name(), "Sound - once - Ding sound - Lamp");
  EXPECT_TRUE(sound->GetTransform().Parent() == lamp.GetTransform());
  // The variant's own volume times the requested one: 0.5 * 0.8.
  EXPECT_EQ(sound->Volume(), 0.4f);
  EXPECT_TRUE(sound->IsPlaying());
  RunSeconds(0.6f);
  // The clip lasts 0.5 s; after 0.6 s the sound object has been destroyed and the reference reads
  // as empty.
  EXPECT_FALSE(sound);

  // Counted after the first sound is gone, so an unknown variant that still left a source behind
  // would show up.
  const size_t objects = FindObjectsOfType<AudioSource>().size();
  EXPECT_FALSE(bank.PlayAt("Gong", {0, 0, 0}));
  RunFrames(1);
  EXPECT_EQ(FindObjectsOfType<AudioSource>().size(), objects);
}

TEST_F(SoundTest, SwitchedOffMusicIsSilentWhileItsFadesRunAndAFadeOutTakesASecond) {
  // Stored before the manager is spawned, so it starts with the music already off.
  PlayerPrefs::SetInt(AudioChannelManager::kMusicOffKey, 1);
  AudioChannelManager& channels = Spawn<AudioChannelManager>();
  RunFrames(1);
  // The sound switch was not stored before; the manager writes it as 0 when it starts, otherwise
  // the default of -1 would come back.
  EXPECT_EQ(PlayerPrefs::GetInt(AudioChannelManager::kSoundOffKey, -1), 0);
  AudioSource& music = *channels.MusicSource();
  music.SetClip(Tone("Theme", 10));
  music.Play();
  RunSeconds(1.1f);
  // The fade runs to its full level although the volume stays 0, so the level tells how far a fade
  // has come even when nothing is heard.
  EXPECT_EQ(channels.musicLevel, 1);
  EXPECT_EQ(music.Volume(), 0);

  channels.musicVolume = 1;
  EXPECT_TRUE(channels.PlayMusic("Night"));
  // Asking again for a track that is already on its way is turned down.
  EXPECT_FALSE(channels.PlayMusic("Night"));
  RunSeconds(0.9f);
  // Still playing 0.9 s into the fade-out and stopped by 1.1 s, which pins its length to about a
  // second.
  EXPECT_TRUE(music.IsPlaying());
  RunSeconds(0.2f);
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(channels.musicLevel, 0);
}

}  // namespace
}  // namespace util
