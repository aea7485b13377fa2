/*
 * Checks clips that change the actor or other objects: active state, enabled components, sorting,
 * messages, parents, copies and animated members. The tests make a player with clips from JSON,
 * seek it forward and back and compare the objects with what the clips should leave. State that a
 * test prepares is set before the first seek, because a seek to a time ahead of a clip has to
 * bring that state back. One seek may cross several clips, and they take effect in passing.
 */
#include "CutsceneTest.h"
#include "cutscene/clips/HierarchyClips.h"
#include "cutscene/clips/ObjectStateClips.h"
#include "engine/render/SpriteRenderer.h"

namespace cutscene {
namespace {

/// Keeps what reached it by message.
class MessageProbe : public Behaviour {
 public:
  // The methods are described under these names because a clip finds them by the text of its
  // message. The calls append to one string, so a single comparison checks their order, number and
  // argument.
  static void Describe(TypeBuilder<MessageProbe>& type) {
    type.Base<Behaviour>().Method("Wave", &MessageProbe::Wave).Method("Count", &MessageProbe::Count);
  }
  void Wave() { heard += "wave;"; }
  void Count(int value) { heard += fmt::format("{};", value); }
  std::string heard;
};

class ObjectClipsTest : public CutsceneTest {
 protected:
  ObjectClipsTest() { RegisterTypes<MessageProbe>(); }

