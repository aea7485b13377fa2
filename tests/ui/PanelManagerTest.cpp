/*
 * Drives the panel manager through opening, covering, closing and failing panels, and checks the
 * order of what happens. Calls such as Open and CloseAllPanels put commands in a queue, and Settle
 * lets the manager work them off. The probe panels write their hooks to a log under a letter, and
 * TakeHooks hands that log over and empties it, so a check sees only what came since the last one.
 * GetProbes().actions ties code to a hook, and an action is dropped once it has run.
 */
#include "ProbePanels.h"
#include "core/UiState.h"
#include "core/assets/AssetLoader.h"
#include "core/ui/UiUtil.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Raycasters.h"
#include "protocol/RequestKind.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Panels = PanelTest;

TEST_F(Panels, OpenCoverReuseAndCloseRunTheHooksInOrder) {
  // No hook runs inside the call itself. Setup1, the callback, comes after OnInitPanel and before
  // Initialise, so Initialise can rely on what Setup stored.
  UIPanelManager::Open(Calling(&ProbePanel::Setup, 1));
  EXPECT_THAT(TakeHooks(), IsEmpty());
  Settle();
  EXPECT_THAT(TakeHooks(), ElementsAre("A.OnInitPanel", "A.Setup1", "A.Initialise", "A.OnAssetsReady",
                                       "A.MarkReady", "A.OnShowBegin", "A.OnActivated", "A.OnShowEnd"));

  const Ref<SecondProbePanel> second = Open<SecondProbePanel>();
  // The lower panel is told it is covered only when the new one is ready, just before that one
  // begins to show.
  EXPECT_THAT(TakeHooks(), ElementsAre("B.OnInitPanel", "B.Initialise", "B.OnAssetsReady", "B.MarkReady",
                                       "A.OnCovered", "B.OnShowBegin", "B.OnActivated", "B.OnShowEnd"));

  // Opening a panel that is already open runs only the callback: it keeps its place below the
  // second one and gets no show hooks.
  UIPanelManager::Open(Calling(&ProbePanel::Setup, 2));
  Settle();
  EXPECT_THAT(TakeHooks(), ElementsAre("A.Setup2"));
  EXPECT_THAT(OpenKeys(), ElementsAre("ProbePanel", "SecondProbePanel"));

  const EventLog headerClosed(EventName::PanelClosedEvent);
  GameBehaviour::GetUiState().openedPanelCallback();
  Settle();
  EXPECT_THAT(TakeHooks(), ElementsAre("A.OnBecameTop", "B.OnCloseBegin", "B.OnCloseEnd", "B.OnDeactivated",
                                       "B.OnClosed"));
  EXPECT_FALSE(second);
  EXPECT_EQ(headerClosed.Count(), 1);
}

TEST_F(Panels, CloseAllGoesFromTheBottomAndSparesResidentsUnlessForced) {
  Open<ProbePanel>();
  Open<SecondProbePanel>();
  Open<ResidentProbePanel>();
  TakeHooks();
  UIPanelManager::CloseAllPanels();
  Settle();
  // Both panels go through closing and deactivation first; their OnClosed hooks follow together at
  // the end.
  EXPECT_THAT(TakeHooks(), ElementsAre("A.OnCloseBegin", "A.OnCloseEnd", "A.OnDeactivated", "B.OnCloseBegin",
                                       "B.OnCloseEnd", "B.OnDeactivated", "A.OnClosed", "B.OnClosed"));
  EXPECT_THAT(OpenKeys(), ElementsAre("ResidentProbePanel"));

  UIPanelManager::Open<ProbePanel>(InsteadOf::All(/*force=*/true));
  Settle();
  EXPECT_THAT(OpenKeys(), ElementsAre("ProbePanel"));
}

TEST_F(Panels, ACloseAllAskedTwiceInOneGoClosesEachPanelOnce) {
  const Ref<ProbePanel> first = Open<ProbePanel>();
  Open<SecondProbePanel>();
  TakeHooks();
  UIPanelManager::CloseAllPanels();
  // InsteadOf::All asks for the same plain closes again, and these are not queued twice. The last
  // call asks for forced closes, which are queued beside the plain ones. The resident panel is not
  // open yet at that point, so it outlives both.
  UIPanelManager::Open<ResidentProbePanel>(InsteadOf::All());
  UIPanelManager::CloseAllPanels(/*force=*/true);
  const auto closes = [&](PanelCommandKind kind) {
    return std::ranges::count_if(UIPanelManager::Instance()->QueuedCommands(), [&](const auto& command) {
      return command->kind == kind && command->target == first;
    });
  };
  EXPECT_EQ(closes(PanelCommandKind::Close), 1);
  EXPECT_EQ(closes(PanelCommandKind::ForceClose), 1) << "a forced close is more than the one waiting";

  Settle();
  EXPECT_FALSE(first);
  EXPECT_THAT(OpenKeys(), ElementsAre("ResidentProbePanel"));
}

