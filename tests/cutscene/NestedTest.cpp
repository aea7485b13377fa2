#include "CutsceneTest.h"
#include "cutscene/clips/NestedClips.h"

namespace cutscene {
namespace {

class NestedTest : public CutsceneTest {
 protected:
  /// An outer cutscene whose hero track nests `Inner`, 2 s long, from 1 s for 5 s with a delay of 0.5 s.
  /// With `backwards`, `Inner` nests the outer one in turn.
  GameObject& MakeNested(bool backwards) {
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
  for (const float time : {1.5f, 3.0f, 7.0f, 0.0f}) outer.Seek(time);
  EXPECT_FALSE(root.GetComponentInChildren<SubCutsceneClip>()->IsValid());
  EXPECT_EQ(std::ranges::count_if(
                lines, [](const std::string& line) { return line.find("leads back") != line.npos; }),
            1)
      << fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace
}  // namespace cutscene
