/*
 * Checks that animation driven by a cutscene depends on the time alone and not on the seeks that
 * led there. One scene plays overlapping animator, parameter, layer weight, blend shape and legacy
 * animation clips, and `state` reads their effects as a row of numbers. The test first makes sure
 * that the numbers do move, then compares the result of random seeks with the same time reached
 * straight from 0. Controller, clips and mesh must be in place before the player is validated and
 * moved.
 */
#include <random>

#include "CutsceneTest.h"
#include "cutscene/clips/AnimatorClips.h"
#include "cutscene/clips/FaceClips.h"
#include "cutscene/tracks/AnimatorTrack.h"
#include "cutscene/tracks/BlendShapeRig.h"
#include "cutscene/tracks/LegacyAnimationTrack.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Mesh.h"

namespace cutscene {
namespace {

/// The hat's x over a second, the root walking forwards and turning if `walks`.
AnimationClip& HatClip(std::string name, float to, bool walks, bool legacy) {
  // The hat goes from 0 to `to` at half a second and back to 0, so the loop closes without a jump.
  // The root does not return: one pass takes it 2 forwards and turns it by 30. Its keys are passed
  // in as an argument, which fmt does not parse, so their braces are single while those of the
  // outer text are doubled.
  AnimationClip& clip = ReadAnimationClip(std::move(name), Json::Parse(fmt::format(R"({{"length": 1,
      "wrapMode": "Loop", "curves": [{{"path": "Hat", "property": "localPosition.x",
      "keys": [{{"time": 0, "value": 0}}, {{"time": 0.5, "value": {}}}, {{"time": 1, "value": 0}}]}}]{}}})",
                                                                                   to,
                                                                                   walks ? R"(, "root": [
      {"property": "z", "linear": true, "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2}]},
      {"property": "yaw", "linear": true, "keys": [{"time": 0, "value": 0}, {"time": 1, "value": 30}]}])"
                                                                                         : "")));
  clip.legacy = legacy;
  return clip;
}

using SeekPropertyTest = CutsceneTest;