TEST_F(Panels, WhatAHookAsksForWaitsItsTurn) {
  // Each action asks for something in the middle of other work, which is finished first: B loads
  // only after A.OnShowEnd, the closing starts only after B.OnShowEnd, and R, asked for as A
  // closes, waits until B has closed too.
  GetProbes().actions = {
      {"A.Initialise", [] { UIPanelManager::Open<SecondProbePanel>(); }},
      {"B.OnShowBegin", [] { UIPanelManager::CloseAllPanels(); }},
      {"A.OnCloseBegin", [] { UIPanelManager::Open<ResidentProbePanel>(); }},
  };
  UIPanelManager::Open<ProbePanel>();
  Settle();
  Settle();
  const auto isMilestone = [](const std::string& hook) {
    return hook.ends_with("OnInitPanel") || hook.ends_with("OnShowEnd") || hook.ends_with("OnCloseBegin");
  };
  EXPECT_THAT(Where(TakeHooks(), isMilestone),
              ElementsAre("A.OnInitPanel", "A.OnShowEnd", "B.OnInitPanel", "B.OnShowEnd", "A.OnCloseBegin",
                          "B.OnCloseBegin", "R.OnInitPanel", "R.OnShowEnd"));
  EXPECT_THAT(OpenKeys(), ElementsAre("ResidentProbePanel"));
}

TEST_F(Panels, ACoveringPanelHidesThoseBelowUntilItCloses) {
  ProbePanel& below = Open<ProbePanel>();
  CoveringProbePanel& cover = Open<CoveringProbePanel>();
  EXPECT_FALSE(below.GetGameObject().ActiveSelf());
  TakeHooks();

  cover.CloseSelf();
  Settle();
  EXPECT_TRUE(below.GetGameObject().ActiveSelf());
  // The panel below is activated before the cover starts to close, so it is already in place while
  // the cover goes.
  EXPECT_THAT(TakeHooks(), ElementsAre("A.OnActivated", "A.OnBecameTop", "C.OnCloseBegin", "C.OnCloseEnd",
                                       "C.OnDeactivated", "C.OnClosed"));
}

TEST_F(Panels, ATransitionTakesItsTimeAndTheStateAndFlagsFollowEachStep) {
  std::vector<std::string> seen;
  // The step is held as a view, so it must point at text that outlives the panel, as the literals
  // below do.
  const auto note = [&seen](std::string_view step) {
    return ValuesOnly([&seen, step](UIPanel& panel) {
      seen.push_back(fmt::format("{} {}{}{}", step, static_cast<int>(panel.GetState()),
                                 panel.IsOpenFlag() ? " open" : "",
                                 panel.IsTransitioning() ? " moving" : ""));
    });
  };
  UIPanelManager::Open<TimedProbePanel>(ValuesOnly([&](TimedProbePanel& panel) {
    panel.showBegan.Add(note("show"));
    panel.activated.Add(note("activated"));
    panel.showEnded.Add(note("shown"));
    panel.closeBegan.Add(note("close"));
    panel.closeEnded.Add(note("closed"));
    panel.deactivated.Add(note("deactivated"));
  }));
  // Loading takes time of its own, so the clock starts at the first step seen. After 0.4 seconds
  // the transition still runs; after 0.6 it is over.
  ASSERT_TRUE(RunUntil([&] { return !seen.empty(); }));
  const Ref<TimedProbePanel> panel = UIPanelManager::Find<TimedProbePanel>();
  RunSeconds(0.4f);
  EXPECT_EQ(panel->GetState(), PanelState::Showing) << "still coming";
  EXPECT_TRUE(panel->IsTransitioning());
  RunSeconds(0.2f);
  EXPECT_EQ(panel->GetState(), PanelState::Shown);
  EXPECT_THAT(seen, ElementsAre("show 3 open moving", "activated 3 open moving", "shown 4 open"));

  seen.clear();
  panel->CloseSelf();
  RunFrames(3);
  EXPECT_EQ(panel->GetState(), PanelState::Closing);
  // The open flag is off from the first closing step, while moving lasts until the close has
  // ended.
  EXPECT_THAT(seen, ElementsAre("close 5 moving"));
  RunSeconds(0.3f);
  EXPECT_THAT(seen, ElementsAre("close 5 moving", "closed 6", "deactivated 6"));
  RunFrames(3);
  EXPECT_FALSE(panel);
}

