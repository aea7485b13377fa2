/*
 * Plays dialogues, battle captions and a cutscene through clicks, events and time, and checks what
 * is then on screen. The helpers search below root, so a test has to set root first, either
 * through OpenDialogue or by instantiating a prefab. The dialogue cases tell the end of a story by
 * the endings counter, which the panel's callback raises, and by root turning empty once the
 * panel's object is gone.
 */
#include <gmock/gmock.h>

#include "core/EventName.h"
#include "cutscene/core/CutscenePlayer.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Instantiate.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Text.h"
#include "ui/ProbePanels.h"
#include "ui/story/BattleCaptionOverlay.h"
#include "ui/story/StoryDialoguePanel.h"

namespace game {
namespace {

constexpr int kFirstLine = 22000001;
constexpr int kWrensLine = 22000003;

class StoryTest : public PanelTest {
 protected:
  // Opens the dialogue at the given line and keeps the panel's object as root. The callback counts
  // instead of setting a flag, so a dialogue that ended twice would show.
  void OpenDialogue(int lineId) {
    GameRoot::OpenPanelWithCallback(lineId, ValuesOnly([this] { ++endings; }));
    Settle();
    root = UIPanelManager::Find<StoryDialoguePanel>()->GetGameObject();
  }

  Ref<GameObject> Part(std::string_view name) { return GameBehaviour::FindChildComponentByName(*root, name); }
  std::string TextOf(std::string_view name) { return Part(name)->GetComponent<TextLabel>()->GetText(); }

  Ref<GameObject> root;
  int endings = 0;
};

TEST_F(StoryTest, ADialogueAdvancesByClicksOnceEachLineIsTyped) {
  OpenDialogue(kFirstLine);
  // This click comes right after opening, while the first line is still being typed, so it must
  // not advance the dialogue: the narration is still there.
  Click(root);
  EXPECT_TRUE(Part("NarrationBox")->ActiveSelf());

  for (const std::string speaker : {"Bram", "Wren", "Isolde", "Bram"}) {
    // Three seconds outlast the typing, so the click that follows moves on to the next line.
    RunSeconds(3);
    Click(root);
    Settle();
    EXPECT_EQ(TextOf("SpeakerName"), speaker);
    EXPECT_EQ(Part("LeftPlate")->ActiveSelf(), speaker == "Bram");
    // One child means that the previous speaker's model has been removed and not merely covered by
    // the new one.
    EXPECT_EQ(Part("ModelParent")->GetTransform().ChildCount(), 1);
    EXPECT_TRUE(Part(speaker + "Speaker"));
  }
  RunSeconds(3);
  EXPECT_EQ(endings, 0);
  Click(root);
  Settle();
  EXPECT_EQ(endings, 1);
  EXPECT_FALSE(root);
}

TEST_F(StoryTest, SkippingEndsTheDialogueAtOnce) {
  OpenDialogue(kFirstLine);
  Click(Part("SkipButton"));
  // The callback must already have run within the click, before Settle; the panel's object is
  // checked after it.
  EXPECT_EQ(endings, 1);
  Settle();
  EXPECT_FALSE(root);
}

TEST_F(StoryTest, AutoModeWaitsForTheTextWhenTheVoicesEndFirst) {
  // Wren's 77 characters take 2.3 s to type.
  OpenDialogue(kWrensLine);
  Click(Part("AutoOnButton"));
  GameRoot::DispatchEvent(EventName::VoiceQueueFinishedEvent);
  // At 2.5 s the text has been complete for about 0.2 s and the line must still stand. After 5 s
  // in all the next speaker must have taken over.
  RunSeconds(2.5f);
  EXPECT_EQ(TextOf("SpeakerName"), "Wren");

  // A second notice in the wait must not start a second one, which would cut the next line short.
  GameRoot::DispatchEvent(EventName::VoiceQueueFinishedEvent);
  RunSeconds(2.5f);
  EXPECT_EQ(TextOf("SpeakerName"), "Isolde");
  EXPECT_TRUE(RunUntil([&] { return endings == 1; }));
}

TEST_F(StoryTest, BubblesFitTheirTextAndAHideInTheSameFrameWins) {
  root = Instantiate(LoadAsset<GameObject>("BattleCaptionOverlay"));
  root->AddComponent<BattleCaptionOverlay>();
  const auto command = [&](const char* key, int side = 0) {
    GameRoot::DispatchEvent(EventName::CaptionCommandEvent, {key, root, Vector3(), side});
  };
  const auto sizeOf = [&](const char* name) { return Part(name)->GetRectTransform().SizeDelta(); };
  RunFrames();
  EXPECT_FALSE(Part("SkipButton")->ActiveSelf());

  command("80280001");
  RunFrames();
  command("80220013", 1);
  RunFrames();
  // A short text gets a narrow bubble of one line, 28 + 82 = 110 high. A long text is held at a
  // width of 380 + 55 = 435 and wraps, so its height must exceed 50 + 82 = 132.
  EXPECT_LT(sizeOf("LeftBubble").x, 120);
  EXPECT_EQ(sizeOf("LeftBubble").y, 28 + 82);
  EXPECT_EQ(sizeOf("RightBubble").x, 380 + 55);
  EXPECT_GT(sizeOf("RightBubble").y, 50 + 82);
  EXPECT_FALSE(Part("LeftBubble")->ActiveSelf());

  command("80280001");
  // Both commands arrive before a frame runs. Two frames follow, so that a show put off to the
  // next frame would be noticed as well.
  command("hide");
  RunFrames(2);
  EXPECT_FALSE(Part("LeftBubble")->ActiveSelf());
}

TEST_F(StoryTest, TheSkeletonTrackPosesItsActorAndHandsItBack) {
  root = Instantiate(LoadAsset<GameObject>("FirstBeaconStory"));
  auto& player = *root->GetComponentInChildren<cutscene::CutscenePlayer>();
  auto& bram = *Part("ActorBram")->GetComponent<SkeletonAnimation>();
  const Vector3 start = bram.GetTransform().Position();

  // A copy of the skeleton serves as the reference, so working out the expected pose leaves the
  // actor untouched. It starts from the setup pose to clear what the current animation had set.
  Skeleton running = *bram.GetSkeleton();
  running.SetToSetupPose();
  running.Data().FindAnimation("run")->Apply(running, 0, 1.1f, true, nullptr, 1, MixBlend::Setup,
                                             MixDirection::In);
  player.Seek(1.1f);
  // The player was moved to 1.1 s by Seek; the frames that follow must neither advance the pose
  // nor let the actor's own animation overwrite it.
  RunFrames(5);
  for (int bone = 0; bone < Count(running.Bones()); ++bone) {
    EXPECT_NEAR(bram.GetSkeleton()->GetBone(bone).pose.rotation, running.GetBone(bone).pose.rotation, 0.01);
  }
  EXPECT_EQ(bram.SortingOrder(), 2);

  // Going to the end and back must undo what the track did to the actor: its animation, sorting
  // order, position and children.
  player.Skip();
  player.Rewind();
  EXPECT_EQ(bram.AnimationName(), "idle");
  EXPECT_EQ(bram.SortingOrder(), 0);
  EXPECT_EQ(bram.GetTransform().Position(), start);
  EXPECT_EQ(bram.GetTransform().ChildCount(), 1);
}

}  // namespace
}  // namespace game
