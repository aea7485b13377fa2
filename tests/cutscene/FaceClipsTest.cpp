#include "CutsceneTest.h"
#include "cutscene/clips/FaceClips.h"
#include "cutscene/tracks/BlendShapeRig.h"
#include "engine/render/Mesh.h"

namespace cutscene {
namespace {

/// A hero whose Face mesh has Smile and Blink, with a rig whose Happy group moves Smile, and neck and head
/// bones side by side at head height.
class FaceClipsTest : public CutsceneTest {
 protected:
  CutscenePlayer& MakeFace(const std::string& clips) {
    CutscenePlayer& player = MakeWithClips(clips);
    Mesh& mesh = CreateObject<Mesh>();
    mesh.vertices = {{0, 0, 0}};
    mesh.blendShapes = {{"Smile", {{0, 1, 0}}}, {"Blink", {{0, -1, 0}}}};
    face = GameObject::Create("Face", *hero).AddComponent<SkinnedMeshRenderer>();
    face->sharedMesh = mesh;
    rig = hero->GetGameObject().AddComponent<BlendShapeRig>();
    BlendShapeGroup& happy = rig->groups.emplace_back();
    happy.name = "Happy";
    happy.targets = {{face, "Smile", 1}};
    rig->neckBone = GameObject::Create("Neck", *hero).GetTransform();
    rig->headBone = GameObject::Create("Head", *hero).GetTransform();
    rig->neckBone->SetLocalPosition({0, 1.5f, 0});
    rig->headBone->SetLocalPosition({0, 1.5f, 0});
    player.ValidateDirectables();
    return player;
  }

  Ref<SkinnedMeshRenderer> face;
  Ref<BlendShapeRig> rig;
};

TEST_F(FaceClipsTest, AGroupDrivesItsTargetsInOrderAndSkipsWhatItCannotFind) {
  MakeFace(R"("ProbeClip": {})");
  BlendShapeGroup& happy = rig->groups[0];
  happy.targets = {{face, "Smile", 0.5f}, {face, "Frown", 1}, {face, "Smile", 1}, {face, "Blink", 0.5f}};
  rig->SetGroupWeightByName("Happy", 0.8f);
  EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(0), 80);
  EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(1), 40);
  rig->SetGroupWeightByName("Sad", 1);
  EXPECT_FLOAT_EQ(happy.Weight(), 0.8f);
  rig->SetGroupWeightById(happy.id, 0.5f);
  EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(0), 50);
  EXPECT_NE(happy.id, BlendShapeGroup().id);

  rig->ResetAll();
  EXPECT_EQ(happy.Weight(), 0);
  EXPECT_EQ(face->GetBlendShapeWeight(0), 0);
  EXPECT_EQ(face->GetBlendShapeWeight(1), 0);
}

TEST_F(FaceClipsTest, AShapeClipEasesFromWhatItFoundAndPutsItBackWhenRewound) {
  CutscenePlayer& player = MakeFace(R"("BlendShapeWeightClip": { "startTime": 1, "length": 2, "blendIn": 1,
      "blendOut": 0.5, "meshName": "Face", "shapeName": "Smile" })");
  face->SetBlendShapeWeight(0, 30);
  struct Row {
    float time;
    float smile;
  };
  // QuadInOut from 0.3 to 1: at half the blend-in, half way.
  const Row table[] = {{1, 30}, {1.5f, 65}, {2.2f, 100}, {2.75f, 65}};
  for (const Row& row : table) {
    player.Seek(row.time);
    EXPECT_NEAR(face->GetBlendShapeWeight(0), row.smile, 1e-3f) << row.time;
  }
  player.Seek(0.5f);
  EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(0), 30);
}

TEST_F(FaceClipsTest, AGroupClipPrefersTheIdAndUnknownNamesLeaveClipsOutWithOneLine) {
  CutscenePlayer& player = MakeFace(R"("BlendShapeGroupClip": { "startTime": 1, "blendIn": 0, "blendOut": 0,
      "groupName": "Sad", "weight": 0.6 },
    "BlendShapeWeightClip": { "startTime": 1, "meshName": "Mask", "shapeName": "Smile" })");
  player.GetComponentInChildren<BlendShapeGroupClip>(true)->groupId = rig->groups[0].id;
  std::vector<std::string> lines;
  {
    const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    player.Seek(1.5f);
    player.Seek(0);
    player.Seek(1.5f);
  }
  EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("no mesh named \"Mask\"")));
  const auto& groupClip = *player.GetComponentInChildren<BlendShapeGroupClip>(true);
  EXPECT_TRUE(groupClip.IsValid());
  ASSERT_TRUE(groupClip.Group()) << groupClip.Info();
  EXPECT_FLOAT_EQ(groupClip.Group()->Weight(), 0.6f);
  // The rewind put the actor's stored fields back, and its targets kept their meshes.
  EXPECT_EQ(groupClip.Group()->targets[0].skinnedMesh, face);
  EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(0), 60);
  player.Seek(0);
  EXPECT_FLOAT_EQ(face->GetBlendShapeWeight(0), 0);
}

TEST_F(FaceClipsTest, AHeadLookTurnsTheHeadByItsEasedWeightAndTheNeckByHalfOfIt) {
  CutscenePlayer& player = MakeFace(R"("HeadLookClip": { "startTime": 1, "length": 2, "blendIn": 0,
      "blendOut": 0, "weight": 0.5, "target": { "vector": [10, 1.5, 0], "space": "WorldSpace" } })");
  player.Seek(1.5f);
  // Each update turns the pose the bones have, as an animation would have left them in that frame.
  rig->neckBone->SetRotation(Quaternion::Identity());
  rig->headBone->SetRotation(Quaternion::Identity());
  player.Seek(1.6f);
  // Quadratic easing: half of the way for the head, 0.125 of it for the neck, of a quarter turn to the right.
  EXPECT_NEAR(rig->headBone->EulerAngles().y, 45, 0.05f);
  EXPECT_NEAR(rig->neckBone->EulerAngles().y, 10.49f, 0.05f);

  // Animation moved the head meanwhile; rewinding puts back what was found on entry.
  rig->headBone->SetEulerAngles({0, -30, 0});
  player.Seek(0.5f);
  EXPECT_NEAR(rig->headBone->EulerAngles().y, 0, 1e-3f);
  EXPECT_NEAR(rig->neckBone->EulerAngles().y, 0, 1e-3f);
}

}  // namespace
}  // namespace cutscene