TEST_F(Panels, AMissingPrefabLeavesTheQueueAndTheInputWorking) {
  const EventLog started(EventName::PanelLoadStartedEvent), ended(EventName::PanelLoadedEvent);
  const ExpectedError error("NoSuchPanel");
  UIPanelManager::OpenPanel("NoSuchPanel", [] { ADD_FAILURE() << "It was opened"; });
  ProbePanel& panel = Open<ProbePanel>();
  // Starts and ends are equal in number although one load failed: the failed one is reported as
  // ended too.
  EXPECT_EQ(started.Count(), 4);
  EXPECT_EQ(ended.Count(), 4);

  panel.BindClick(panel.View().ProbeButton(), &ProbePanel::OnCloseClicked);
  Click(panel.View().ProbeButton()->GetGameObject());
  Settle();
  EXPECT_THAT(OpenKeys(), IsEmpty());
}

TEST_F(Panels, NeitherAFailingHookNorACloseOfNothingStopsTheQueue) {
  const ExpectedError error("the hook failed");
  for (const char* hook : {"A.OnInitPanel", "A.Setup1", "A.Initialise", "A.OnShowBegin", "A.OnCloseBegin"}) {
    // Five hooks throw, once each, and five errors are logged; the panel still opens, can be found
    // and closes.
    GetProbes().actions[hook] = [] { throw StateError("the hook failed"); };
  }
  // No panel is open yet, so this close has nothing to act on and must not hold up the open behind
  // it.
  UIPanelManager::Instance()->EnqueueCloseTop(/*force=*/false);
  UIPanelManager::Open(Calling(&ProbePanel::Setup, 1));
  Settle();
  const Ref<ProbePanel> panel = UIPanelManager::Find<ProbePanel>();
  UIPanelManager::Open<SecondProbePanel>(InsteadOf::Panel(panel));
  Settle();
  EXPECT_EQ(error.Count(), 5);
  EXPECT_FALSE(panel);
  EXPECT_THAT(OpenKeys(), ElementsAre("SecondProbePanel"));
}

TEST_F(Panels, InputIsBlockedWhileAPrefabLoadsAndOpensOfOneKeyShareTheLoad) {
  std::vector<Ref<UIPanel>> opened;
  for (int i = 0; i < 2; ++i) {
    // The second request comes while the first is still loading; both callbacks get the same
    // panel.
    UIPanelManager::LoadPanel(TypeOf<ProbePanel>(), "ProbePanel",
                              ValuesOnly([&](UIPanel& panel) { opened.emplace_back(panel); }));
  }
  EXPECT_EQ(Picking::HitAt({10, 10}).value().gameObject->Name(), "InputBlockerPanel(Clone)");
  Settle();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], opened[1]);
  EXPECT_FALSE(Picking::HitAt({10, 10}));
}

TEST_F(Panels, AScreenIsBuiltAfterItsPreloadsAndShownWithItsBackdrop) {
  const ExpectedError error("NoSuchAsset");
  // The empty name and the missing asset are passed over; neither keeps the panel from opening.
  GetProbes().preloads = {"Bram_1_1", "", "NoSuchAsset"};
  GetProbes().backdrop = "BackdropPeaks";
  GetProbes().actions["A.Initialise"] = [] {
    EXPECT_TRUE(GameRoot::Instance().GetAssetLoader()->IsCached("Bram_1_1"));
  };
  GetProbes().actions["A.MarkReady"] = [] {
    // While it is being built the panel is parked 5000 units up; its corner at (1334, 750) below
    // shows that it has been moved back.
    EXPECT_EQ(FindObjectOfType<ProbePanel>()->GetTransform().LocalPosition().y, 5000);
  };
  const ProbePanel& panel = Open<ProbePanel>();
  // Used actions are removed, so an empty map proves that both checks above ran.
  EXPECT_THAT(GetProbes().actions, IsEmpty());
  EXPECT_NEAR(RectTransformUtility::ScreenRect(panel.GetRectTransform()).Max().x, 1334, 0.1);
  EXPECT_NEAR(RectTransformUtility::ScreenRect(panel.GetRectTransform()).Max().y, 750, 0.1);
  EXPECT_EQ(UIPanelManager::GetBackdropImage().GetSprite()->Name(), "BackdropPeaks");

  GetProbes().backdrop = UIPanelManager::kNoBackdropSprite;
  Open<SecondProbePanel>();
  EXPECT_FALSE(UIPanelManager::GetBackdropImage().Enabled());
}

