/*
 * Checks clips that play one cutscene inside another, nested in the same prefab or loaded with a
 * scene from a content archive. The tests build a player from JSON, seek it and read where the
 * inner cutscene or its objects stand. The scene tests also run frames between seeks, since the
 * objects of a scene appear and vanish with a frame and not with the seek itself.
 */
#include "CutsceneTest.h"
#include "base/Files.h"
#include "cutscene/clips/NestedClips.h"
#include "engine/assets/Archive.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/SceneManager.h"

namespace cutscene {
namespace {

class NestedTest : public CutsceneTest {
 protected:
  /// An outer cutscene whose hero track nests `Inner`, 2 s long, from 1 s for 5 s with a delay of 0.5 s.
  /// With `backwards`, `Inner` nests the outer one in turn.
  GameObject& MakeNested(bool backwards) {
    // fmt does not scan an inserted argument, so braces are single here and doubled in the
    // template below. The leading comma parts the clip from the track before it.
    const std::string innerClip =
        backwards ? R"(, "SubCutsceneClip": { "length": 2, "cutscene": "Scene" })" : "";
    return Instantiate(ParsePrefab("Scene", fmt::format(R"({{
      "CutscenePlayer": {{ "length": 10, "groups": ["HeroGroup"] }},
      "+Hero": {{}},
      "+HeroGroup": {{ "ActorGroup": {{ "actor": "Hero" }}, "+Acting": {{ "ActorTrackA": {{}},
        "SubCutsceneClip": {{ "startTime": 1, "length": 5, "delay": 0.5, "cutscene": "Inner" }} }} }},
      "+Inner": {{
        "CutscenePlayer": {{ "length": 2, "groups": ["InnerGroup"] }},
        "+InnerGroup": {{ "ActorGroup": {{ "actor": "Hero" }}, "+Acting": {{ "ActorTrackA": {{}} {} }} }}
      }}
    }})",
                                                        innerClip)));
  }
};

TEST_F(NestedTest, ANestedCutsceneRepeatsFromItsDelayAndRestsAtItsEdgesOutside) {
  GameObject& root = MakeNested(false);
  CutscenePlayer& outer = *root.GetComponent<CutscenePlayer>();
  CutscenePlayer& inner = *root.GetTransform().Find("Inner")->GetGameObject().GetComponent<CutscenePlayer>();
  const SubCutsceneClip& clip = *root.GetComponentInChildren<SubCutsceneClip>();
  EXPECT_TRUE(clip.IsValid());
  EXPECT_EQ(clip.NestedLength(), 2);

  // Local times of the clip, and where the nested cutscene is then; 0.2 is before the delay, and wraps too.
  const std::pair<float, float> table[] = {{0.5f, 0}, {2.0f, 1.5f}, {3.0f, 0.5f}, {0.2f, 1.7f}};
  // The nested time is (local - 0.5) modulo the nested length 2: local 3.0 gives 2.5 and so 0.5,
  // and 0.2 gives -0.3, which wraps up to 1.7 instead of stopping at 0.
  for (const auto& [local, nested] : table) {
    outer.Seek(1 + local);
    EXPECT_NEAR(inner.CurrentTime(), nested, 1e-5f) << local;
  }
  outer.Seek(8);
  EXPECT_EQ(inner.CurrentTime(), 2);
  outer.Seek(0.5f);
  EXPECT_EQ(inner.CurrentTime(), 0);
}

TEST_F(NestedTest, TwoCutscenesNestingEachOtherAreRefusedWithOneLine) {
  std::vector<std::string> lines;
  const LogSink sink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  GameObject& root = MakeNested(true);
  CutscenePlayer& outer = *root.GetComponent<CutscenePlayer>();
  // These seeks enter the clip, move inside it, leave it and go back to the start. A refusal
  // logged on more than one of them would break the count below.
  for (const float time : {1.5f, 3.0f, 7.0f, 0.0f}) outer.Seek(time);
  EXPECT_FALSE(root.GetComponentInChildren<SubCutsceneClip>()->IsValid());
  EXPECT_EQ(std::ranges::count_if(
                lines, [](const std::string& line) { return line.find("leads back") != line.npos; }),
            1)
      << fmt::format("{}", fmt::join(lines, "\n"));
}

