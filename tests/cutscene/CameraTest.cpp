/*
 * Checks how a cutscene's camera track takes over the picture, moves it between shots and gives it
 * back. Most tests put two shots on the director, seek the player and read the main camera or the
 * overlay, which show what a viewer would see. While the cutscene runs, the director's camera
 * stands in for the game's, so the list of enabled cameras also shows whether the handover was
 * complete. Other tests drive a shot's framing directly, unload the scene during a shot and check
 * the rectangle test.
 */
#include "cutscene/CutsceneTest.h"
#include "cutscene/camera/CameraShotClip.h"
#include "cutscene/camera/CameraTrack.h"
#include "cutscene/camera/CutsceneOverlay.h"
#include "cutscene/core/SequencerUtil.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace cutscene {
namespace {

class CameraTest : public CutsceneTest {
 protected:
  // The member below is spawned before this body runs, so the camera exists and can be tagged as
  // the one Camera::Main() finds.
  CameraTest() { gameCamera->GetGameObject().SetTag("MainCamera"); }

  /// The left shot until 4 s, then the right one.
  CutscenePlayer& MakeShots(const std::string& track, const std::string& left, const std::string& right) {
    // The three fragments are put in front of other fields, so one that is not empty must end with
    // a comma. The #2 tells the second shot clip from the first on the same object.
    return Make({.director = fmt::format(R"("CameraTrack": {{ {} "ease": "Linear" }},
        "CameraShotClip": {{ {} "targetShot": "Left", "length": 4 }},
        "CameraShotClip#2": {{ {} "targetShot": "Right", "startTime": 4, "length": 6 }})",
                                         track, left, right)});
  }

  static Vector3 Eye() { return Camera::Main()->GetTransform().Position(); }

  Ref<Camera> gameCamera = Spawn<Camera>("GameCamera");
};

TEST_F(CameraTest, TheDirectorCutsBetweenShotsAndHandsThePictureBack) {
  CutscenePlayer& player = MakeShots("", "", "");
  // The last time goes back, so the cut is checked in both directions.
  for (const auto& [time, x] : {std::pair(1.f, -4), {5.f, 4}, {3.f, -4}}) {
    player.Seek(time);
    EXPECT_THAT(Eye(), IsNear(x, 0, -10));
  }
  // One enabled camera, not two: the game's is off while the director's shows the shot.
  EXPECT_EQ(Camera::All().size(), 1u);
  player.Skip();
  EXPECT_EQ(Camera::Main(), gameCamera);
  EXPECT_EQ(Camera::All().size(), 1u);
}

TEST_F(CameraTest, ItTravelsFromTheGameAndFromShotToShot) {
  CutscenePlayer& player =
      MakeShots(R"("blendIn": 2,)", "", R"("blendInEffect": "CameraBlend", "blendIn": 2,)");
  player.Seek(1);
  // The game camera stands at the origin and the left shot at (-4, 0, -10). One of the two seconds
  // has passed, so the eye is halfway.
  EXPECT_THAT(Eye(), IsNear(-2, 0, -5));
  player.Seek(5.5f);
  // 1.5 of 2 s is three quarters of the way from -4 to 4: -4 + 8 x 0.75 = 2.
  EXPECT_THAT(Eye(), IsNear(2, 0, -10));
}

TEST_F(CameraTest, KeysMoveTheShot) {
  CutscenePlayer& player =
      MakeShots("", R"("animationData": [["CameraShotClip.position", [0, [0, 0, -9]], [4, [2, 0, -5]]],
                                                               ["CameraShotClip.fieldOfView", [0, 200]]],)",
                "");
  player.Seek(2);
  EXPECT_THAT(Eye(), IsNear(1, 0, -7));
  // The key asks for 200 degrees, which is cut to the limit of 170.
  EXPECT_EQ(Camera::Main()->FieldOfView(), 170);
}

