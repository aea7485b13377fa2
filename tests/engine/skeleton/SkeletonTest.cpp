/*
 * Plays small animations on a three-bone rig written as JSON and checks the poses, notifications,
 * drawing and errors that come of them. The fixture gives the rig to a figure and listens to its
 * animation state; Step moves that figure by hand and returns what was heard, while other tests
 * let the world's frames do it. Bone places are in pixels of the art, ten to a unit.
 */
#include "base/Text.h"
#include "engine/assets/Instantiate.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonReader.h"
#include "engine/ui/Canvas.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// Red above and green below, with a blue column at the right.
constexpr std::string_view kSheet = R"(<svg width="40" height="20"><rect width="20" height="10" fill="#f00"/>
  <rect y="10" width="20" height="10" fill="#0f0"/><rect x="20" width="20" height="20" fill="#00f"/></svg>)";

// At rest the hand is at 10 + 20 = 30. The wave turns the arm half round in a second, reach puts
// the hand at 10 + 20 + 40 = 70 and glide at 110. Image rows count downwards, so the flag's pivot
// is a lower corner.
constexpr std::string_view kRig = R"({
  "pixelsPerUnit": 10,
  "bones": { "root": {}, "arm": { "parent": "root", "position": [10, 0] },
             "hand": { "parent": "arm", "position": [20, 0] } },
  "slots": { "root": { "attachment": "flag" }, "hand": { "attachment": null } },
  "skins": {
    "default": { "image": "Sheet", "slots": {
      "root": { "flag": { "region": [0, 0, 20, 20], "pivot": [0, 20] } }, "hand": { "torch": {} } } },
    "blue": { "image": "Sheet", "slots": { "root": { "flag": { "region": [20, 0, 20, 20], "pivot": [20, 20] } } } }
  },
  "animations": {
    "wave": { "ease": "Linear", "bones": { "arm": { "rotate": [[0, 0], [1, 180]] } },
              "slots": { "hand": { "attachment": [[0.5, "torch"]] } }, "events": [[0, "begin"], [0.75, "hit"]] },
    "reach": { "duration": 0.5, "bones": { "hand": { "move": [[0, [40, 0]]] } } },
    "glide": { "duration": 2, "mix": 1, "bones": { "hand": { "move": [[0, [80, 0]]] } } },
    "empty": {}
  }
})";

class SkeletonTest : public WorldTest, public Tracked {
 protected:
  SkeletonTest() {
    state.complete.Add(
        {this, [this](TrackEntry& entry) { heard.push_back(entry.GetAnimation().name + " done"); }});
    state.event.Add(
        {this, [this](TrackEntry&, const AnimationEvent& event) { heard.push_back(event.name); }});
  }

  static Shared<const SkeletonData> Read(std::string_view text) {
    Sprite& sheet = Sprite::Create(Texture2D::Decode(kSheet), {0, 0, 40, 20});
    return ReadSkeleton("Rig", Json::Parse(text, "Rig"),
                        [&](const Json&) { return SkeletonImage{sheet, {40, 20}}; });
  }

  SkeletonAnimation& NewFigure() {
    auto& made = Spawn<SkeletonAnimation>();
    made.SetSkeletonDataAsset(SkeletonDataAsset::Create(data));
    return made;
  }

  /// What the notifications of one step say.
  std::vector<std::string> Step(float seconds) {
    figure.Advance(seconds);
    // Emptied as it is returned, so that the next step reports only its own notifications.
    return std::exchange(heard, {});
  }

  static testing::Matcher<Vector2> At(float x, float y) {
    return testing::FieldsAre(testing::FloatNear(x, 1e-3f), testing::FloatNear(y, 1e-3f));
  }
  Vector2 Hand() { return figure.GetSkeleton()->FindBone("hand")->world.origin; }

  // The order of these members matters: the figure is made from the data, and it has no State to
  // refer to until it holds a rig.
  Shared<const SkeletonData> data = Read(kRig);
  SkeletonAnimation& figure = NewFigure();
  AnimationState& state = *figure.State();
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, KeysPoseBonesThroughTheirParentsAndASingleRunKeepsItsLastPose) {
  state.SetAnimation(0, "wave", false);
  Step(0.25f);
  EXPECT_EQ(figure.GetSkeleton()->Quads().size(), 1u);
  Step(0.25f);
  // At 0.5 the arm points straight up, and the torch keyed there joins the flag as a second quad.
  EXPECT_THAT(Hand(), At(10, 20));
  EXPECT_EQ(figure.GetSkeleton()->Quads().size(), 2u);

  // The first step already took "begin". A run without a loop completes once and rests at the half
  // turn, with the hand at 10 - 20 = -10.
  EXPECT_THAT(Step(5), ElementsAre("hit", "wave done"));
  EXPECT_THAT(Step(5), IsEmpty());
  EXPECT_THAT(Hand(), At(-10, 0));
  EXPECT_EQ(figure.AnimationName(), "wave");
}