  GameObject& Hero() const { return hero->GetGameObject(); }
};

TEST_F(ObjectClipsTest, ActivationIsTemporaryWithALengthAndAlwaysUndoneBeforeTheClip) {
  const struct {
    const char* clip;
    bool activeBefore;
    bool inside, after, backInside, beforeAgain;
  } cases[] = {
      // Activating what is active: the end of the clip switches it off.
      {R"("SetActorActiveTimedClip": { "startTime": 1, "length": 2 })", true, true, false, true, true},
      // Without a length, leaving the clip changes nothing.
      {R"("SetActorActiveClip": { "startTime": 1, "mode": "Deactivate" })", true, false, false, false, true},
      {R"("SetActorActiveClip": { "startTime": 1, "mode": "Toggle" })", false, true, true, true, false},
  };
  // The four seeks go into the clip, behind it, back into it and ahead of it. For Toggle, starting
  // off, that reads on, on, on, off: coming back from 5 to 2 must not toggle a second time.
  for (const auto& test : cases) {
    CutscenePlayer& player = MakeWithClips(test.clip);
    Hero().SetActive(test.activeBefore);
    for (const auto& [time, wanted] :
         {std::pair(2.f, test.inside), {5.f, test.after}, {2.f, test.backInside}, {0.5f, test.beforeAgain}}) {
      player.Seek(time);
      EXPECT_EQ(Hero().ActiveSelf(), wanted) << test.clip << " at " << time;
    }
  }
}

TEST_F(ObjectClipsTest, ScriptsOfTheNamedKindsAreSwitchedOnTheActorAlone) {
  // The #2 keeps the keys of two clips of the same type apart in one JSON object; the second clip
  // names no component types. The renderer of the hat is of a named type but sits on a child, so
  // it has to stay on.
  CutscenePlayer& player = MakeWithClips(
      R"("ComponentEnableClip": { "startTime": 1, "length": 2, "mode": "Deactivate",
                                  "componentTypeNames": ["SpriteRenderer", "Camera"] },
         "ComponentEnableClip#2": { "startTime": 1, "mode": "Deactivate" })");
  SpriteRenderer& own = *hero->GetComponent<SpriteRenderer>();
  SpriteRenderer& hats = hero->Find("Hat")->GetGameObject().AddComponent<SpriteRenderer>();
  for (const auto& [time, enabled] : {std::pair(2.f, false), {5.f, true}, {2.5f, false}, {0.f, true}}) {
    player.Seek(time);
    EXPECT_EQ(own.Enabled(), enabled) << time;
    EXPECT_TRUE(hats.Enabled()) << time;
  }
}

TEST_F(ObjectClipsTest, ASortingOffsetStaysAfterItsClipAndLeavesNewRenderersAlone) {
  CutscenePlayer& player =
      MakeWithClips(R"("RendererSortingOffsetClip": { "startTime": 1, "orderOffset": 5 })");
  SpriteRenderer& own = *hero->GetComponent<SpriteRenderer>();
  own.SetSortingOrder(10);
  player.Seek(0.5f);  // The cutscene captures the orders when its time first moves.
  // This renderer is added after the capture, so the clip leaves its order of 3 alone.
  SpriteRenderer& grown = hero->Find("Hat")->GetGameObject().AddComponent<SpriteRenderer>();
  grown.SetSortingOrder(3);
  player.Seek(1.5f);
  EXPECT_EQ(own.SortingOrder(), 15);
  // Behind the clip the order is still 10 + 5 = 15. A further seek must not add the offset again
  // and make it 20.
  player.Seek(4);
  EXPECT_EQ(own.SortingOrder(), 15);
  EXPECT_EQ(grown.SortingOrder(), 3);
  player.Seek(0.5f);
  EXPECT_EQ(own.SortingOrder(), 10);
}

TEST_F(ObjectClipsTest, AKeeperUndoesASwitchInsideItsRange) {
  CutscenePlayer& player = MakeWithClips(
      R"("ActiveStateKeeperClip": { "startTime": 1, "length": 4 },
         "SetActorActiveClip": { "startTime": 2, "mode": "Deactivate" })");
  // This seek crosses the switch at 2, which lies in the keeper's range of 1 to 5, and the actor
  // is on when it returns. At 7, behind the range, the switch must not come through late.
  player.Seek(3);
  EXPECT_TRUE(Hero().ActiveSelf());
  player.Seek(7);
  EXPECT_TRUE(Hero().ActiveSelf());
}

TEST_F(ObjectClipsTest, MessagesReachTheActorGoingForwardOnly) {
  CutscenePlayer& player = MakeWithClips(
      R"("ActorMessageClip": { "startTime": 1, "message": "Wave" },
         "ActorIntMessageClip": { "startTime": 2, "message": "Count", "value": 7 },
         "ActorStringMessageClip": { "startTime": 3 })");
  const MessageProbe& probe = Hero().AddComponent<MessageProbe>();
  // Crossing 1 and 2 in one seek sends both messages in the order of their times. The way back to
  // 0 sends none, and the next way forward sends both again.
  player.Seek(2.5f);
  player.Seek(0);
  player.Seek(2.5f);
  EXPECT_EQ(probe.heard, "wave;7;wave;7;");
  EXPECT_FALSE(player.GetComponentInChildren<ActorStringMessageClip>(true)->IsValid());
}

TEST_F(ObjectClipsTest, AMessageNobodyAnswersIsAnErrorAndTheCutsceneGoesOn) {
  CutscenePlayer& player = MakeWithClips(
      R"("ActorMessageClip": { "startTime": 1, "message": "Dance" },
         "SetActorActiveClip": { "startTime": 2, "mode": "Deactivate" })");
  const ExpectedError error("Dance");
  // The clip at 2 is crossed by the same seek as the unanswered message at 1, so the actor being
  // off shows that the error did not stop the rest.
  player.Seek(3);
  EXPECT_EQ(error.Count(), 1);
  EXPECT_FALSE(Hero().ActiveSelf());
}

TEST_F(ObjectClipsTest, APropertiesClipNeedsCurvesButNoActor) {
  const ActorPropertiesClip& clip =
      *MakeWithClips(R"("ActorPropertiesClip": {})").GetComponentInChildren<ActorPropertiesClip>(true);
  EXPECT_FALSE(clip.IsValid());
  EXPECT_EQ(clip.Info(), "Add a curve for a member of the actor");
  EXPECT_EQ(clip.ParametersTarget(), Ref<Object>(&Hero()));
}

TEST_F(ObjectClipsTest, APropertiesClipDrivesTheActorsMembersByItsCurvesWeightedAndGivesThemBack) {
  CutscenePlayer& player = MakeWithClips(
      R"("ActorPropertiesClip": { "startTime": 1, "length": 3, "blendIn": 1,
           "animationData": [["Transform.localPosition", [0, [0, 0, 0]], [2, [4, 0, 0]]]] })");
  EXPECT_TRUE(player.GetComponentInChildren<ActorPropertiesClip>(true)->IsValid());
  // The keys are flat, so the curve runs 4 (3 s^2 - 2 s^3) at s = time / 2. Halfway up its blend, at s = 1/4,
  // it says 0.625, and half of that shows.
  player.Seek(1.5f);
  EXPECT_THAT(hero->LocalPosition(), IsNear(0.3125f, 0, 0));
  // Local time 1.5 is s = 3/4 and lies behind the blend-in, so the curve shows in full: 4 (27/16 -
  // 27/32) = 3.375.
  player.Seek(2.5f);
  EXPECT_THAT(hero->LocalPosition(), IsNear(3.375f, 0, 0));
  player.Seek(0.5f);
  EXPECT_THAT(hero->LocalPosition(), IsNear(0, 0, 0));
}

