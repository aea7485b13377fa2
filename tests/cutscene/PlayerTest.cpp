/*
 * Moves a CutscenePlayer through time by seeking, playing, skipping, looping and jumping between
 * sections, and checks the time, the actors and the clip edges that result. The tests build a
 * scene with Make or MakeWithClips, and probe clips write a trace of what they went through. In a
 * trace "a>" is entering a over its start, "a|" leaving over its end, "a<" coming back in over the
 * end and "a." going back out over the start. TakeTrace empties the trace, so edges left untaken
 * turn up in the next comparison.
 */
#include "cutscene/CutsceneTest.h"
#include "cutscene/tracks/Groups.h"
#include "cutscene/tracks/SimpleTracks.h"
#include "engine/render/Texture.h"

namespace cutscene {
namespace {

using testing::ElementsAre;
using PlayerTest = CutsceneTest;

// Written out of order. "b" begins where "a" ends, and "c" outlasts the cutscene.
constexpr char kProbes[] = R"(
  "ProbeClip#b": { "label": "b", "startTime": 3, "length": 2 },
  "ProbeClip#a": { "label": "a", "startTime": 1, "length": 2 },
  "ProbeClip#c": { "label": "c", "startTime": 8, "length": 5 })";

TEST_F(PlayerTest, EachSeekCrossesEachEdgeOnce) {
  CutscenePlayer& player = MakeWithClips(kProbes);
  // Each row starts from the time the row before it reached. At 3 clip a closes before b opens,
  // and going back to 2.9 undoes the two in reverse order. Clip c would last until 13, so the end
  // at 10 closes it. 99 and -1 are held to 10 and 0.
  const std::pair<float, const char*> moves[] = {
      {0.5f, ""},          {1, "a>"},    {2, ""},  {3, "a|b>"}, {2.9f, "b.a<"},    {7, "a|b>b|"},
      {7.5f, ""},          {10, "c>c|"}, {99, ""}, {9, "c<"},   {0, "c.b<b.a<a."}, {10, "a>a|b>b|c>c|"},
      {-1, "c<c.b<b.a<a."}};
  for (const auto& [time, trace] : moves) {
    player.Seek(time);
    EXPECT_EQ(ProbeClip::TakeTrace(), trace) << "at " << time;
  }
}

TEST_F(PlayerTest, PlayingAndSkippingGiveTheSameEdgesAndFinishOnce) {
  for (const bool skips : {false, true}) {
    CutscenePlayer& player = MakeWithClips(kProbes);
    // Must be 1 whether the clock or Skip reaches the end, and the later Stop must not add to it.
    // Without the skip, 2 and 9 seconds outrun the length of 10.
    int finished = 0;
    player.PlayAll({player, [&] { ++finished; }});
    RunSeconds(2);
    EXPECT_NEAR(player.GetRemainingTime(), 8, 0.05);
    if (skips) player.Skip();
    RunSeconds(9);
    player.Stop();
    EXPECT_EQ(ProbeClip::TakeTrace(), "a>a|b>b|c>c|");
    EXPECT_EQ(player.CurrentTime(), 10);
    EXPECT_EQ(finished, 1);
  }
}

TEST_F(PlayerTest, StopModesEndWhereTheySay) {
  const std::tuple<CutsceneStopMode, float, const char*> cases[] = {
      {CutsceneStopMode::Complete, 10, "a|b>b|c>c|"},
      {CutsceneStopMode::Rewind, 0, "a."},
      {CutsceneStopMode::Hold, 2, ""},
      {CutsceneStopMode::CompleteAndReset, 0, "a|b>b|c>c|"}};
  for (const auto& [mode, time, trace] : cases) {
    CutscenePlayer& player = MakeWithClips(kProbes);
    player.PlayDefault();
    player.Seek(2);
    // Drops the "a>" from seeking to 2, leaving only the edges of the stop itself.
    // CompleteAndReset returns to 0 without the backward edges that a rewind leaves.
    ProbeClip::TakeTrace();
    player.StopWithMode(mode);
    EXPECT_EQ(player.CurrentTime(), time);
    EXPECT_EQ(ProbeClip::TakeTrace(), trace);
  }
}

TEST_F(PlayerTest, LoopsPingPongsAndPlaysBackward) {
  CutscenePlayer& player = MakeWithClips(kProbes);
  player.Play(0, 2, CutsceneWrapMode::Loop);
  // One pass from 0 to 2, then 1.5 seconds of the next. Jumping back undoes a, which gives "a."
  // and a second "a>". Clip a is still open at 2, where the loop is let out.
  RunSeconds(3.5f);
  EXPECT_EQ(ProbeClip::TakeTrace(), "a>a.a>");
  player.StopLooping();
  RunSeconds(1);
  EXPECT_FALSE(player.IsActive());

  player.Play(2, 4, CutsceneWrapMode::PingPong);
  // Two seconds lead up to 4 and the other 1.5 back down to 2.5, so the border at 3 is crossed in
  // both directions.
  RunSeconds(3.5f);
  EXPECT_EQ(ProbeClip::TakeTrace(), "a|b>b.a<");
  EXPECT_EQ(player.playDirection, PlayDirection::Backward);
  player.Stop();

  player.PlayReverse(0, 2);
  RunSeconds(2.1f);
  EXPECT_EQ(ProbeClip::TakeTrace(), "a.");
  EXPECT_EQ(player.CurrentTime(), 0);

  const ExpectedError refusal("cannot play forward");
  player.Play(5, 3, CutsceneWrapMode::Once);
  EXPECT_FALSE(player.IsActive());
}

TEST_F(PlayerTest, ACallbackThatReplaysKeepsItsNewCallback) {
  CutscenePlayer& player = Make({});
  bool finishedAgain = false;
  // The first Skip runs the outer callback, which starts a new run with the inner one. If the
  // player cleared its callback after calling it, the inner one would be lost and the second Skip
  // would report nothing.
  player.PlayAll({player, [&] { player.PlayAll({player, [&] { finishedAgain = true; }}); }});
  player.Skip();
  EXPECT_FALSE(finishedAgain);
  player.Skip();
  EXPECT_TRUE(finishedAgain);
}

TEST_F(PlayerTest, DestroyingANamesakeLeavesTheOtherFindable) {
  CutscenePlayer& older = Make({});
  CutscenePlayer& newer = Make({});
  // Both players have the same name, so removing the older from the lookup must not remove the
  // newer.
  DestroyImmediate(older.GetGameObject());
  EXPECT_EQ(CutscenePlayer::PlayByName("Scene(Clone)"), &newer);
  EXPECT_TRUE(newer.IsActive());

  DestroyImmediate(newer.GetGameObject());
  const ExpectedError missing("no cutscene named");
  EXPECT_FALSE(CutscenePlayer::FindByName("Scene(Clone)"));
}

TEST_F(PlayerTest, APauseClipHoldsExactlyAtItsStartEvenInTheFirstFrame) {
  for (const float start : {0.005f, 2.505f}) {
    CutscenePlayer& player = MakeWithClips(fmt::format(
        R"("ProbeClip": {{ "label": "a", "length": 9 }}, "PauseClip": {{ "startTime": {} }})", start));
    player.PlayDefault();
    RunSeconds(3);
    EXPECT_TRUE(player.IsPaused());
    // Compared without tolerance: the hold is at the clip's start itself, not at the time of the
    // frame that ran past it.
    EXPECT_EQ(player.CurrentTime(), start);
    player.Resume();
    RunSeconds(11);
    EXPECT_EQ(ProbeClip::TakeTrace(), "a>a|");
  }
}

TEST_F(PlayerTest, AFailingClipDoesNotStopTheOthers) {
  CutscenePlayer& player =
      MakeWithClips(R"("ProbeClip": { "fails": true }, "ProbeClip#2": { "label": "a" })");
  const ExpectedError failure("The probe fails");
  player.Seek(0.5f);
  EXPECT_EQ(ProbeClip::TakeTrace(), "a>");
}

TEST_F(PlayerTest, AnInactiveTrackAndAGroupWithoutAnActorTakeNoPart) {
  CutscenePlayer& muted = MakeWithClips(kProbes);
  // The path is matched without regard to case. The trace is read once for both players, so either
  // of them taking part would show.
  muted.FindDirectableByPath<ActorTrackA>("hero/ACTOR TRACK A")->SetActive(false);
  muted.Skip();
  CutscenePlayer& uncast = MakeWithClips(kProbes);
  uncast.SetActorOfGroup("Hero", nullptr);
  uncast.Skip();
  EXPECT_EQ(ProbeClip::TakeTrace(), "");
  EXPECT_FALSE(muted.FindDirectableByPath("Hero/"));
  EXPECT_THROW(muted.FindDirectableByPath<DirectorGroup>("Hero"), CastError);
}

TEST_F(PlayerTest, RewindingPutsTheActorBackWhoeverMovedIt) {
  CutscenePlayer& player =
      Make({.heroGroup = R"("initialPlacementMode": "UseInitialPose", "initialLocalPosition": [1, 2, 0],)"});
  const Ref<Transform> hat = hero->Find("Hat");
  player.GetTransform().SetPosition({10, 0, 0});
  player.Seek(5);
  EXPECT_THAT(hero->Position(), IsNear(11, 2, 0));
  // Here the test and not a clip moves the hat, and the rewind must still restore its parent and
  // local place. It ends at x 10 because the player's own move is kept.
  hat->SetParent(nullptr);
  player.Rewind();
  EXPECT_THAT(hat->Position(), IsNear(10, 0, 0));
  EXPECT_EQ(hat->Parent(), hero);
}

TEST_F(PlayerTest, AnInstancedActorLivesOnlyInsideTheTimeline) {
  CutscenePlayer& player = Make({.hero = R"("ActorTrackA": {}, "MoveToClip": { "position": [3, 0, 0] })",
                                 .heroGroup = R"("referenceMode": "UseInstance",)"});
  player.Seek(5);
  const Ref<GameObject> copy = player.GetAffectedActors().at(0);
  EXPECT_THAT(copy->GetTransform().Position(), IsNear(3, 0, 0));
  EXPECT_THAT(hero->Position(), IsNear(0, 0, 0));
  // Reaching the end destroys the copy, which empties the Ref. Rewinding goes back through the
  // timeline and must not leave a copy behind either.
  player.Skip();
  EXPECT_FALSE(copy);
  player.Rewind();
  EXPECT_FALSE(player.GetTransform().Find("Hero(Clone)"));
}

TEST_F(PlayerTest, OtherRootsAreHiddenUntilTheTimelineIsLeft) {
  CutscenePlayer& player = Make({});
  GameObject& bystander = GameObject::Create("Bystander");
  bystander.SetLayer(3);
  player.deactivateOtherRootObjects = true;
  player.activeLayers = LayerMask::Of(0);
  player.PlayFrom(1);
  EXPECT_FALSE(bystander.ActiveSelf());
  // The end itself already counts as having left the timeline.
  player.Seek(10);
  EXPECT_TRUE(bystander.ActiveSelf());
}

constexpr char kSections[] =
    R"({ "name": "Out", "time": 5 }, { "name": "Vamp", "time": 2, "exitMode": "Loop", "loopCount": 2 })";

TEST_F(PlayerTest, ASectionLoopsItsCountAndUndoesItsClipsEachTime) {
  CutscenePlayer& player = Make({.hero = R"("ActorTrackA": {}, "ProbeClip": { "label": "a", "startTime": 3 },
                                            "MoveLocalByClip": { "startTime": 4, "length": 2, "offset": [1, 0, 0] })",
                                 .sections = kSections});
  std::vector<std::string> reached;
  player.SectionReached += {player, [&](Shared<Section> section) { reached.push_back(section->name); }};
  player.PlayDefault();
  // A loop count of 2 means two extra passes of the 3 seconds from 2 to 5, so the whole run takes
  // 10 + 6 = 16 seconds. The move lasts from 4 to 6 and is cut at 5 in the first two passes; were
  // it not undone, the hero would end beyond 1. Looping back does not report Vamp again.
  RunSeconds(17);
  EXPECT_FALSE(player.IsActive());
  EXPECT_THAT(reached, ElementsAre("Vamp", "Out"));
  EXPECT_EQ(ProbeClip::TakeTrace(), "a>a|a<a.a>a|a<a.a>a|");
  EXPECT_THAT(hero->Position(), IsNear(1, 0, 0));
}

TEST_F(PlayerTest, SectionsAreFoundPlayedAndJumpedBetween) {
  CutscenePlayer& player = Make({.sections = kSections});
  EXPECT_THAT(player.GetSectionNames(), ElementsAre("Vamp", "Out"));
  EXPECT_EQ(player.GetSectionLength("vamp"), 3);
  // Intro is not in the list, yet it names the stretch before the first section, here 0 to 2. An
  // unknown name gives -1.
  EXPECT_EQ(player.GetSectionLength("Intro"), 2);
  EXPECT_EQ(player.GetSectionLength("Coda"), -1);
  for (const float time : {2.f, 5.f, 10.f}) {
    player.JumpToAdjacentSection();
    EXPECT_EQ(player.CurrentTime(), time);
  }

  EXPECT_TRUE(player.PlaySection("Vamp"));
  // Playing a single section ignores its loop: with it, the time after 4 seconds would be 3, not
  // 5.
  RunSeconds(4);
  EXPECT_EQ(player.CurrentTime(), 5);
  const ExpectedError missing("no such section");
  EXPECT_FALSE(player.PlayFromSection("Coda"));
}

TEST_F(PlayerTest, CapturesAPictureForEachStep) {
  CutscenePlayer& player = Make({});
  player.SetLength(1);
  std::vector<Ref<Texture2D>> frames;
  player.CaptureFrames(8, 4, 4, {player, [&](const std::vector<Ref<Texture2D>>& taken) { frames = taken; }});
  RunFrames(6);
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0]->Size(), Vector2(8, 4));
}

}  // namespace
}  // namespace cutscene