TEST_F(SkeletonTest, ALongStepSkipsNoNotification) {
  state.SetAnimation(0, "wave", true);
  // Two whole rounds and half of a third: the last "begin" is at 2.0, and the pose is that of 0.5.
  EXPECT_THAT(Step(2.5f), ElementsAre("begin", "hit", "wave done", "begin", "hit", "wave done", "begin"));
  EXPECT_THAT(Hand(), At(10, 20));
}

TEST_F(SkeletonTest, AQueuedAnimationBeginsWhenTheCurrentOneNextCompletes) {
  state.AddAnimation(0, "wave", true);
  Step(1.5f);
  state.AddAnimation(0, "reach", false);
  state.AddAnimation(0, "wave", false);
  // From 1.5 the loop ends at 2, reach lasts until 2.5 and the last wave gets the 0.25 left over,
  // so a change loses no time.
  EXPECT_THAT(Step(1.25f), ElementsAre("hit", "wave done", "reach done", "begin"));
  EXPECT_FLOAT_EQ(state.GetCurrent(0)->TrackTime(), 0.25f);

  Step(3);
  // The wave is complete by now, so reach waits for nothing and is done after its own 0.5.
  state.AddAnimation(0, "reach", false);
  EXPECT_THAT(Step(0.25f), IsEmpty());
  EXPECT_THAT(Step(0.25f), ElementsAre("reach done"));
}

TEST_F(SkeletonTest, AReplacedEntryNeverCompletes) {
  state.SetAnimation(0, "wave", false);
  state.AddAnimation(0, "reach", false, 0.5f);
  // Reach takes over at 0.5, before the hit at 0.75 and the wave's end at 1.
  EXPECT_THAT(Step(2), ElementsAre("begin", "reach done"));

  state.SetAnimation(0, "wave", false);
  state.AddAnimation(0, "glide", false);
  // Setting an animation also drops the queue; otherwise "glide done" would be heard within the
  // nine seconds.
  state.SetAnimation(0, "reach", false);
  EXPECT_THAT(Step(9), ElementsAre("reach done"));
}

TEST_F(SkeletonTest, HandlersMaySetAnimationsAndFailWithoutStallingTheRest) {
  state.complete.Add({this, [this] { state.SetAnimation(0, "empty", true); }});
  state.event.Add([] { throw StateError("handler broke"); });
  const ExpectedError failures("handler broke");

  state.SetAnimation(0, "wave", true);
  // The handler replaces the loop at its first completion, so the other eight rounds are not
  // played. The handler that throws at "begin" keeps neither the hit nor the completion from being
  // heard.
  EXPECT_THAT(Step(9), ElementsAre("begin", "hit", "wave done"));
  EXPECT_THAT(Step(9), ElementsAre("empty done"));
}

TEST_F(SkeletonTest, FramesAdvanceEnabledSkeletonsInScaledTime) {
  Time::SetTimeScale(2);
  state.SetTimeScale(0.25f);
  const Shared<TrackEntry> entry = state.SetAnimation(0, "wave", false);
  RunSeconds(1);
  figure.GetGameObject().SetActive(false);
  RunSeconds(1);
  // One second x 2 x 0.25 = 0.5; the second spent inactive adds nothing.
  EXPECT_NEAR(entry->TrackTime(), 0.5f, 1e-4f);
}

TEST_F(SkeletonTest, ANewAnimationGlidesFromThePoseThatWasShowing) {
  state.SetAnimation(0, "reach", false);
  Step(0);
  EXPECT_THAT(Hand(), At(70, 0));
  state.SetAnimation(0, "glide", false);
  Step(0.25f);
  // A quarter of glide's mix of one second has passed: from 70 towards 110 by 0.25 is 80.
  EXPECT_THAT(Hand(), At(80, 0));
}

TEST_F(SkeletonTest, APoseMadeByHandStaysWhileTheTracksAreEmpty) {
  figure.SetAnimationName("wave");
  figure.SetAnimationName("");
  Skeleton& skeleton = *figure.GetSkeleton();
  std::vector<AnimationEvent> passed;
  data->FindAnimation("reach")->Apply(skeleton, 0, 0, true, nullptr, 0.5f, MixBlend::Setup,
                                      MixDirection::Out);
  data->FindAnimation("glide")->Apply(skeleton, 0, 0, true, nullptr, 0.5f, MixBlend::First, MixDirection::In);
  // Looping from 0.5 to 1.5 passes the hit at 0.75 and, after the wrap at 1, "begin" at 0. Events
  // carry their time within the animation, not the time played.
  data->FindAnimation("wave")->Apply(skeleton, 0.5f, 1.5f, true, &passed, 1, MixBlend::First,
                                     MixDirection::In);
  Step(0);

  // The hand is at 20, then 40, then 70 along an arm that points up.
  EXPECT_THAT(Hand(), At(10, 70));
  EXPECT_THAT(passed, ElementsAre(testing::FieldsAre("hit", 0.75f), testing::FieldsAre("begin", 0.f)));
}