// The kinds that change things for good, or that work in the animator's own pass, are left out: the trigger
// and cross-fade clips have nothing to undo, the IK clips act only in the animator's pass, a bool of length 0
// sets it for good, and a head look turns whatever pose the bones have in each frame.
TEST_F(SeekPropertyTest, TheStateAtATimeDependsOnlyOnThatTime) {
  GameObject& root = Instantiate(ParsePrefab("Scene", R"({
    "CutscenePlayer": { "length": 10, "groups": ["HeroGroup", "LampGroup"] },
    "+Hero": { "Animator": {}, "BlendShapeRig": {}, "+Hat": {}, "+Face": { "SkinnedMeshRenderer": {} } },
    "+Lamp": { "LegacyAnimation": { "playAutomatically": false }, "+Hat": {} },
    "+HeroGroup": { "ActorGroup": { "actor": "Hero" },
      "+Body": { "AnimatorTrack": {}, "AnimatorClip": { "startTime": 1, "length": 4, "blendIn": 0.5,
                                                         "blendOut": 0.5 } },
      "+Arms": { "AnimatorTrack": { "weight": 0.5, "blendMode": 1 },
                 "AnimatorClip": { "startTime": 2, "length": 3, "blendIn": 1, "blendOut": 1 } },
      "+Values": { "AnimatorParametersTrack": {},
        "AnimatorFloatClip": { "startTime": 1, "length": 3, "parameterName": "Speed", "value": 4 },
        "AnimatorIntClip": { "startTime": 2, "length": 4, "blendOut": 0, "parameterName": "Count", "value": 5 },
        "AnimatorBoolClip": { "startTime": 3, "length": 2, "parameterName": "Open" },
        "AnimatorLayerWeightClip": { "startTime": 4, "length": 3, "layer": 1, "value": 0.2 } },
      "+Faces": { "ActorTrackA": {},
        "BlendShapeWeightClip": { "startTime": 2, "length": 3, "meshName": "Face", "shapeName": "Smile" },
        "BlendShapeGroupClip": { "startTime": 5, "length": 3, "groupName": "Blink", "weight": 0.7 } } },
    "+LampGroup": { "ActorGroup": { "actor": "Lamp" },
      "+Swing": { "LegacyAnimationTrack": {}, "LegacyAnimationClip": { "startTime": 3, "length": 4,
                                                                       "blendIn": 0.5, "blendOut": 0.5 } } }
  })"));
  Transform& top = root.GetTransform();
  Transform& hero = *top.Find("Hero");
  Animator& animator = *hero.GetComponent<Animator>();
  // Speed starts at 1, so undoing its clip must bring back 1 and not 0. The second layer, Arms,
  // has index 1, which is the layer the weight clip names and `state` reads. The states have no
  // clips, so the lookup can return an empty Ref.
  animator.SetController(ReadAnimatorController("Hero", Json::Parse(R"({
      "parameters": [{"name": "Speed", "type": "Float", "default": 1}, {"name": "Count", "type": "Int"},
                     {"name": "Open", "type": "Bool"}],
      "layers": [{"name": "Base", "states": [{"name": "Stand"}]}, {"name": "Arms", "states": [{"name": "Up"}]}]})"),
                                                [](std::string_view) { return Ref<AnimationClip>(); }));
  top.Find("HeroGroup/Body")->GetComponent<AnimatorClip>()->animationClip = HatClip("Walk", 2, true, false);
  top.Find("HeroGroup/Arms")->GetComponent<AnimatorClip>()->animationClip = HatClip("Wave", 1, false, false);
  top.Find("Lamp")->GetComponent<LegacyAnimation>();
  top.Find("LampGroup/Swing")->GetComponent<LegacyAnimationClip>()->animationClip =
      HatClip("Swing", 3, false, true);
  Mesh& mesh = CreateObject<Mesh>();
  mesh.vertices = {{0, 0, 0}};
  // The order counts: `state` reads Smile as shape 0 and Blink as shape 1.
  mesh.blendShapes = {{"Smile", {{0, 1, 0}}}, {"Blink", {{0, -1, 0}}}};
  auto& face = *hero.Find("Face")->GetComponent<SkinnedMeshRenderer>();
  face.sharedMesh = mesh;
  BlendShapeGroup& blink = hero.GetComponent<BlendShapeRig>()->groups.emplace_back();
  blink.name = "Blink";
  blink.targets = {{face, "Blink", 1}};
  CutscenePlayer& player = *root.GetComponent<CutscenePlayer>();
  player.ValidateDirectables();

  // Reads the live objects anew at each call. A failure below prints the place in this list, so #3
  // is the hero's hat and #4 the lamp's.
  const auto state = [&] {
    return std::vector<float>{hero.Position().x,
                              hero.Position().z,
                              hero.EulerAngles().y,
                              hero.Find("Hat")->LocalPosition().x,
                              top.Find("Lamp/Hat")->LocalPosition().x,
                              animator.GetFloat("Speed"),
                              static_cast<float>(animator.GetInteger("Count")),
                              animator.GetBool("Open") ? 1.0f : 0.0f,
                              animator.GetLayerWeight(1),
                              face.GetBlendShapeWeight(0),
                              face.GetBlendShapeWeight(1)};
  };
  // Every number moves somewhere, so that the comparison can fail.
  const std::vector<float> atRest = state();
  std::vector<bool> moved(atRest.size());
  // The clips run at different times, so one seek would not do: of these four, only 4.2 lies
  // inside the bool clip, from 3 to 5, and only 5.6 and 6.5 inside the Blink clip, from 5 to 8. A
  // number once seen to differ from rest stays marked.
  for (const float time : {2.7f, 4.2f, 5.6f, 6.5f}) {
    player.Seek(time);
    for (size_t i = 0; i < atRest.size(); ++i) moved[i] = moved[i] || state()[i] != atRest[i];
  }
  EXPECT_EQ(moved, std::vector<bool>(atRest.size(), true));

  // The fixed seed repeats the same seeks on each run, so a failure can be reproduced.
  std::mt19937 random(24);
  std::uniform_real_distribution<float> times(0, 10);
  std::uniform_int_distribution<int> lengths(1, 6);
  for (int sequence = 0; sequence < 500; ++sequence) {
    float time = 0;
    // At least one seek is made, and `time` keeps the last. The player is not reset between
    // sequences, so the first seek starts from where the previous sequence ended.
    for (int seek = lengths(random); seek > 0; --seek) player.Seek(time = times(random));
    const std::vector<float> after = state();
    // Going to 0 first undoes the clips, so the next seek reaches `time` in a single step
    // forwards. That gives the state to compare with. The two ways may add and blend in a
    // different order, hence the small tolerance.
    player.Seek(0);
    player.Seek(time);
    const std::vector<float> fresh = state();
    for (size_t i = 0; i < fresh.size(); ++i) EXPECT_NEAR(after[i], fresh[i], 1e-3f) << time << " #" << i;
  }
}

}  // namespace
}  // namespace cutscene
