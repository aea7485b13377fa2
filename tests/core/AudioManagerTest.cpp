/*
 * Plays rows of sounds through the audio manager and reads the result from the audio source behind
 * each channel. Each test adds its own rows, asks for them by id, and lets game time run while
 * clips load, fade and end. Ownership of clips is checked through the asset loader's cache, and a
 * relaunch shows which settings are kept.
 */
#include "services/AudioManager.h"

#include "core/assets/AssetLoader.h"
#include "data/rows/MediaRows.h"
#include "engine/audio/AudioSource.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace AudioChannel;

class Audio : public GameTest {
 protected:
  static AudioManager& Manager() { return *GameRoot::Instance().GetAudioManager(); }
  static AudioSource& Source(int channel) { return Manager().GetChannelSource(channel); }
  static bool IsCached(const char* clip) { return GameRoot::Instance().GetAssetLoader()->IsCached(clip); }

  // The counter is raised before use, so ids begin at 1 and do not repeat within a test, even
  // across a relaunch. The volume belongs to the row and is multiplied by that of its channel.
  int AddSound(int channel, const char* clip, float volume = 1) {
    auto& sound = AddRow<SoundRow>(++lastId);
    sound.typeCode = channel;
    sound.clipName = clip;
    sound.volume = volume;
    return sound.id;
  }

  bool Plays(int channel, const std::string& clip) {
    // The clip is looked at only once the source is playing, because the test order of && guards
    // the dereference.
    return RunUntil([&] { return Source(channel).IsPlaying() && Source(channel).Clip()->Name() == clip; },
                    10);
  }

  int lastId = 0;
};

TEST_F(Audio, MusicFadesInGoesOnWhenAskedAgainAndRestartsOutOfAFade) {
  const int hub = AddSound(Music, "HubMusic", 0.5f);
  Manager().SetChannelVolume(Music, 0.8f);
  Manager().PlaySound(hub);
  ASSERT_TRUE(Plays(Music, "HubMusic"));
  RunSeconds(0.5f);
  // Full volume is 0.5 of the row times 0.8 of the channel, which is 0.4. Half a second into a
  // one-second fade gives 0.2, with some tolerance for the length of a frame.
  EXPECT_NEAR(Source(Music).Volume(), 0.2f, 0.02f);
  RunSeconds(1);
  // About 1.5 s have been played by now. A repeated request must leave the position and the full
  // volume alone.
  Manager().PlaySound(hub);
  EXPECT_FLOAT_EQ(Source(Music).Volume(), 0.4f);
  EXPECT_GT(Source(Music).PlaybackTime(), 1.4f);

  Manager().FadeMusic();
  RunSeconds(0.5f);
  // The music is fading out here, so the same request starts it over: position and volume are both
  // 0 before another frame runs.
  Manager().PlaySound(hub);
  EXPECT_EQ(std::pair(Source(Music).PlaybackTime(), Source(Music).Volume()), std::pair(0.f, 0.f));
  RunSeconds(2);
  EXPECT_TRUE(Source(Music).IsPlaying() && Source(Music).Loop());

  Manager().StopMusic();
  RunSeconds(1.1f);
  EXPECT_FALSE(Source(Music).IsPlaying());
}

TEST_F(Audio, AChannelOwnsOnlyItsPresentClip) {
  Manager().PlaySound(AddSound(Music, "HubMusic"));
  ASSERT_TRUE(Plays(Music, "HubMusic"));
  Manager().PlaySound(AddSound(Music, "BattleMusic"));
  ASSERT_TRUE(Plays(Music, "BattleMusic"));
  // Leaves time for the loader to drop a clip, which it does a second after the last owner is
  // gone.
  RunSeconds(2);
  EXPECT_FALSE(IsCached("HubMusic"));
  EXPECT_TRUE(IsCached("BattleMusic"));

  Manager().ReleaseAll();
  RunSeconds(2);
  EXPECT_FALSE(IsCached("BattleMusic") || Source(Music).IsPlaying());
}

TEST_F(Audio, QueuedVoicesFollowEachOtherAndTheEndIsAnnouncedOnce) {
  const EventLog finished(EventName::VoiceQueueFinishedEvent);
  const int second = AddSound(Voice, "HealSound");
  Manager().voiceQueue = {second, second, AddSound(Voice, "HitSound")};
  Manager().PlaySound(AddSound(Voice, "CoinSound"));
  // Game time then runs ahead of the sound.
  Time::SetTimeScale(2);
  for (const char* clip : {"CoinSound", "HealSound", "HitSound"}) ASSERT_TRUE(Plays(Voice, clip)) << clip;
  EXPECT_EQ(finished.Count(), 0);
  RunSeconds(5);
  EXPECT_EQ(finished.Count(), 1);

  Manager().PlaySound(second);
  ASSERT_TRUE(Plays(Voice, "HealSound"));
  // Cutting a voice off is not the same as reaching the end of the queue, so the count stays at 1.
  Manager().UnloadVoice();
  RunSeconds(5);
  EXPECT_EQ(finished.Count(), 1);
}

TEST_F(Audio, TheEffectsMuteReachesEveryChannelButTheMusicAndIsKept) {
  Manager().SetChannelMute(Effects, true);
  Manager().SetChannelVolume(Effects, 0.25f);
  Manager().SetChannelVolume(2, 0.75f);
  Manager().PlaySound(AddSound(0, "DefeatSound"));
  RunSeconds(0.5f);
  EXPECT_FALSE(IsCached("DefeatSound"));

  Relaunch();
  // The 0.75 given to channel 2 alone does not outlast the relaunch, while the 0.25 given to
  // Effects does and reaches this channel.
  EXPECT_EQ(Manager().GetChannelVolume(2), 0.25f);
  EXPECT_TRUE(Source(Voice).Mute());
  EXPECT_FALSE(Source(Music).Mute());
  // Swapping the two mutes shows that neither touches the other's channels.
  Manager().SetChannelMute(Music, true);
  Manager().SetChannelMute(Effects, false);
  EXPECT_FALSE(Source(Voice).Mute());
  EXPECT_TRUE(Source(Music).Mute());

  Manager().PlaySound(AddSound(0, "DefeatSound"));
  EXPECT_TRUE(RunUntil([] { return Source(0).IsPlaying(); }, 1));
}

TEST_F(Audio, AnUnknownClipIsNamed) {
  const ExpectedError error("NoSuchSound");
  Manager().PlaySound(AddSound(Music, "NoSuchSound"));
}

}  // namespace
}  // namespace game