TEST_F(SkeletonTest, UnknownNamesAreFoundAsNullAndRefusedWhenSet) {
  EXPECT_FALSE(data->FindAnimation("dance"));
  EXPECT_FALSE(figure.GetSkeleton()->FindBone("tail"));
  EXPECT_THAT([&] { state.SetAnimation(0, "dance", false); },
              ThrowsMessage<ArgumentError>(HasSubstr("dance")));
  EXPECT_FALSE(Spawn<SkeletonAnimation>().State());
}

TEST_F(SkeletonTest, AnInactiveCopyIsUsableAtOnceAndIsItsOwnFigure) {
  figure.SetAnimationName("reach");
  figure.GetGameObject().SetActive(false);
  SkeletonAnimation& ghost = Instantiate(figure);
  ghost.GetSkeleton()->SetAlpha(0.5f);
  EXPECT_EQ(ghost.AnimationName(), "reach");
  EXPECT_EQ(figure.GetSkeleton()->Alpha(), 1);
}

TEST_F(SkeletonTest, AFollowerSitsOnTheBoneOfAMirroredFigure) {
  figure.GetTransform().SetPosition({100, 0, 0});
  figure.GetTransform().SetLocalEulerAngles({0, 180, 0});
  auto& follower = Spawn<BoneFollower>();
  follower.skeletonRenderer = figure;
  follower.boneName = "hand";
  state.SetAnimation(0, "wave", false);
  RunSeconds(0.5f);
  // The hand at (10, 20) pixels is (1, 2) units. The half turn about y makes that (-1, 2), hence
  // (99, 2), while the arm still points up.
  EXPECT_THAT(Vector2(follower.GetTransform().Position()), At(99, 2));
  EXPECT_THAT(Vector2(follower.GetTransform().Right()), At(0, 1));

  Destroy(figure.GetGameObject());
  // Runs frames with the figure gone, which the follower has to bear.
  RunFrames(2);
}

TEST_F(SkeletonTest, RegionsAreDrawnUprightInTheWornSkinAndTint) {
  Screen::SetResolution(100, 100);
  auto& camera = Spawn<Camera>();
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(2.5f);
  camera.GetTransform().SetPosition({0, 0, -10});
  // Five units over 100 pixels are 20 pixels a unit, so the flag of 2 x 2 units covers 50 to 90
  // both ways: red from 70 up, green below.
  EXPECT_EQ(TakeScreenshot().At(70, 80), Color32(Color::Red()));
  EXPECT_EQ(TakeScreenshot().At(70, 60), Color32(Color::Green()));

  figure.GetSkeleton()->SetSkin(data->FindSkin("blue"));
  EXPECT_EQ(TakeScreenshot().At(70, 80), Color32(Color::Blue()));
  figure.GetSkeleton()->SetColor(Color::Black());
  EXPECT_EQ(TakeScreenshot().At(70, 80), Color32(Color::Black()));
}

TEST_F(SkeletonTest, MistakesInAFileAreNamed) {
  // Each case spoils one piece of a good rig. The bone "hand" exists but is listed after the arm,
  // and a parent must come first. A region from 30 that is 20 wide passes the sheet's edge at 40,
  // and a duration of 0.5 leaves out the key at 1.
  const struct {
    std::string_view from, to, complaint;
  } cases[] = {
      {R"("parent": "root")", R"("parent": "hand")", "Rig:3: no bone \"hand\""},
      {"[20, 0, 20, 20]", "[30, 0, 20, 20]", "not inside the image"},
      {R"([0.5, "torch"])", R"([0.5, "lamp"])", "no skin has an attachment \"lamp\""},
      {"[[0, 0], [1, 180]]", "[[1, 0], [0, 180]]", "in order of time"},
      {R"("Linear")", R"("Wobbly")", "no ease"},
      {R"("ease": "Linear")", R"("duration": 0.5)", "ends before the last key"},
      {R"("rotate")", R"("spin")", "spin"},
  };
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Read(Replace(kRig, mistake.from, mistake.to)); },
                ThrowsMessage<JsonError>(HasSubstr(mistake.complaint)));
  }
}

TEST_F(SkeletonTest, OnACanvasItAnimatesAndAPixelOfTheArtIsAUnit) {
  Screen::SetResolution(100, 100);
  auto& graphic = Spawn<SkeletonGraphic>("Figure", Spawn<Canvas>().GetTransform());
  graphic.SetSkeletonDataAsset(SkeletonDataAsset::Create(data));
  graphic.SetColor(Color::Red());
  const Shared<TrackEntry> entry = graphic.State()->SetAnimation(0, "reach", false);
  RunSeconds(0.6f);
  EXPECT_TRUE(entry->IsComplete());
  // The flag covers 50 to 70 here, one screen pixel for each of its own. The red tint keeps the
  // red half and turns the green half black; 75 lies beside the flag.
  EXPECT_EQ(TakeScreenshot().At(60, 65), Color32(Color::Red()));
  EXPECT_EQ(TakeScreenshot().At(60, 55), Color32(Color::Black()));
  EXPECT_NE(TakeScreenshot().At(75, 65), Color32(Color::Red()));
}

}  // namespace
}  // namespace engine