TEST_F(CameraTest, ShotsFadeAndDissolve) {
  CutscenePlayer& player =
      MakeShots("", R"("blendInEffect": "Fade", "blendIn": 1,)",
                R"("blendInEffect": "Dissolve", "blendIn": 2, "blendOutEffect": "Fade", "blendOut": 2,)");
  const OverlayElements& shown = CutsceneOverlay::Elements();
  player.PlayDefault();
  // The fade-out runs from 8 to 10, so 9.5 is three quarters through. 0.875 is above the linear
  // 0.75: a fade follows its own curve, not the track's ease. Going back to 7 must clear it again.
  for (const auto& [time, alpha] : {std::pair(0.5f, 0.5f), {2.f, 0.f}, {9.5f, 0.875f}, {7.f, 0.f}}) {
    player.Seek(time);
    EXPECT_FLOAT_EQ(shown.fadeColor.a, alpha) << "at " << time;
  }
  EXPECT_FALSE(shown.screenTexture);
  // The dissolve starts at 4 and lasts 2 s, so the picture of the old shot is half gone here.
  player.Seek(5);
  EXPECT_EQ(shown.screenTexture->Size(), Screen::Size());
  EXPECT_FLOAT_EQ(shown.screenTextureFade, 0.5f);
}

TEST_F(CameraTest, AnExitCameraGetsThePictureAtTheEnd) {
  CutscenePlayer& player = MakeShots("", "", "");
  Camera& exit = Spawn<Camera>("Exit");
  player.GetCameraTrack()->exitCamera = exit;
  player.Seek(5);
  // It was spawned enabled, so the running cutscene has to switch it off like the game's camera.
  EXPECT_FALSE(exit.IsActiveAndEnabled());
  player.Skip();
  EXPECT_THAT(Camera::All(), testing::ElementsAre(Ref(exit)));
}

TEST_F(CameraTest, TheOperatorFollowsRidesARailAndComposes) {
  CutscenePlayer& player = MakeShots("", "", "");
  ShotCamera& shot = *ShotCamera::FindByName("Left");
  const IDirectable& clip = *player.GetComponentInChildren<CameraShotClip>(true);
  hero->SetPosition({2, 0, 9});

  shot.controller.position = {.mode = ShotPositionMode::Follow, .target = hero};
  shot.UpdateFramingNow(clip);
  EXPECT_THAT(shot.Position(), IsNear(2, 0, 8));
  shot.controller.position.mode = ShotPositionMode::Rail;
  shot.controller.position.railOffset = 0.1f;
  shot.controller.aim = {.mode = ShotAimMode::Compose, .target = hero, .composition = {0.1f, 0}};
  shot.UpdateFramingNow(clip);
  EXPECT_THAT(shot.Position(), IsNear(3, 1, 0));
  // The middle of the view is 0.5, and the composition moves the subject 0.1 to the right of it.
  EXPECT_NEAR(shot.Cam().WorldToViewportPoint(hero->Position()).x, 0.6, 0.01);

  // Inside the dead zone the subject may move without the camera turning.
  shot.controller.position.mode = ShotPositionMode::None;
  const Vector3 heading = shot.GetTransform().Forward();
  hero->Translate({0.5f, 0, 0});
  RunFrames();
  shot.UpdateFraming(clip);
  EXPECT_EQ(shot.GetTransform().Forward(), heading);
}

TEST_F(CameraTest, ASceneCanEndInTheMiddleOfAShot) {
  DirectorCamera::GetOrCreateRoot();
  MakeShots("", "", "").PlayFrom(5);
  // At 5 s the right shot is running, so the track gets no regular end and must still give up its
  // place as the current one.
  world->UnloadScene();
  RunFrames();
  EXPECT_TRUE(Camera::All().empty());
  EXPECT_FALSE(CameraTrack::Current());
}

TEST(FramingRectTest, AnEmptyRectangleLiesInsideNothing) {
  const Rect frame(-1, -1, 2, 2);
  EXPECT_TRUE(RectUtil::ContainsRect(frame, {0, 0, 0.5f, 0.5f}));
  EXPECT_FALSE(RectUtil::ContainsRect(frame, Rect()));
  // The frame reaches from -1 to 1 on both axes. This rectangle touches its left edge, and
  // touching does not count as inside.
  EXPECT_FALSE(RectUtil::ContainsRect(frame, {-1, 0, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace cutscene
