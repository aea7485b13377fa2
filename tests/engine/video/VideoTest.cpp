/*
 * Checks a player of clips made from stills: its clock, its fades, its picture on a texture or a
 * camera, and its sound through a source. The fixture directs the player to a small texture, gives
 * it a clip of two seconds and collects what it reports in one string. Play needs two frames to
 * prepare and start, during which the clock stays where it was, so tests run these before they
 * measure time.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/video/VideoPlayer.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class VideoTest : public WorldTest, public Tracked {
 protected:
  VideoTest() {
    player.SetTargetTexture(screen);
    // Two stills of one second each; the second fades in over its first half second.
    player.SetClip(VideoClip::Create("Opening", {{first, 1}, {second, 1, 0.5f}}));
    player.prepareCompleted.Add(Note("prepared"));
    player.started.Add(Note("started"));
    player.loopPointReached.Add(Note("ended"));
    player.errorReceived.Add({this, [this] { notes += "error "; }});
  }

  static Sprite& NewStill() { return Sprite::Create(Texture2D::Create(Bitmap(4, 4)), {0, 0, 4, 4}); }
  // Notes the frame along with the word, so one string proves order, timing and that nothing came
  // twice.
  Callback<VideoPlayer&> Note(std::string word) {
    return {this, [this, word] { notes += fmt::format("{}@{} ", word, Time::FrameCount()); }};
  }
  // The last batch is drawn on top. Both stills have the same pixels, so their textures have to
  // tell them apart.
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
  // Scaled time stands still, so the clip has to advance by unscaled time.
  Time::SetTimeScale(0);
  player.prepareCompleted.Add([](VideoPlayer& prepared) { prepared.Play(); });
  player.Prepare();
  RunFrames(2);
  EXPECT_TRUE(ShowsOnTop(first));

  // Five quarters of a second: the second still began at 1 and is 0.25 into its fade of 0.5, so
  // its alpha is half, 128.
  for (int frame = 0; frame < 5; ++frame) world->RunFrame(0.25f);
  EXPECT_TRUE(ShowsOnTop(second));
  EXPECT_EQ(screen.Content()->corners.back().color.a, 128);

  for (int frame = 0; frame < 20; ++frame) world->RunFrame(0.25f);
  // The clock starts at 0 in frame 2, and eight frames of 0.25 fill the two seconds, so the end
  // comes in frame 10 and is not repeated in the frames after it.
  EXPECT_EQ(notes, "prepared@1 started@2 ended@10 ");
}

TEST_F(VideoTest, AStoppedPlayerIsSilentAndOneWithoutAClipReportsIt) {
  player.Play();
  RunFrames(5);
  player.Stop();
  // Long enough for the clip to reach its end if it were still running.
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
  // 2 + 0.5; the fade lies within its still and adds nothing.
  EXPECT_EQ(LoadAsset<VideoClip>("Good").Length(), 2.5f);
  EXPECT_THAT([] { LoadAsset<VideoClip>("Bad"); },
              testing::ThrowsMessage<JsonError>(testing::HasSubstr("Dawn")));
}

TEST_F(VideoTest, APauseHoldsThePictureAndPlayGoesOnAtItsSpeedFromThere) {
  player.SetPlaybackSpeed(2);
  player.Play();
  RunFrames(2);
  world->RunFrame(0.25f);
  EXPECT_DOUBLE_EQ(player.GetTime(), 0.5);
  player.Pause();
  EXPECT_TRUE(player.IsPaused());
  EXPECT_FALSE(player.IsPlaying());
  world->RunFrame(0.25f);
  EXPECT_DOUBLE_EQ(player.GetTime(), 0.5);
  // Going on needs no second preparation: the very next frame moves the clock by 0.25 * 2.
  player.Play();
  world->RunFrame(0.25f);
  EXPECT_DOUBLE_EQ(player.GetTime(), 1);
  EXPECT_THROW(player.SetPlaybackSpeed(-1), ArgumentError);
}

TEST_F(VideoTest, SettingATimeOrAStillShowsItAtOnceAndKeepsInsideTheClip) {
  // Without Play or a frame, setting the time draws the picture, here 0.25 into the fade. A time
  // past the end is held at the length, 2.
  player.SetTime(1.25);
  EXPECT_EQ(player.Frame(), 1);
  EXPECT_TRUE(ShowsOnTop(second));
  EXPECT_EQ(screen.Content()->corners.back().color.a, 128);
  player.SetTime(9);
  EXPECT_EQ(player.GetTime(), 2);
  player.SetFrame(0);
  EXPECT_EQ(player.GetTime(), 0);
  EXPECT_TRUE(ShowsOnTop(first));
  EXPECT_EQ(player.Length(), 2);
  EXPECT_EQ(player.FrameCount(), 2);
}

TEST_F(VideoTest, OnACameraItCoversTheViewBehindOrInFrontAsAsked) {
  Camera& camera = Spawn<Camera>("Camera");
  camera.GetTransform().SetPosition({0, 0, -10});
  camera.SetOrthographic(true);
  SpriteRenderer& wall = Spawn<SpriteRenderer>("Wall");
  // Four pixels at 0.1 to the unit make a wall 40 units wide, in front of the camera and across
  // the middle of its view.
  wall.SetSprite(Sprite::Create(Texture2D::Create(Bitmap(4, 4, Color32(0, 255, 0, 255))), {0, 0, 4, 4},
                                {0.5f, 0.5f}, 0.1f));
  player.SetTargetTexture(nullptr);
  player.SetTargetCamera(camera);
  player.SetClip(VideoClip::Create(
      "Red",
      {{&Sprite::Create(Texture2D::Create(Bitmap(16, 9, Color32(255, 0, 0, 255))), {0, 0, 16, 9}), 1}}));
  player.Play();
  RunFrames(3);
  const auto centre = [] {
    const Bitmap shot = TakeScreenshot();
    return shot.At(shot.width / 2, shot.height / 2);
  };
  player.SetRenderMode(VideoRenderMode::CameraNearPlane);
  EXPECT_THAT(centre(), IsPixel(255, 0, 0));
  player.SetRenderMode(VideoRenderMode::CameraFarPlane);
  // The wall stands nearer than the far plane, so it hides the picture.
  EXPECT_THAT(centre(), IsPixel(0, 255, 0));
  player.SetRenderMode(VideoRenderMode::CameraNearPlane);
  player.SetTargetCameraAlpha(0.5f);
  EXPECT_THAT(centre(), IsPixel(128, 128, 0));
}

TEST_F(VideoTest, APictureIsFittedToTheViewAsItsAspectModeSays) {
  Camera& camera = Spawn<Camera>("Camera");
  camera.GetTransform().SetPosition({0, 0, -10});
  camera.SetBackgroundColor(Color::Black());
  player.SetTargetTexture(nullptr);
  player.SetTargetCamera(camera);
  player.SetRenderMode(VideoRenderMode::CameraNearPlane);
  const Bitmap red(40, 40, Color32(255, 0, 0, 255));
  player.SetClip(VideoClip::Create("Square", {{&Sprite::Create(Texture2D::Create(red), {0, 0, 40, 40}), 1}}));
  player.Play();
  RunFrames(3);
  // A square picture on a wide view, probed at a share of the width from the middle and at the middle's
  // height.
  const struct {
    VideoAspectRatio mode;
    float across;
    bool shows;
  } cases[] = {
      {VideoAspectRatio::Stretch, 0.45f, true},         {VideoAspectRatio::FitVertically, 0.2f, true},
      {VideoAspectRatio::FitVertically, 0.35f, false},  {VideoAspectRatio::FitInside, 0.35f, false},
      {VideoAspectRatio::FitHorizontally, 0.45f, true}, {VideoAspectRatio::FitOutside, 0.45f, true},
      {VideoAspectRatio::NoScaling, 0.01f, true},       {VideoAspectRatio::NoScaling, 0.05f, false}};
  // On a view of 16 by 9, a square as high as the view reaches 9 / 32, about 0.28 of the width, to
  // each side: 0.2 is inside and 0.35 is not. Unscaled it reaches 20 pixels, so 0.05 is outside
  // once the view is wider than 400.
  for (const auto& test : cases) {
    player.SetAspectRatio(test.mode);
    const Bitmap shot = TakeScreenshot();
    const Color32 pixel = shot.At(static_cast<int>(shot.width * (0.5f + test.across)), shot.height / 2);
    EXPECT_EQ(pixel.r > 128, test.shows) << ToUnderlying(test.mode) << " at " << test.across;
  }
}

TEST_F(VideoTest, ItsSoundPlaysThroughTheSourceInStepWithThePicture) {
  AudioSource& source = Spawn<AudioSource>("Speaker");
  Score score;
  score.length = 2;
  AudioClip& tone = AudioClip::Create("Tone", score);
  player.SetClip(VideoClip::Create("Talk", {{first, 2}}, tone));
  player.SetAudioOutputMode(VideoAudioOutputMode::AudioSource);
  player.SetTargetAudioSource(0, source);
  EXPECT_THROW(player.SetTargetAudioSource(1, source), ArgumentError);
  // Set before Play, so the sound has to begin half a second in as well; the tolerance leaves room
  // for the frames run before it is read.
  player.SetTime(0.5);
  player.Play();
  RunFrames(2);
  EXPECT_EQ(source.Clip(), Ref<AudioClip>(tone));
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.PlaybackTime(), 0.5, 0.05);
  player.Pause();
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace engine