TEST_F(ObjectClipsTest, AnObjectIsAttachedUnderAChildOfAnyCaseAndGoesBack) {
  CutscenePlayer& player = MakeWithClips(
      R"("AttachObjectClip": { "startTime": 1, "length": 0, "target": "Left", "childName": "HAT",
                               "localPosition": [0, 1, 0] })");
  Transform& left = *player.GetTransform().Find("Left");
  // With a length of 0 the attachment lasts: it still holds at 2, a second after the start. Going
  // ahead of the clip gives back both the old parent and the old local position.
  player.Seek(2);
  EXPECT_EQ(left.Parent(), hero->Find("Hat"));
  EXPECT_THAT(left.LocalPosition(), IsNear(0, 1, 0));
  player.Seek(0.5f);
  EXPECT_EQ(left.Parent(), Ref<Transform>(&player.GetTransform()));
  EXPECT_THAT(left.LocalPosition(), IsNear(-4, 0, -10));
}

TEST_F(ObjectClipsTest, AMissingHostIsLoggedAndAttachesNothing) {
  CutscenePlayer& player =
      MakeWithClips(R"("AttachObjectClip": { "startTime": 1, "target": "Left", "childName": "Boots" })");
  const ExpectedError error("Boots");
  player.Seek(1.5f);
  EXPECT_EQ(player.GetTransform().Find("Left")->Parent(), Ref<Transform>(&player.GetTransform()));
}

TEST_F(ObjectClipsTest, APermanentCopySurvivesTheClipAndARewindDestroysIt) {
  CutscenePlayer& player =
      MakeWithClips(R"("InstantiateObjectClip": { "startTime": 1, "length": 0, "prefab": "Right" })");
  const InstantiateObjectClip& clip = *player.GetComponentInChildren<InstantiateObjectClip>(true);
  player.Seek(3);
  const Ref<Transform> copy = clip.Instance();
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Parent(), hero);
  // No frame runs here: the rewind destroys the copy at once, and the clip no longer offers it
  // either.
  player.Seek(0.5f);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(clip.Instance());
}

