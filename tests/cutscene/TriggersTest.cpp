/*
 * Runs cutscene triggers and sequences in a simulated world and checks when cutscenes play and how
 * often the finish event fires. A test loads a scene from JSON, lets frames or seconds pass, and
 * reads the outcome through PlayerOf and CountOf. The onFinished events name their target by path
 * and their method by string, so a FinishCounter on the root collects the calls.
 */
#include "CutsceneTest.h"
#include "cutscene/core/CutsceneTriggers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace cutscene {
namespace {

/// Counts the calls that reach it.
class FinishCounter : public Behaviour {
 public:
  static void Describe(TypeBuilder<FinishCounter>& type) {
    type.Base<Behaviour>().Method("Count", &FinishCounter::Count);
  }
  void Count() { ++count; }
  int count = 0;
};

class TriggersTest : public CutsceneTest {
 protected:
  // Done before any Load, since the scenes name this test-only component in their text.
  TriggersTest() { RegisterTypes<FinishCounter>(); }

  GameObject& Load(std::string_view text) { return Instantiate(ParsePrefab("Scene", text)); }
  // The path must lead to an object with a CutscenePlayer: neither lookup is checked before it is
  // dereferenced.
  static CutscenePlayer& PlayerOf(GameObject& root, std::string_view path) {
    return *root.GetTransform().Find(path)->GetGameObject().GetComponent<CutscenePlayer>();
  }
  static int CountOf(GameObject& root) { return root.GetComponent<FinishCounter>()->count; }
};

TEST_F(TriggersTest, ABodyPushedIntoTheVolumePlaysOnceAndReArmsAtTheEnd) {
  GameObject& root = Load(R"({
    "FinishCounter": {},
    "+Scene": { "CutscenePlayer": { "length": 1 } },
    "+Zone": { "position": [5, 0, 0], "BoxCollider": { "size": [2, 2, 2] },
      "CutsceneEnterTrigger": { "cutscene": "Scene", "onFinished": { "calls": [{ "target": "..", "method": "Count" }] } } },
    "+Body": { "BoxCollider": {}, "Rigidbody": { "useGravity": false } }
  })");
  GameObject& body = root.GetTransform().Find("Body")->GetGameObject();
  body.SetTag(kPlayerTag);
  const CutsceneEnterTrigger& trigger = *root.GetComponentInChildren<CutsceneEnterTrigger>();
  CutscenePlayer& cutscene = PlayerOf(root, "Scene");
  // The scene text leaves isTrigger out; a solid box would stop the body at its face instead of
  // letting it in.
  EXPECT_TRUE(root.GetTransform().Find("Zone")->GetGameObject().GetComponent<BoxCollider>()->isTrigger);

  body.GetComponent<Rigidbody>()->velocity = {10, 0, 0};
  ASSERT_TRUE(RunUntil([&] { return cutscene.IsActive(); }, 2));
  EXPECT_FALSE(trigger.Enabled());
  // Left moving at 10 units a second, the body would cross the volume, two units wide, before the
  // one-second cutscene ended.
  body.GetComponent<Rigidbody>()->velocity = {};
  ASSERT_TRUE(RunUntil([&] { return !cutscene.IsActive(); }, 2));
  EXPECT_EQ(CountOf(root), 1);
  EXPECT_TRUE(trigger.Enabled());

  // Out and in again: a second play.
  body.GetTransform().SetPosition({});
  // These frames let the world see the body outside, so that its return counts as a new entry.
  RunFrames(3);
  body.GetComponent<Rigidbody>()->velocity = {10, 0, 0};
  ASSERT_TRUE(RunUntil([&] { return cutscene.IsActive(); }, 2));
  body.GetComponent<Rigidbody>()->velocity = {};
  ASSERT_TRUE(RunUntil([&] { return !cutscene.IsActive(); }, 2));
  EXPECT_EQ(CountOf(root), 2);
}

TEST_F(TriggersTest, ABodyWithoutTheTagPlaysNothing) {
  GameObject& root = Load(R"({
    "+Scene": { "CutscenePlayer": { "length": 1 } },
    "+Zone": { "position": [2, 0, 0], "CutsceneEnterTrigger": { "cutscene": "Scene" } },
    "+Body": { "BoxCollider": {}, "Rigidbody": { "useGravity": false, "velocity": [10, 0, 0] } }
  })");
  // One second at 10 units a second is enough to pass the zone at 2, so what keeps the cutscene
  // still is the tag that the body was not given.
  RunSeconds(1);
  EXPECT_FALSE(PlayerOf(root, "Scene").IsActive());
  EXPECT_TRUE(root.GetComponentInChildren<CutsceneEnterTrigger>()->Enabled());
}

TEST_F(TriggersTest, ASequencePlaysInOrderSkipsAMissingEntryAndFinishesOnce) {
  for (const bool middleMissing : {false, true}) {
    // Doubled braces come out as single ones; the lone pair takes "Second" in quotes, or null.
    GameObject& root = Load(fmt::format(R"({{
      "FinishCounter": {{}},
      "CutsceneSequencePlayer": {{ "cutscenes": ["First", {}, "Third"],
        "onFinished": {{ "calls": [{{ "target": ".", "method": "Count" }}] }} }},
      "+First": {{ "CutscenePlayer": {{ "length": 0.5 }} }},
      "+Second": {{ "CutscenePlayer": {{ "length": 0.5 }} }},
      "+Third": {{ "CutscenePlayer": {{ "length": 0.5 }} }}
    }})",
                                        middleMissing ? "null" : R"("Second")"));
    std::optional<ExpectedError> missing;
    // Entries count from zero, so the null in the middle is entry 1.
    if (middleMissing) missing.emplace("entry 1 of the sequence is missing");
    // Joins the names of all active cutscenes, so a single name also proves that no two overlap.
    const auto playing = [&] {
      std::string names;
      for (const char* name : {"First", "Second", "Third"}) {
        if (PlayerOf(root, name).IsActive()) names += name;
      }
      return names;
    };
    RunFrames(2);
    EXPECT_EQ(playing(), "First") << middleMissing;
    RunSeconds(0.6f);
    EXPECT_EQ(playing(), middleMissing ? "Third" : "Second") << middleMissing;
    // After 0.6 s the running cutscene has about 0.4 s left. With Third still to come that makes
    // 0.9 s, within 1.2; without it, 0.6 is enough.
    RunSeconds(middleMissing ? 0.6f : 1.2f);
    EXPECT_EQ(playing(), "") << middleMissing;
    EXPECT_EQ(CountOf(root), 1) << middleMissing;
    EXPECT_FALSE(root.GetComponent<CutsceneSequencePlayer>()->IsPlaying());
    RunSeconds(1);
    EXPECT_EQ(CountOf(root), 1) << middleMissing;
    if (missing) {
      EXPECT_EQ(missing->Count(), 1);
    }
    // Both rounds share one world, so the first scene has to go before the second is loaded.
    DestroyImmediate(root);
  }
}

}  // namespace
}  // namespace cutscene
