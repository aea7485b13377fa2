/*
 * Checks how a video clip on a cutscene's track drives a video player: its time, picture, volume
 * and lifetime. WithVideo builds a cutscene and gives its clip a film of coloured stills, Seek
 * moves the cutscene, and Player reads what the track made of it. One test goes as far as a
 * screenshot, and the last one asks the film itself without a cutscene.
 */
#include "CutsceneTest.h"
#include "cutscene/camera/DirectorCamera.h"
#include "cutscene/tracks/VideoTrack.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Sprite.h"
#include "support/Python.h"
#include "support/TempFolder.h"

namespace cutscene {
namespace {

/// Five seconds: a still a second, red, green, blue, yellow and magenta.
engine::VideoClip& Colours() {
  // With stills of one second, the index is the whole part of the time: 2.5 s falls in still 2,
  // the blue one.
  std::vector<engine::VideoClip::Still> stills;
  for (const Color32 colour : {Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 0, 255, 255),
                               Color32(255, 255, 0, 255), Color32(255, 0, 255, 255)}) {
    Texture2D& texture = Texture2D::Create(Bitmap(16, 9, colour));
    stills.push_back({&Sprite::Create(texture, {0, 0, 16, 9}), 1, 0});
  }
  return engine::VideoClip::Create("Colours", std::move(stills));
}

class VideoTest : public CutsceneTest {
 protected:
  /// A video clip on the director's video track, from 0 for 20 seconds unless told otherwise.
  CutscenePlayer& WithVideo(const std::string& clipFields = R"("length": 20)",
                            const std::string& trackFields = R"("renderMode": "CameraNearPlane")") {
    CutscenePlayer& player = Make({.director = fmt::format(R"("VideoTrack": {{ {} }}, "VideoClip": {{ {} }})",
                                                           trackFields, clipFields)});
    clip = player.GetComponentInChildren<VideoClip>(true);
    // The film is made in code, not named in the JSON, so it must be set before the first Seek.
    clip->videoClip = Colours();
    return player;
  }

  // Valid only after WithVideo, and while the track holds a player; before the clip comes near or
  // after its release there is none to dereference.
  VideoPlayer& Player() const { return *clip->Track().Player(); }

  /// The colour at the middle of the screen, as Python reads it from a screenshot.
  static std::string CentreOfScreen() {
    // The folder must outlive the Python run that reads the file in it.
    const TempFolder folder;
    const auto file = folder.Path() / "screen.png";
    SaveScreenshot(file);
    std::string printed;
    RunPython({TEST_FILES "/png_pixel.py", file.string(), "0.5", "0.5"}, &printed);
    return printed;
  }

  Ref<VideoClip> clip;
};

TEST_F(VideoTest, ALongerClipRepeatsTheVideoAndThePictureIsTheStillOfThatTime) {
  CutscenePlayer& player = WithVideo();
  player.SetLength(20);
  DirectorCamera::RenderCamera().GetGameObject().SetActive(true);
  player.Seek(12.4f);
  player.Seek(12.5f);
  RunFrames(3);
  player.Seek(12.5f);
  // 12.5 s into a film of 5 s (less the margin at its end) is 2.5 s in: the blue still.
  EXPECT_NEAR(Player().GetTime(), 2.502, 1e-3);
  EXPECT_TRUE(Player().IsPaused());
  EXPECT_EQ(Player().Frame(), 2);
  EXPECT_EQ(CentreOfScreen(), "0 0 255\n");
}

TEST_F(VideoTest, PictureAndSoundFadeInWithTheBlendAndTheVideoRunsAtTheCutscenesSpeed) {
  CutscenePlayer& player = WithVideo(R"("startTime": 1, "length": 3)");
  player.SetPlaybackSpeed(2);
  player.Seek(1.05f);
  player.Seek(1.1f);
  // The clip starts at 1, so 1.1 is 0.1 s into it, halfway through its blend; the sound must stand
  // at the same half.
  EXPECT_FLOAT_EQ(Player().TargetCameraAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(Player().GetTargetAudioSource(0)->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(Player().PlaybackSpeed(), 2);
  EXPECT_EQ(Player().RenderMode(), VideoRenderMode::CameraNearPlane);
  EXPECT_EQ(Player().AspectRatio(), VideoAspectRatio::FitHorizontally);
  EXPECT_EQ(clip->Track().Info(), "CameraNearPlane");
}

TEST_F(VideoTest, TheTrackHoldsItsPlayerAndTheLastReleaseTakesTheRootAlong) {
  CutscenePlayer& player = WithVideo(R"("startTime": 2, "length": 2)");
  const VideoTrack& track = clip->Track();
  player.Seek(1);
  // The clip starts only at 2, yet at 1 the player is there already: the track makes it ahead of
  // time.
  ASSERT_TRUE(track.Player());
  // Taken while the player lives; the reference turns false when the object is destroyed, which is
  // how the release is seen below.
  const Ref<GameObject> root = &track.Player()->GetTransform().Parent()->GetGameObject();
  EXPECT_EQ(track.Player()->TargetCamera(), Ref<Camera>(&DirectorCamera::RenderCamera()));
  player.Seek(3);
  EXPECT_FALSE(track.Player()->IsPaused());
  player.Seek(0);
  EXPECT_FALSE(track.Player());
  EXPECT_FALSE(root);
  // A release is not final: seeking back into the clip makes a player again.
  player.Seek(2.5f);
  EXPECT_TRUE(track.Player());
}

TEST_F(VideoTest, AVideoWithoutLengthShowsNothingAndDividesByNothing) {
  CutscenePlayer& player = WithVideo();
  // A film without stills has no length to repeat over, so the time must stay at 0 and the frame
  // at -1, which stands for no still.
  clip->videoClip = engine::VideoClip::Create("Empty", {});
  player.Seek(1);
  player.Seek(3.5f);
  RunFrames(3);
  player.Seek(3.5f);
  EXPECT_EQ(Player().GetTime(), 0);
  EXPECT_EQ(Player().Frame(), -1);
}

TEST_F(VideoTest, AVideoClipOnAnotherKindOfTrackIsLoggedAndTheCutsceneGoesOn) {
  CutscenePlayer& player = MakeWithClips(
      R"("VideoClip": { "startTime": 1 }, "MoveToClip": { "startTime": 1, "position": [0, 5, 0] })");
  player.GetComponentInChildren<VideoClip>(true)->videoClip = Colours();
  const ExpectedError error("not a cutscene::VideoTrack");
  player.Seek(5);
  EXPECT_GE(error.Count(), 1);
  // The other clip starts at the same moment and still reaches its end position, so the error
  // stops only the video.
  EXPECT_THAT(hero->Position(), IsNear(0, 5, 0));
}

TEST_F(VideoTest, AFilmAnswersWhichStillShowsAtATime) {
  const engine::VideoClip& colours = Colours();
  // Times outside the film are held to its first and last still; wrapping around is left to the
  // track.
  EXPECT_EQ(colours.At(-1).index, 0);
  EXPECT_EQ(colours.At(4.999).index, 4);
  EXPECT_EQ(colours.At(9).index, 4);
  EXPECT_EQ(colours.StartOf(3), 3);
  EXPECT_EQ(engine::VideoClip::Create("Empty", {}).At(1).index, -1);
}

}  // namespace
}  // namespace cutscene