TEST_F(ObjectClipsTest, ASpawnedCopyPopsInAndOutAndComesBackFromAfterTheClip) {
  CutscenePlayer& player = MakeWithClips(
      R"("SpawnPrefabClip": { "startTime": 1, "blendIn": 0.5, "blendOut": 0.5, "easeType": "Linear",
                              "prefab": "Right", "position": [1, 2, 3] })");
  const SpawnPrefabClip& clip = *player.GetComponentInChildren<SpawnPrefabClip>(true);
  // The copy takes its full size from the object it is made from, so the scale is set before the
  // first seek. At 1.25 the pop is halfway through its 0.5 s and shows 0.5 * 2 = 1.
  player.GetTransform().Find("Right")->SetLocalScale({2, 2, 2});
  player.Seek(1.25f);
  const Ref<GameObject> first = clip.Instance();
  ASSERT_TRUE(first);
  EXPECT_THAT(first->GetTransform().LocalScale(), IsNear(1, 1, 1));
  EXPECT_THAT(first->GetTransform().Position(), IsNear(1, 2, 3));
  player.Seek(2);
  EXPECT_THAT(first->GetTransform().LocalScale(), IsNear(2, 2, 2));
  player.Seek(4);
  EXPECT_FALSE(first);
  // Coming from behind the clip makes a new copy. The clip ends at 3, so 0.1 s of the 0.5 s
  // blend-out is left, which gives 0.2 * 2 = 0.4.
  player.Seek(2.9f);
  const Ref<GameObject> second = clip.Instance();
  ASSERT_TRUE(second);
  EXPECT_THAT(second->GetTransform().LocalScale(), IsNear(0.4f, 0.4f, 0.4f));
  player.Seek(0);
  EXPECT_FALSE(second);
}

TEST_F(ObjectClipsTest, AParentCarriesTheActorForTheClipAndLetsGoWhereItIs) {
  CutscenePlayer& player = MakeWithClips(
      R"("SetParentClip": { "startTime": 1, "length": 2, "newParent": "Left" },
         "TemporaryParentClip": { "startTime": 5, "length": 1, "newParent": "Right",
                                  "resetPosition": true })");
  Transform& left = *player.GetTransform().Find("Left");
  player.Seek(1.5f);
  EXPECT_EQ(hero->Parent(), Ref<Transform>(&left));
  // Parenting kept the actor's place in the world, so lifting Left by 3 carries the actor from (0,
  // 0, 0) to (0, 3, 0), where it stays when the clip lets go.
  left.SetPosition({-4, 3, -10});
  player.Seek(4);
  EXPECT_EQ(hero->Parent(), Ref<Transform>(&player.GetTransform()));
  EXPECT_THAT(hero->Position(), IsNear(0, 3, 0));
  // Resetting the position puts the actor exactly on Right. Unlike the clip before it, this one
  // also gives back the position it found, (0, 3, 0), when it ends.
  player.Seek(5.5f);
  EXPECT_EQ(hero->Parent()->Name(), "Right");
  EXPECT_THAT(hero->Position(), IsNear(4, 0, -10));
  player.Seek(7);
  EXPECT_THAT(hero->Position(), IsNear(0, 3, 0));
  player.Seek(0.5f);
  EXPECT_EQ(hero->Parent(), Ref<Transform>(&player.GetTransform()));
  EXPECT_THAT(hero->Position(), IsNear(0, 0, 0));
}

TEST_F(ObjectClipsTest, ObjectListsSwitchAndComeBackAndDestructionWaitsForTheFrame) {
  CutscenePlayer& player = MakeWithClips(
      R"("DeactivateObjectsClip": { "startTime": 1, "objects": ["Left", "Left"] },
         "ActivateObjectsClip": { "startTime": 1, "objects": ["Right"] },
         "DestroyObjectsClip": { "startTime": 2, "objects": ["Hat"] })");
  GameObject& left = player.GetTransform().Find("Left")->GetGameObject();
  GameObject& right = player.GetTransform().Find("Right")->GetGameObject();
  // Right is switched off first, so that activating it is a real change and the way back has an
  // off state to restore.
  right.SetActive(false);
  const Ref<Transform> hat = hero->Find("Hat");
  player.Seek(3);
  EXPECT_FALSE(left.ActiveSelf());
  EXPECT_TRUE(right.ActiveSelf());
  EXPECT_TRUE(hat);
  RunFrames(1);
  EXPECT_FALSE(hat);
  player.Seek(0.5f);
  // The second listing found it already off.
  EXPECT_FALSE(left.ActiveSelf());
  EXPECT_FALSE(right.ActiveSelf());
}

}  // namespace
}  // namespace cutscene
