#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/skeleton/Skeleton.h"
#include "util/UtilTest.h"
#include "util/components/AudioFader.h"
#include "util/components/FreeCameraController.h"
#include "util/components/SpineSkinSwitcher.h"

namespace util {
namespace {

using ComponentsTest = UtilTest;

TEST_F(ComponentsTest, MusicFadesInAndOutInScaledTime) {
  AudioSource& source = Spawn<AudioSource>();
  Score score;
  score.length = 60;
  source.SetClip(AudioClip::Create("Music", score));
  AudioFader& fader = source.GetGameObject().AddComponent<AudioFader>();
  fader.fadeInDuration = fader.fadeOutDuration = 0.5f;
  Time::SetTimeScale(0.5f);

  fader.FadeIn(0.8f);
  RunSeconds(0.5f);
  EXPECT_NEAR(source.Volume(), 0.4f, 0.02f);
  RunSeconds(0.6f);
  EXPECT_EQ(source.Volume(), 0.8f);
  fader.FadeOut();
  RunSeconds(0.5f);
  EXPECT_NEAR(source.Volume(), 0.4f, 0.02f);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.6f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(fader.state, FadeState::Idle);
}

TEST_F(ComponentsTest, ANewSkinKeepsWhatItLacksWithoutChangingTheSharedOne) {
  const auto coat = MakeShared<Attachment>();
  const auto oldHat = MakeShared<Attachment>();
  const auto newHat = MakeShared<Attachment>();
  const auto winter = MakeShared<Skin>("Winter");
  winter->SetAttachment(0, "coat", coat);
  winter->SetAttachment(0, "hat", oldHat);
  const auto party = MakeShared<Skin>("Party");
  party->SetAttachment(0, "hat", newHat);

  Skeleton skeleton(MakeShared<SkeletonData>());
  SpineSkinSwitcher::SetSkin(skeleton, winter);
  EXPECT_FALSE(SpineSkinSwitcher::SetSkin(skeleton, "Unknown"));
  EXPECT_TRUE(skeleton.GetSkin() == winter);
  SpineSkinSwitcher::SetSkin(skeleton, party);
  EXPECT_TRUE(skeleton.GetAttachment(0, "hat") == newHat && skeleton.GetAttachment(0, "coat") == coat);
  EXPECT_EQ(Count(party->Entries()), 1);
}

TEST_F(ComponentsTest, TheFreeCameraTurnsAndZoomsWithTheMouse) {
  const Transform& camera = Spawn<FreeCameraController>().GetTransform();
  InputQueue::Press(KeyCode::Mouse1);
  InputQueue::MoveMouse(Input::MousePosition() + Vector2(300, 0));
  RunFrames(3);
  InputQueue::Scroll({0, 2});
  RunFrames(2);
  EXPECT_THAT(camera.Position(), IsNear(2, 0, 0));
}

}  // namespace
}  // namespace util
