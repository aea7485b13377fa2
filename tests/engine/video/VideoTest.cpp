#include "engine/assets/AssetLibrary.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/video/VideoPlayer.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class VideoTest : public WorldTest, public Tracked {
 protected:
  VideoTest() {
    player.SetTargetTexture(screen);
    player.SetClip(VideoClip::Create("Opening", {{first, 1}, {second, 1, 0.5f}}));
    player.prepareCompleted.Add(Note("prepared"));
    player.started.Add(Note("started"));
    player.loopPointReached.Add(Note("ended"));
    player.errorReceived.Add({this, [this] { notes += "error "; }});
  }

  static Sprite& NewStill() { return Sprite::Create(Texture2D::Create(Bitmap(4, 4)), {0, 0, 4, 4}); }
  Callback<VideoPlayer&> Note(std::string word) {
    return {this, [this, word] { notes += fmt::format("{}@{} ", word, Time::FrameCount()); }};
  }
  bool ShowsOnTop(const Sprite& still) const {
    return screen.Content()->batches.back().texture == still.GetTexture();
  }

  Sprite& first = NewStill();
  Sprite& second = NewStill();
  RenderTexture& screen = RenderTexture::Create(16, 9);
  VideoPlayer& player = Spawn<VideoPlayer>();
  std::string notes;
};

TEST_F(VideoTest, PreparesStartsShowsItsStillsAndEndsOnceInUnscaledTime) {
  Time::SetTimeScale(0);
  player.prepareCompleted.Add([](VideoPlayer& prepared) { prepared.Play(); });
  player.Prepare();
  RunFrames(2);
  EXPECT_TRUE(ShowsOnTop(first));

  for (int frame = 0; frame < 5; ++frame) world->RunFrame(0.25f);
  EXPECT_TRUE(ShowsOnTop(second));
  EXPECT_EQ(screen.Content()->corners.back().color.a, 128);

  for (int frame = 0; frame < 20; ++frame) world->RunFrame(0.25f);
  EXPECT_EQ(notes, "prepared@1 started@2 ended@10 ");
}

TEST_F(VideoTest, AStoppedPlayerIsSilentAndOneWithoutAClipReportsIt) {
  player.Play();
  RunFrames(5);
  player.Stop();
  RunSeconds(3);
  player.SetClip(nullptr);
  player.Play();
  RunFrames(5);
  EXPECT_EQ(notes, "prepared@1 started@2 error ");
}

TEST_F(VideoTest, IsImportedFromAListOfStills) {
  const auto files = std::make_shared<Archive>("films");
  files->Add("Dusk", {"svg", "Dusk.svg", R"(<svg width="16" height="9"/>)"});
  files->Add("Good",
             {"video.json", "Good",
              R"([{"image": "@Dusk", "seconds": 2, "fade": 1}, {"image": "@Dusk", "seconds": 0.5}])"});
  files->Add("Bad", {"video.json", "Bad", R"([{"image": "@Dawn", "seconds": 2}])"});
  AssetLibrary::Current().Open(files);
  EXPECT_EQ(LoadAsset<VideoClip>("Good").Length(), 2.5f);
  EXPECT_THAT([] { LoadAsset<VideoClip>("Bad"); },
              testing::ThrowsMessage<JsonError>(testing::HasSubstr("Dawn")));
}

}  // namespace
}  // namespace engine
