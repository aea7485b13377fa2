/*
 * Checks the pieces that facial animation rests on: finding and bending blend shapes, passing on
 * the animator's inverse-kinematics pass, and the track for animator parameters. The first tests
 * work on bare objects without a cutscene. The track tests build a player, add the animator parts
 * to the hero afterwards and use a ProbeClip's trace to see whether the track's clips ran at all.
 */
#include "CutsceneTest.h"
#include "cutscene/core/AnimatorIKForwarder.h"
#include "cutscene/core/SequencerUtil.h"
#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"

namespace cutscene {
namespace {

using FaceTest = CutsceneTest;

// Names match by exact case, and the first of two equal names wins. A missing renderer gives -1 or
// an empty list instead of failing.
TEST_F(FaceTest, BlendShapesAreFoundByNameAndBendTheDrawnMeshByTheirWeights) {
  Mesh& mesh = CreateObject<Mesh>();
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  mesh.triangles = {0, 1, 2};
  mesh.blendShapes = {{"Smile", {{0, 0, 0}, {0, 2, 0}, {0, 0, 0}}},
                      {"Blink", {{0, 0, 0}, {0, 0, 0}, {0, -1, 0}}},
                      {"Smile", {{9, 9, 9}, {9, 9, 9}, {9, 9, 9}}}};
  SkinnedMeshRenderer& face = Spawn<SkinnedMeshRenderer>("Face");
  face.sharedMesh = mesh;

  EXPECT_EQ(SequencerTransformUtil::GetBlendShapeNames(face),
            (std::vector<std::string>{"Smile", "Blink", "Smile"}));
  EXPECT_EQ(SequencerTransformUtil::GetBlendShapeIndex(face, "Smile"), 0);
  EXPECT_EQ(SequencerTransformUtil::GetBlendShapeIndex(face, "Blink"), 1);
  EXPECT_EQ(SequencerTransformUtil::GetBlendShapeIndex(face, "blink"), -1);
  EXPECT_EQ(SequencerTransformUtil::GetBlendShapeIndex(nullptr, "Smile"), -1);
  EXPECT_TRUE(SequencerTransformUtil::GetBlendShapeNames(nullptr).empty());

  EXPECT_EQ(face.GetBlendShapeWeight(1), 0);
  face.SetBlendShapeWeight(0, 50);
  face.SetBlendShapeWeight(1, 100);
  EXPECT_EQ(face.GetBlendShapeWeight(0), 50);
  // Weights are percentages of the offsets: half of (0, 2, 0) lifts the second vertex to (1, 1,
  // 0), and the whole of (0, -1, 0) brings the third down to the origin. The shared mesh itself
  // must stay as it was.
  EXPECT_EQ(face.BlendedVertices(), (std::vector<Vector3>{{0, 0, 0}, {1, 1, 0}, {0, 0, 0}}));
  EXPECT_EQ(mesh.vertices[1], Vector3(1, 0, 0));
}

/// Writes down the layers whose inverse-kinematics pass it hears.
class IKListener : public Behaviour {
 public:
  // Called through the forwarder with the index of the layer.
  void Hear(int layer) { heard.push_back(layer); }
  std::vector<int> heard;
};

// Just the layer Arms, index 1, asks for the pass, and the second Advance comes after the handler
// has left. One entry of 1 therefore proves both the filter and the removal.
TEST_F(FaceTest, TheForwarderPassesOnTheAnimatorsIKPassUntilAHandlerLeaves) {
  Animator& animator = Spawn<Animator>("Actor");
  animator.SetController(ReadAnimatorController("IK", Json::Parse(R"({"layers": [
      {"name": "Base", "states": [{"name": "Stand"}]},
      {"name": "Arms", "ikPass": true, "states": [{"name": "Reach"}]}]})"),
                                                [](std::string_view) { return Ref<AnimationClip>(); }));
  auto& forwarder = SequencerTransformUtil::GetOrAddComponent<AnimatorIKForwarder>(animator);
  auto& listener = animator.GetGameObject().AddComponent<IKListener>();
  // The same callback is kept for removal, since the forwarder has to recognise the one it was
  // given.
  const Callback<int> hear = {listener, &IKListener::Hear};
  EXPECT_EQ(forwarder.GetAnimator(), Ref<Animator>(animator));
  forwarder.AddHandler(hear);
  animator.Advance(0.1f);
  forwarder.RemoveHandler(hear);
  animator.Advance(0.1f);
  EXPECT_EQ(listener.heard, std::vector<int>{1});
}

// Two actors are tried, one without an animator and one whose animator has no controller. In both
// cases the jump to 1.5 passes the probe's start, and the empty trace shows that its clip was left
// out with the track.
TEST_F(FaceTest, AParametersTrackWithoutAnAnimatorOrItsControllerIsLeftOutWithItsClips) {
  const std::string track = R"("AnimatorParametersTrack": {}, "ProbeClip": { "label": "a", "startTime": 1 })";
  {
    // This must exist before the player is made, so that it catches the error wherever it is
    // raised.
    const ExpectedError error("the actor has no animator");
    CutscenePlayer& player = Make({.hero = track});
    player.Seek(1.5f);
    EXPECT_EQ(ProbeClip::TakeTrace(), "");
    EXPECT_EQ(error.Count(), 1);
    DestroyImmediate(player.GetGameObject());
  }
  // The scene is built anew, and hero now means the new actor.
  CutscenePlayer& player = Make({.hero = track});
  hero->GetGameObject().AddComponent<Animator>();
  hero->GetGameObject().AddComponent<AnimatorIKForwarder>();
  std::vector<std::string> lines;
  {
    // The sink listens just during the jump, so lines from building the scene are not collected.
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    player.Seek(1.5f);
  }
  EXPECT_EQ(ProbeClip::TakeTrace(), "");
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("has no controller")));
}

// The forwarder goes when the cutscene ends, even though it was on the actor before playing began.
TEST_F(FaceTest, AParametersTrackTakesTheForwarderAwayWhenTheCutsceneEnds) {
  CutscenePlayer& player =
      Make({.hero = R"("AnimatorParametersTrack": {}, "ProbeClip": { "label": "a", "startTime": 1 })"});
  hero->GetGameObject().AddComponent<Animator>().SetController(ReadAnimatorController(
      "Still", Json::Parse(R"({"layers": [{"name": "Base", "states": [{"name": "Stand"}]}]})"),
      [](std::string_view) { return Ref<AnimationClip>(); }));
  hero->GetGameObject().AddComponent<AnimatorIKForwarder>();
  player.PlayAll({});
  RunSeconds(1.5f);
  // At 1.5 the probe has been entered but not left, so the track is live and still needs the
  // forwarder.
  EXPECT_EQ(ProbeClip::TakeTrace(), "a>");
  EXPECT_TRUE(hero->GetGameObject().GetComponent<AnimatorIKForwarder>());
  ASSERT_TRUE(RunUntil([&] { return !player.IsActive(); }, 12));
  EXPECT_FALSE(hero->GetGameObject().GetComponent<AnimatorIKForwarder>());
}

}  // namespace
}  // namespace cutscene