TEST_F(Panels, TheLastBackdropObjectLoadedIsTheOneShown) {
  for (const char* name : {"Bram_1_1", "Wren_1_1"}) {
    UIPanelManager::LoadBackdropObject(name);
    Settle();
  }
  EXPECT_FALSE(GameObject::Find("Wren_1_1"));
  UIPanelManager::ShowBackdropObject(true);
  EXPECT_TRUE(GameObject::Find("Wren_1_1") && !GameObject::Find("Bram_1_1"));
  // Hiding gives the object up, so showing again brings nothing back.
  UIPanelManager::ShowBackdropObject(false);
  UIPanelManager::ShowBackdropObject(true);
  RunFrames();
  EXPECT_FALSE(GameObject::Find("Wren_1_1"));
}

TEST_F(Panels, AScreenGoesBackToTheOneThatSentThere) {
  ProbePanel& first = Open<ProbePanel>();
  EXPECT_EQ(first.GetPanelArgument(), PanelKey::Hub);
  first.panelIntArgument = 3;
  // The name is the panel being sent to. Its ReturnToArgumentPanel then closes it and reopens this
  // one with the remembered page, 3, even though the first instance has been closed in between.
  first.SetPanelArgument("SecondProbePanel", /*rememberPage=*/true);
  first.CloseSelf();
  Open<SecondProbePanel>().ReturnToArgumentPanel();
  Settle();
  EXPECT_THAT(OpenKeys(), ElementsAre("ProbePanel"));
  EXPECT_EQ(UIPanelManager::Find<ProbePanel>()->GetPanelIntArgument(), 3);
}

TEST_F(Panels, TheShopOpensOnItsAnswerAndIsThenHandedOutAsItIs) {
  ProbePanel& shop = Open<ProbePanel>();
  UIPanelManager& manager = *UIPanelManager::Instance();
  // With the manager off, the queue is not worked off and its commands can be inspected.
  manager.SetEnabled(false);
  UIPanelManager::OpenPanel(PanelKey::Shop);
  EXPECT_EQ(manager.QueuedCommands().at(0)->key, PanelKey::Shop);
  EXPECT_FALSE(UIPanelManager::ResumeInterceptedRequest(RequestKind::GetShops));

  // Under this name the open panel is found as the shop. The callback then runs on it at once,
  // with no Settle, and the queue stays at its one command.
  shop.SetName(PanelKey::Shop);
  UIPanelManager::OpenPanel(PanelKey::Shop);
  UIPanelManager::OpenPanel(PanelKey::Shop,
                            [](UIPanel& panel) { dynamic_cast<ProbePanel&>(panel).Setup(7); });
  EXPECT_THAT(TakeHooks(), Contains("A.Setup7"));
  EXPECT_EQ(manager.QueuedCommands().size(), 1u);
}

TEST_F(Panels, AThousandPanelsClosedInMidWorkLeaveNothingBehind) {
  const auto openAndCloseBusy = [this] {
    UIPanelManager::Open<ProbePanel>([](ProbePanel& panel) {
      // Bound to the panel: the tween, the delay and the event may still come round, but none may
      // call it once the panel is closed.
      const Callback<> late(panel, [] { ADD_FAILURE() << "A closed panel was called"; });
      Tweens::LocalMoveX(panel.GetTransform(), 10, 1).OnComplete(late);
      panel.StartTrackedCoroutine(GameBehaviour::MakeDelayRoutine(late, 1), /*runOnHost=*/true);
      panel.AddEventListener(EventName::ProfileChanged, {panel, [late] { late(); }});
      panel.closeEnded += [](UIPanel& closing) {
        GameBehaviour::LoadAsset("Imp_1_1", closing.GetTransform(), {closing, [] {}});
      };
      panel.CloseSelf();
    });
    Settle();
  };
  const auto countObjects = [this] {
    // Three seconds outlast the one-second tween and delay, and the event reaches any listener
    // left behind, before the objects are counted.
    RunSeconds(3);
    GameRoot::DispatchEvent(EventName::ProfileChanged);
    return world->LiveObjectCount();
  };

  // One round goes before the first count, so that anything made once and then kept is in both
  // counts.
  openAndCloseBusy();
  const auto before = countObjects();
  for (int i = 0; i < 1000; ++i) openAndCloseBusy();
  EXPECT_EQ(countObjects(), before);
}

}  // namespace
}  // namespace game
