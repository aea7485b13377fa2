/*
 * Checks camera, audio, animation and skin helpers by what they do to the engine objects they
 * steer. The fixture spawns a component, the test sets its fields or queues input, and then frames
 * or seconds must pass before the result is read. The animator probe and the skin switcher are
 * called directly instead, since their effect shows without a running scene.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/skeleton/Skeleton.h"
#include "util/UtilTest.h"
#include "util/components/AnimatorProbe.h"
#include "util/components/AudioFader.h"
#include "util/components/FreeCameraController.h"
#include "util/components/OrbitCameraController.h"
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
  // At half time scale these 0.5 seconds count as 0.25 of the 0.5-second fade, so the volume is
  // half of 0.8. The tolerance absorbs the size of a frame.
  RunSeconds(0.5f);
  EXPECT_NEAR(source.Volume(), 0.4f, 0.02f);
  RunSeconds(0.6f);
  // By now 1.1 seconds have run, 0.55 in scaled time, so the fade is over and must have landed on
  // exactly 0.8.
  EXPECT_EQ(source.Volume(), 0.8f);
  fader.FadeOut();
  RunSeconds(0.5f);
  EXPECT_NEAR(source.Volume(), 0.4f, 0.02f);
  EXPECT_TRUE(source.IsPlaying());
  // Halfway down the source still plays; it stops only once the fade has run out.
  RunSeconds(0.6f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(fader.state, FadeState::Idle);
}

TEST_F(ComponentsTest, TheAnimatorProbeLogsThreeValuesAndTheNextEvaluationTakesItsTrigger) {
  // Speed keeps its default while Step and Armed are set below, so the probe is seen to read both
  // kinds. The transition has no duration, so one evaluation completes it.
  constexpr std::string_view kController = R"({
    "parameters": [{"name": "Speed", "type": "Float", "default": 2.5}, {"name": "Step", "type": "Int"},
                   {"name": "Armed", "type": "Bool"}, {"name": "Go", "type": "Trigger"}],
    "layers": [{"name": "Base", "states": [
      {"name": "Wait", "transitions": [{"to": "Run", "conditions": [{"parameter": "Go"}], "duration": 0}]},
      {"name": "Run"}]}]})";
  Animator& animator = Spawn<Animator>("Actor");
  animator.SetController(ReadAnimatorController("Probe", Json::Parse(kController),
                                                [](std::string_view) { return Ref<AnimationClip>(); }));
  animator.SetInteger("Step", 7);
  animator.SetBool("Armed", true);
  AnimatorProbe& probe = animator.GetGameObject().AddComponent<AnimatorProbe>();
  probe.floatParameter = "Speed";
  probe.intParameter = "Step";
  probe.boolParameter = "Armed";
  probe.triggerParameter = "Go";

  std::vector<std::string> lines;
  {
    // The inner block limits the sink to the one Probe call, so later log lines cannot join the
    // three expected.
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    probe.Probe();
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"2.5", "7", "true"}));
  // The trigger is set by now, but the state changes only when the animator next evaluates.
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Wait"));
  animator.Advance(0.1f);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Run"));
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
  // An unknown name answers false and leaves the current skin in place.
  EXPECT_FALSE(SpineSkinSwitcher::SetSkin(skeleton, "Unknown"));
  EXPECT_TRUE(skeleton.GetSkin() == winter);
  SpineSkinSwitcher::SetSkin(skeleton, party);
  EXPECT_TRUE(skeleton.GetAttachment(0, "hat") == newHat && skeleton.GetAttachment(0, "coat") == coat);
  // The coat came along from the old skin, yet the party skin still has its single entry, so the
  // merge did not write into it.
  EXPECT_EQ(Count(party->Entries()), 1);
}

TEST_F(ComponentsTest, TheFreeCameraTurnsAndZoomsWithTheMouse) {
  const Transform& camera = Spawn<FreeCameraController>().GetTransform();
  InputQueue::Press(KeyCode::Mouse1);
  InputQueue::MoveMouse(Input::MousePosition() + Vector2(300, 0));
  RunFrames(3);
  InputQueue::Scroll({0, 2});
  RunFrames(2);
  // Two units of scroll end on the x axis only if the 300-pixel drag first turned the camera a
  // quarter turn; unturned, it would have moved along z.
  EXPECT_THAT(camera.Position(), IsNear(2, 0, 0));
}

TEST_F(ComponentsTest, TheOrbitCameraCirclesItsTargetAndStopsAtTheTop) {
  OrbitCameraController& orbit = Spawn<OrbitCameraController>();
  Transform& camera = orbit.GetTransform();
  camera.SetPosition({0, 0, -10});
  RunFrames();
  ASSERT_TRUE(orbit.target);
  EXPECT_EQ(orbit.target->Name(), OrbitCameraController::kTargetName);
  // The first frame made the target and put the camera under it, so from here on moving the target
  // moves the camera too.
  EXPECT_TRUE(camera.Parent() == &orbit.target->GetTransform());

  orbit.Zoom(0.1f);
  // Zoom takes a fraction of the present distance: 10 * 1.1 = 11.
  EXPECT_THAT(camera.Position(), IsNear(0, 0, -11));
  // This would leave 11 * 0.0005 = 0.0055 units, too close to the target, so the zoom is refused
  // as a whole and not clamped.
  orbit.Zoom(-0.9995f);
  EXPECT_THAT(camera.Position(), IsNear(0, 0, -11));

  // A quarter turn about the world's up takes the camera from behind the target to its left.
  orbit.Orbit({0, 90});
  EXPECT_THAT(camera.Position(), IsNear(-11, 0, 0));
  EXPECT_THAT(camera.Forward(), IsNear(1, 0, 0));
  // Up over the top is refused; the camera stays where it was.
  orbit.Orbit({60, 0});
  const Vector3 high = camera.Position();
  // A second 60 degrees would add up to 120, past the vertical at 90.
  orbit.Orbit({60, 0});
  EXPECT_THAT(camera.Position(), IsNear(high.x, high.y, high.z));

  orbit.Pan({2, 0});
  EXPECT_NEAR((orbit.target->GetTransform().Position() - Vector3::Zero()).Magnitude(), 2, 1e-4f);
}

}  // namespace
}  // namespace util
