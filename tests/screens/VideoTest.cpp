/*
 * Plays gallery videos through the running UI and checks how a playback ends: by itself, by the
 * skip button, by a direct StopPlayback, or for want of a clip. Play hands each video a callback
 * that raises the shared count, so a test can read how often an end was reported. The last test
 * starts at the title screen and follows a new player past the video.
 */
#include "data/rows/StageRows.h"
#include "data/rows/StoryRows.h"
#include "engine/video/VideoPlayer.h"
#include "screens/HubFixture.h"
#include "ui/screens/title/VideoGalleryPanel.h"

namespace game {
namespace {

constexpr auto kVideo = PanelKey::VideoGallery;

class Video : public AtHubTest {
 protected:
  void Play(int videoId) {
    // The callback holds its own share of the count, so it stays valid even if the UI keeps the
    // callback longer than the fixture lives.
    GameRoot::Instance().GetUiState().OpenVideoGallery(videoId, ValuesOnly([calls = stops] { ++*calls; }));
  }
  bool AwaitNarration() {
    return RunUntil([] { return IsOpen(kVideo) && Shows(kVideo, "Narration"); }, 3);
  }

  Shared<int> stops = MakeShared<int>(0);
};

TEST_F(Video, ItEndsByItselfReportsOnceAndThenIsInNobodysWay) {
  Play(VideoId::RunInterlude);
  RunSeconds(8.5f);
  EXPECT_EQ(*stops, 0);
  EXPECT_EQ(TextOf(kVideo, "Speaker"), "Bram");
  RunSeconds(1);
  // The video is over by now, so this extra stop must leave the count at 1.
  UIPanelManager::Find<VideoGalleryPanel>()->StopPlayback();
  EXPECT_EQ(*stops, 1);
  Click(PanelKey::Hub, "SettingsButton");
  AwaitPanel(PanelKey::GameSettings);
}

TEST_F(Video, ASkipDuringACaptionDoesNotCostTheNextVideoItsFirst) {
  Play(VideoId::Opening);
  ASSERT_TRUE(AwaitNarration());
  Click(kVideo, "SkipButton");
  EXPECT_EQ(*stops, 1);
  Play(VideoId::RunInterlude);
  ASSERT_TRUE(AwaitNarration());
  EXPECT_THAT(TextOf(kVideo, "NarrationLine"), testing::StartsWith("That night"));
}

TEST_F(Video, AClipThatComesAfterTheSkipIsDropped) {
  Play(VideoId::Opening);
  ASSERT_TRUE(AwaitNarration());
  Play(VideoId::RunInterlude);
  // Stopped in the same frame as Play, before the clip can arrive; a second later the player must
  // still hold none.
  UIPanelManager::Find<VideoGalleryPanel>()->StopPlayback();
  RunSeconds(1);
  EXPECT_FALSE(Node(kVideo, "Video").GetComponent<VideoPlayer>()->Clip());
}

TEST_F(Video, AMissingClipStillReportsAndHoldsNoLaterPanelUp) {
  ExpectedError missing("NoSuchClip");
  AddRow<VideoRow>(56999001).clipPath = "NoSuchClip";
  Play(56999001);
  UIPanelManager::OpenPanel(PanelKey::SupportPrompt);
  AwaitPanel(PanelKey::SupportPrompt);
  EXPECT_EQ(*stops, 1);
  EXPECT_TRUE(UIPanelManager::FindOpenPanel(kVideo)->IsReady());
}

using Opening = AtTitleTest;

TEST_F(Opening, ANewPlayerGoesFromTheVideoIntoARunOfTheLowestArea) {
  // In the order of the table, the lowest area now comes last.
  std::swap(ConfigTables::GetRow<AreaRow>(74000001)->areaId, ConfigTables::GetRow<AreaRow>(74000002)->areaId);
  Click(PanelKey::Title, "StartButton");
  AwaitPanel(kVideo);
  const PlayerDataCache& player = *PlayerDataCache::Instance();
  EXPECT_FALSE(player.serverSwitch1 || IsOpen(PanelKey::Hub));

  UIPanelManager::Find<VideoGalleryPanel>()->StopPlayback();
  EXPECT_TRUE(player.serverSwitch1);
  EXPECT_EQ(player.counterValue39, 1);
  EXPECT_TRUE(player.progressSnapshot);
  EXPECT_TRUE(UIPanelManager::Instance()->HasQueuedCommands());
}

}  // namespace
}  // namespace game