/// A content folder with the scene `Room`: a box that a cutscene of its own carries to (8, 0, 0) over 4 s,
/// and a shot camera.
class SubSceneTest : public CutsceneTest {
 protected:
  SubSceneTest() {
    Archive archive("resources");
    archive.Add(".catalog", {"", ".catalog", R"({"bundles": {}, "scenes": {}})"});
    archive.Add("Room", {"scene.json", "Room.scene.json", R"({
      "+Stage": { "CutscenePlayer": { "length": 4, "groups": ["Carry"] }, "+Box": {},
        "+Groups": { "+Carry": { "ActorGroup": { "actor": "Box" }, "+Track": { "ActorTrackA": {},
          "MoveToClip": { "length": 4, "easeType": "Linear", "space": "WorldSpace", "position": [8, 0, 0] } } } } },
      "+Shot": { "ShotCamera": {} } })"});
    // The archive is on disk and its folder in the settings before Restart, so that the restarted
    // engine can find the room there.
    content.Write(ContentLayout::ResourcesFile, archive.ToBytes());
    settings.contentFolder = content.Path();
    Restart();
    RegisterEngineTypes();
    RegisterCutsceneTypes();
  }

  CutscenePlayer& WithRoom(std::string_view path = "Scenes/Room.scene.json") {
    return MakeWithClips(fmt::format(
        R"("SubSceneClip": {{ "startTime": 1, "length": 5, "scenePath": "{}", "position": [0, 0, 3] }})",
        path));
  }

  // Null until the objects of the scene exist. A kept result follows the life of the box and turns
  // false once it is destroyed.
  static Ref<Transform> Box() {
    const Ref<GameObject> stage = GameObject::Find("/Stage");
    return stage ? stage->GetTransform().Find("Box") : nullptr;
  }

  TempFolder content;
};

TEST_F(SubSceneTest, TheSceneComesForTheClipMovedIntoPlaceAndItsCutsceneFollowsTheTime) {
  CutscenePlayer& player = WithRoom();
  const SubSceneClip& clip = *player.GetComponentInChildren<SubSceneClip>(true);
  player.Seek(1.5f);
  EXPECT_TRUE(clip.LoadedScene().IsValid());
  // The seek starts the load: the scene handle is valid at once, but the box needs a frame.
  EXPECT_FALSE(Box());
  RunFrames(1);
  player.Seek(2);
  ASSERT_TRUE(Box());
  ASSERT_TRUE(clip.Cutscenes());
  EXPECT_EQ(clip.Cutscenes()->size(), 1u);
  const std::vector<Ref<GameObject>> roots = clip.LoadedScene().GetRootGameObjects();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[1]->Name(), "Shot");
  EXPECT_FALSE(roots[1]->ActiveSelf());
  // A second of the nested four: a quarter of the way from (0, 0, 3).
  EXPECT_THAT(Box()->Position(), IsNear(2, 0, 2.25f));
  const Ref<Transform> box = Box();

  // Past the end of the clip at 6, the nested cutscene is taken to its own end and the scene is
  // unloaded. The reference was taken before that, so the box can still be read until the next
  // frame destroys it.
  player.Seek(7);
  EXPECT_THAT(box->Position(), IsNear(8, 0, 0));
  EXPECT_FALSE(clip.LoadedScene().IsValid());
  RunFrames(1);
  EXPECT_FALSE(box);
}

TEST_F(SubSceneTest, ARewindRewindsTheNestedCutsceneAndUnloadsAndAJumpOverLoadsNothing) {
  CutscenePlayer& player = WithRoom();
  player.Seek(1.5f);
  RunFrames(1);
  player.Seek(3);
  const Ref<Transform> box = Box();
  ASSERT_TRUE(box);
  player.Seek(0.5f);
  EXPECT_THAT(box->Position(), IsNear(0, 0, 3));
  RunFrames(1);
  EXPECT_FALSE(box);

  // Going from 0.5 to 9 passes the whole clip, 1 to 6, in one seek. The frame after it would bring
  // in a scene if a load had been started on the way.
  player.Seek(9);
  RunFrames(1);
  EXPECT_EQ(SceneManager::SceneCount(), 0);
}

TEST_F(SubSceneTest, AnUnknownSceneIsLoggedAndLoadsNothing) {
  CutscenePlayer& player = WithRoom("Scenes/Attic.scene.json");
  const ExpectedError unknown("There is no scene \"Attic\"");
  // The first seek into the clip logs the failure; moving on inside the clip and leaving it must
  // not log it again. The expected message names the scene without its folder and extension.
  player.Seek(1.5f);
  RunFrames(1);
  player.Seek(2);
  player.Seek(7);
  EXPECT_EQ(unknown.Count(), 1);
  EXPECT_EQ(SceneManager::SceneCount(), 0);
}

}  // namespace
}  // namespace cutscene
