/*
 * Runs tweens on a world whose frames the tests step by hand and compares the positions, scales,
 * angles, colours and text they write after known times. A typical case starts a tween through the
 * fixture's Slide, advances with After and then reads the notes that the callbacks left, which
 * show both that they ran and in which order. Frame lengths are mostly simple fractions of the
 * tween's length, so the expected values can be worked out in the head.
 */
#include "engine/math/AnimationCurve.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class TweenTest : public WorldTest, public Tracked {
 protected:
  // Linear easing makes the position the plain share of the way: 0.25 s of the default second
  // gives 25. Tests that need another ease or callback set it on the returned tween.
  Tween Slide(float end = 100, float seconds = 1) {
    return Tweens::LocalMoveX(mover, end, seconds).SetEase(Ease::Linear).OnComplete(Note("done"));
  }
  Callback<> Note(std::string word) {
    // The blank after each word keeps the notes apart, so expected strings end in one.
    return {this, [this, word] { notes += word + " "; }};
  }
  /// Where the mover is after one frame of that length.
  float After(float seconds) {
    world->RunFrame(seconds);
    return X();
  }
  float X() const { return mover.LocalPosition().x; }

  // Made in a member initialiser, which runs after WorldTest's constructor and afresh for each
  // test.
  Transform& mover = GameObject::Create("Mover").GetTransform();
  std::string notes;
};

TEST(EaseTest, FollowsItsFormula) {
  // Two samples tell an ease from its mirror image, which one at the middle could not do for the
  // InOut kinds. OutBack passes 1 before it settles, hence 1.0641.
  const struct {
    Ease ease;
    float atQuarter, atThreeQuarters;
  } cases[] = {{Ease::Linear, 0.25f, 0.75f},        {Ease::InQuad, 0.0625f, 0.5625f},
               {Ease::OutQuad, 0.4375f, 0.9375f},   {Ease::InOutQuad, 0.125f, 0.875f},
               {Ease::InOutSine, 0.1464f, 0.8536f}, {Ease::InOutExpo, 1 / 64.f, 63 / 64.f},
               {Ease::OutBack, 0.8174f, 1.0641f}};
  for (const auto& [ease, atQuarter, atThreeQuarters] : cases) {
    EXPECT_NEAR(Eased(ease, 0.25f), atQuarter, 1e-4f);
    EXPECT_NEAR(Eased(ease, 0.75f), atThreeQuarters, 1e-4f);
  }
}

TEST_F(TweenTest, EasesOutInScaledTimeAlsoWhileInactiveAndEndsExactly) {
  Time::SetTimeScale(2);
  mover.GetGameObject().SetActive(false);
  mover.SetLocalPosition({1000, 7, 0});
  const Tween tween = Tweens::LocalMoveX(mover, 0.1f, 1)
                          .OnStart(Note("start"))
                          .OnUpdate(Note("step"))
                          .OnComplete(Note("done"));
  // At time scale 2 a frame of 0.25 s covers half the tween. The default ease is then at 1 - 0.5²
  // = 0.75, and 1000 - 0.75 * 999.9 = 250.075.
  EXPECT_NEAR(After(0.25f), 250.075f, 1e-3f);
  // Compared exactly: adding the difference to a start of 1000 would round, so the end value
  // itself has to be written.
  EXPECT_EQ(After(0.25f), 0.1f);
  EXPECT_EQ(mover.LocalPosition().y, 7);
  EXPECT_EQ(notes, "start step step done ");
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, LengthZeroWritesAtOnceButCompletesLater) {
  Slide(5, 0);
  EXPECT_EQ(X(), 5);
  // Slide attaches its callback after the tween is created, so completing at once would come too
  // early for it.
  EXPECT_EQ(notes, "");
  RunFrames();
  EXPECT_EQ(notes, "done ");
}

TEST_F(TweenTest, TheStartIsReadAfterTheDelayButAFromTweenJumpsAtOnce) {
  Slide(100, 0.5f).SetDelay(0.25f);
  EXPECT_EQ(After(0.125f), 0);
  mover.SetLocalPosition({60, 0, 0});
  // Of the 0.375 s so far 0.25 s were delay, so a quarter of the tween is done: 60 + 40 / 4 = 70.
  // A start read before the delay would give 25.
  EXPECT_EQ(After(0.25f), 70);
  RunSeconds(1);

  Slide(500).SetDelay(-3).From();
  EXPECT_EQ(X(), 500);
  // From runs from 500 back to the 100 where the mover stood, and the negative delay counts as
  // none.
  EXPECT_EQ(After(0.25f), 400);
}

TEST_F(TweenTest, LoopsRestartOrRunBack) {
  Slide(100, 0.2f).SetLoops(2, LoopMode::Yoyo);
  // 0.25 s is one pass of 0.2 s plus a quarter of the way back.
  EXPECT_NEAR(After(0.25f), 75, 1e-3f);
  EXPECT_EQ(After(0.25f), 0);
  Slide(100, 0.2f).SetLoops(Tween::kForever);
  EXPECT_NEAR(After(0.25f), 25, 1e-3f);
  RunSeconds(3);
  EXPECT_EQ(notes, "done ");
}

TEST_F(TweenTest, ACurveIsStretchedOverTheTween) {
  Slide().SetEase(AnimationCurve::Linear(0, 0, 10, 2));
  EXPECT_NEAR(After(0.25f), 50, 1e-3f);
  RunSeconds(1);
  // The curve ends at 2, yet the finished tween leaves the mover at its own end value, not at 200.
  EXPECT_EQ(X(), 100);
}

TEST_F(TweenTest, PausesRestartsAndIsKilledWithoutCompleting) {
  const Tween tween = Slide();
  After(0.25f);
  tween.Pause();
  EXPECT_EQ(After(0.25f), 25);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Restart();
  EXPECT_EQ(After(0.125f), 12.5f);

  EXPECT_TRUE(Tweens::IsTweening(mover.GetGameObject()));
  Tweens::Kill(mover.GetGameObject());
  EXPECT_FALSE(Tweens::IsTweening(mover));
  RunSeconds(2);
  EXPECT_EQ(X(), 12.5f);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, TheNewestWritesLastAndWhatACompletionStartsWaitsAFrame) {
  Slide(-100);
  Slide(100, 0.25f).OnComplete({this, [this] { Slide(900, 0.25f); }});
  // If the tween started by the completion also stepped in this frame, it would already write 900.
  EXPECT_EQ(After(0.25f), 100);
}

TEST_F(TweenTest, CompleteAllFinishesDelayedTweensButNotEndlessOnes) {
  const Tween endless = Tweens::Scale(mover, 2, 1).SetLoops(Tween::kForever);
  Slide().SetDelay(5);
  Tweens::CompleteAll();
  EXPECT_EQ(X(), 100);
  // Seven seconds outlast the delay of 5 and the length of 1, so a tween that still ran would
  // complete a second time.
  RunSeconds(7);
  EXPECT_EQ(notes, "done ");
  EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, ATweenWhoseTargetIsGoneIsDroppedSilently) {
  Slide();
  Tweens::To([] { return 0.f; }, {mover, [](float) {}}, 1.f, 1).OnComplete(Note("value"));
  Destroy(mover.GetGameObject());
  RunSeconds(2);
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, ASequenceCompletesWithItsLongestPart) {
  Tweens::Join({Slide(100, 0.25f), Tweens::ScaleX(mover, 3, 0.5f).SetEase(Ease::Linear)})
      .OnComplete(Note("all"));
  EXPECT_EQ(After(0.25f), 100);
  EXPECT_EQ(mover.LocalScale(), Vector3(2, 1, 1));
  After(0.25f);
  EXPECT_EQ(notes, "done all ");
}

TEST_F(TweenTest, TurnsTheShortWayAndHalfTurnsKeepTheirDirection) {
  const struct {
    float start, end, halfway;
  } cases[] = {{340, 40, 10}, {0, 180, 90}, {180, 360, 270}, {20, 300, 340}};
  // 340 to 40 goes 60 forward and 20 to 300 goes 80 back, but a difference of exactly 180 keeps
  // its sign, so 0 to 180 passes 90 and not 270.
  for (const auto& [start, end, halfway] : cases) {
    mover.SetLocalEulerAngles({0, 0, start});
    Tweens::LocalRotate(mover, {0, 0, end}, 0.5f).SetEase(Ease::Linear);
    After(0.25f);
    EXPECT_NEAR(mover.LocalEulerAngles().z, halfway, 0.01f);
    Tweens::Complete(mover);
  }
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
  const Vector3 rest(5, 6, 7);
  mover.SetLocalPosition(rest);
  float furthest = 0;
  for (const Tween shake = Tweens::ShakePosition(mover, 0.3f, {0.2f, 0.2f, 0}, 30, 40); shake; RunFrames()) {
    furthest = std::max(furthest, Vector3::Distance(mover.LocalPosition(), rest));
    EXPECT_EQ(mover.LocalPosition().z, 7);
  }
  // Accepts a largest distance from about 0.1 to 0.2, so the shake must move noticeably and still
  // stay within its strength.
  EXPECT_NEAR(furthest, 0.15f, 0.0501f);
  EXPECT_TRUE(mover.LocalPosition().ExactlyEquals(rest));
}

TEST_F(TweenTest, LargeCountersArriveExactly) {
  int gold = 0;
  Tweens::To({this, [&] { return gold; }}, {this, [&](int value) { gold = value; }}, 123456789, 0.5f);
  RunSeconds(1);
  // A float near this size moves in steps of 8 and would end at 123456792.
  EXPECT_EQ(gold, 123456789);
}

TEST_F(TweenTest, AFadeLeavesTheTintToOthers) {
  auto& image = Spawn<Image>();
  Tweens::Fade(image, 0, 0.5f).SetEase(Ease::Linear).From();
  image.SetColor(Color::Red());
  After(0.25f);
  EXPECT_EQ(image.GetColor(), Color(1, 0, 0, 0.5f));
}

TEST_F(TweenTest, TypingCountsLettersAndKeepsTagsWhole) {
  auto& label = Spawn<TextLabel>();
  Tweens::TypeText(label, "灯<color=#f5b942>ab</color><", 1).SetEase(Ease::Linear);
  // Four letters in one second make one per frame: 灯, a, b and the last <, which opens no tag. A
  // tag appears together with the letter before it.
  for (const char* shown : {"灯<color=#f5b942>", "灯<color=#f5b942>a", "灯<color=#f5b942>ab</color>",
                            "灯<color=#f5b942>ab</color><"}) {
    After(0.25f);
    EXPECT_EQ(label.GetText(), shown);
  }
}

}  // namespace
}  // namespace engine
