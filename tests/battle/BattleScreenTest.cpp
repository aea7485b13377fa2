/*
 * Puts the battle interface through a running battle and reads back what the player would see. The
 * fixture arranges two heroes and two foes but leaves entering the battle to each test, so rows,
 * terrain and waves can still be changed first. A test then changes the model, sends an event or
 * clicks a node, lets game time pass, and looks at nodes by name in the open panels. Event logs
 * count from the moment they are made, so their place before or after entering decides which
 * events they see.
 */
#include "battle/BattleStats.h"
#include "battle/skills/BattleSkill.h"
#include "battle/skills/StatusEffect.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/UnitTemplate.h"
#include "data/rows/Rows.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/PlayerDataCache.h"
#include "services/GameSpeedControl.h"
#include "support/BattleTest.h"
#include "ui/screens/battle/BattleHud.h"
#include "ui/screens/battle/BattleInfoPanel.h"
#include "ui/screens/battle/BattleTransitionPanel.h"
#include "ui/screens/battle/FieldObjectInfoPanel.h"
#include "ui/screens/battle/SkillBannerFeed.h"
#include "ui/screens/battle/StageConditionsPanel.h"
#include "ui/screens/battle/StageIntroPanel.h"
#include "ui/screens/battle/UnitDetailPanel.h"
#include "ui/screens/battle/UnitOptionPanel.h"

using namespace game;
using namespace sample;

namespace {

constexpr int kBurning = 35000001;
constexpr int kBraced = 35000007;

class BattleScreenTest : public BattleTest {
 protected:
  // Stops short of Enter on purpose: a change to the wave, such as its intro mode or terrain, has
  // to be in place before the battle is built from it.
  void SetUp() override {
    BattleTest::SetUp();
    wave = &Arrange({{kBram, {1, 1}}, {kWren, {0, 3}}}, {{kImp, {2, 1}}, {kArcher, {7, 0}}});
  }

  static BattleHud& Hud() { return *GameplayModel::Hud(); }
  static BattleTransitionPanel& Screen() { return *UIPanelManager::Find<BattleTransitionPanel>(); }

  /// In the panel that was opened last and has one.
  static GameObject& Node(std::string_view name) {
    // The loop has no early exit, so a node in a later panel replaces one found earlier. The
    // dereference at the end presumes at least one hit: a name must exist in some open panel, even
    // when the test expects it to be hidden.
    Ref<GameObject> found;
    for (const Ref<UIPanel>& panel : UIPanelManager::GetOpenPanels()) {
      if (const auto node = panel->FindChildByName(name)) found = node;
    }
    return *found;
  }
  // Looks at the whole chain of parents, so a node that is itself switched on still counts as
  // hidden under a hidden section.
  static bool IsShown(std::string_view name) { return Node(name).ActiveInHierarchy(); }
  static std::string TextOf(std::string_view name) { return Node(name).GetComponent<TextLabel>()->GetText(); }
  static float FillOf(std::string_view name) { return Node(name).GetComponent<Image>()->FillAmount(); }
  static void Click(std::string_view name) { Node(name).GetComponent<ClickListener>()->Click(); }
  // Counts by each child's own switch, unlike IsShown, so the result does not depend on whether
  // the parent is visible. Pooled or template children that are switched off are left out.
  static int ShownChildren(const GameObject& parent) {
    const auto isShown = [](const auto& child) { return child->GetGameObject().ActiveSelf(); };
    return Count(Where(parent.GetTransform().Children(), isShown));
  }

  // Goes through the same event that the HUD listens to, so the card is filled by its normal
  // route. The unit is returned for the test to change while its card is up.
  static UnitModel& Focus(int characterId) {
    GameRoot::DispatchEvent(EventName::UnitFocusedEvent, {Ref(Unit(characterId))});
    return Unit(characterId);
  }
  // The unit's own first skill stands in as the source of the status, since these tests look at
  // icons and numbers and not at who caused them. The refresh comes after the change, so that the
  // display is up to date when it is read.
  static void Give(UnitModel& unit, int statusId, int stacks) {
    unit.AddState(statusId, stacks, *unit.GetBaseActionSkills().front());
    unit.RefreshStatusView();
  }

  // Waits for a panel that something else has opened, then lets a further tenth of a second pass
  // so that its first frames have run before anything is read or clicked. The returned reference
  // lasts only as long as the panel stays open.
  template <class Panel>
  Panel& Opened() {
    EXPECT_TRUE(RunUntil([] { return bool(UIPanelManager::Find<Panel>()); }));
    RunSeconds(0.1f);
    return *UIPanelManager::Find<Panel>();
  }

  // Set by SetUp to the row of the arranged wave. Tests write through it before they call Enter.
  WaveRow* wave = nullptr;
};

TEST_F(BattleScreenTest, TheWaveIsCountedAndABranchWaveIsNamed) {
  // A second wave makes the total 2, which is the number after the slash in the goal text.
  AddWave({{kImp, {5, 1}}});
  Enter();
  EXPECT_EQ(TextOf("HudTurnText"), "1/30");
  // The counter's size gives the wave and its sign is ignored: 1 reads "1/2" and -2 reads "2/2". A
  // fraction such as 1.5 stands for a branch wave, which shows its name in place of a count.
  for (const auto& [progress, text] : {std::pair{1.f, "1/2"}, {-2.f, "2/2"}, {1.5f, "Ambush"}}) {
    GameBehaviour::GetUiState().roundCounter = progress;
    Hud().ShowStageGoal();
    EXPECT_EQ(TextOf("HudGoalText"), text);
  }
}

TEST_F(BattleScreenTest, ACardOutlastsItsUnitUntilTheTrailHasRun) {
  Enter();
  UnitModel& imp = Focus(kImp);
  // With relative set to false the 0 is the new value and not a change, so the imp falls at once.
  // Fill and text jump to zero immediately, and only the trail behind them takes time.
  imp.ChangeHitPoints(0, nullptr, /*relative=*/false);
  EXPECT_EQ(FillOf("HudTargetHpFill"), 0);
  EXPECT_TRUE(TextOf("HudTargetHpText").starts_with("0/"));
  // 1.1 seconds is short of the 1.25 that the trail needs, so the card must still be there. The
  // next 0.3 bring the total to 1.4, which is past it.
  RunSeconds(1.1f);  // A whole bar takes 1.25 seconds.
  EXPECT_TRUE(IsShown("HudTargetPanel"));
  RunSeconds(0.3f);
  EXPECT_FALSE(IsShown("HudTargetPanel"));

  // It also goes when the unit comes onto it already fallen.
  Focus(kArcher);
  Focus(kImp);
  EXPECT_TRUE(IsShown("HudTargetPanel"));
  // The imp is already at zero here, yet its card is given the time of a full trail again: 1.3
  // seconds is just beyond 1.25.
  RunSeconds(1.3f);
  EXPECT_FALSE(IsShown("HudTargetPanel"));
}

TEST_F(BattleScreenTest, AShieldFillsItsBarAtMostAndGoesWhenSpent) {
  Enter();
  UnitModel& bram = Focus(kBram);
  // Twice the attribute is far more than one bar can show, so a fill of exactly 1 proves the cap.
  bram.ChangeShield(2 * bram.GetRoundedAttribute3(), nullptr, 0);
  RunSeconds(0.6f);
  EXPECT_TRUE(IsShown("HudUnitShieldGroup"));
  EXPECT_EQ(FillOf("HudUnitShieldFill"), 1);
  // Takes away exactly what is left, which brings the shield to zero. The whole group has to go
  // then, not just the fill.
  bram.ChangeShield(-bram.GetShield(), nullptr, 0);
  RunSeconds(0.6f);
  EXPECT_FALSE(IsShown("HudUnitShieldGroup"));
}

TEST_F(BattleScreenTest, StatusIconsAreReusedForTheNextUnit) {
  Enter();
  UnitModel& imp = Focus(kImp);
  Give(imp, kBurning, 2);
  Give(imp, kBraced, 1);
  Give(Unit(kArcher), kBraced, 3);
  // The row itself outlives a change of focus, so one reference serves for both units.
  const GameObject& row = Node("HudTargetStatusRow");
  EXPECT_EQ(ShownChildren(row), 2);
  Focus(kArcher);
  EXPECT_EQ(ShownChildren(row), 1);
  // The imp needed two icons and the archer needs one. The second icon is switched off and kept,
  // so the child count stays at 2 while the shown count drops to 1.
  EXPECT_EQ(row.GetTransform().ChildCount(), 2);
  // The reused icon must carry the archer's 3 stacks and not the 2 that it showed for the imp.
  EXPECT_EQ(TextOf("Stacks"), "3");
}

TEST_F(BattleScreenTest, TheSkillChargesThenIsAimedAndNeedsATarget) {
  Enter();
  UnitModel& bram = Unit(kBram);
  // With a cost of 10 and 4 energy in hand, 6 are missing. The text shows that remainder and the
  // fill shows its share of the cost, 6 / 10 = 0.6, so the cover shrinks as the skill charges.
  bram.currentAction->energyCost = 10;
  bram.SetEnergy(4);
  Focus(kBram);
  EXPECT_EQ(TextOf("HudSpecialChargeText"), "6");
  EXPECT_FLOAT_EQ(FillOf("HudSpecialChargeFill"), 0.6f);
  EXPECT_FALSE(IsShown("HudSpecialUse"));

  bram.SetEnergy(10);
  // The energy was set directly on the unit, so the HUD is told to read it again before the button
  // is looked for.
  Hud().RefreshFull();
  ASSERT_TRUE(IsShown("HudSpecialUse"));
  // Using the skill does not fire it yet. It starts aiming, and the confirm button takes the place
  // of End turn until the aim is settled.
  Click("HudSpecialUse");
  EXPECT_TRUE(IsShown("HudConfirmButton"));
  EXPECT_FALSE(IsShown("HudEndTurnButton"));
  // The imp stands to Bram's right, so turning him round leaves the skill without a target.
  // Confirming is then refused, and the untouched 10 energy shows that nothing was spent.
  Click("HudFacingButton");
  EXPECT_TRUE(IsShown("HudConfirmDisabled"));
  Click("HudConfirmButton");
  EXPECT_EQ(bram.GetEnergy(), 10);

  // A second press turns him back towards the imp. This time the confirmation goes through and the
  // cost of 10 empties the energy.
  Click("HudFacingButton");
  Click("HudConfirmButton");
  // Energy is read after control has returned to the player, when the action has run its course
  // and the aiming flag and hint should be cleared as well.
  AwaitPlayerPhase();
  EXPECT_EQ(bram.GetEnergy(), 0);
  EXPECT_FALSE(Model().auxFlag1);
  EXPECT_FALSE(IsShown("HudConfirmHint"));
}

TEST_F(BattleScreenTest, AutomaticPlayIsRememberedAndEachHeroHasASwitch) {
  Enter();
  // The value goes from 1 to 3 when automatic play is switched on, and the saved switch follows
  // it. End turn is hidden because the player no longer ends the turn by hand.
  EXPECT_EQ(Model().auxValue1, 1);
  Click("HudAutoButton");
  EXPECT_EQ(Model().auxValue1, 3);
  EXPECT_TRUE(GameSpeedControl::GetSwitch());
  EXPECT_FALSE(IsShown("HudEndTurnButton"));
  EXPECT_TRUE(IsShown("AutoOn1"));
  EXPECT_FALSE(IsShown("AutoToggle2"));

  // This toggle belongs to Bram: pressing it sets his mark and leaves Wren's alone. A set mark
  // therefore means that the hero is taken out of automatic play.
  Click("AutoToggle1");
  EXPECT_TRUE(IsShown("AutoOff1"));
  EXPECT_FALSE(PlayerDataCache::IsMarkSet(kWren));
  EXPECT_TRUE(PlayerDataCache::IsMarkSet(kBram));

  // With autoFixed on, switching automatic play off changes the value for this battle to 4 but
  // must not overwrite the saved switch, which stays true.
  Hud().autoFixed = true;
  Hud().SetAutoControl(false);
  EXPECT_EQ(Model().auxValue1, 4);
  EXPECT_TRUE(GameSpeedControl::GetSwitch());
}

TEST_F(BattleScreenTest, ThePhaseBeginsThoughTheHudIsHiddenDuringItsBanner) {
  Enter();
  // Made after Enter, so the phase change that opened the battle is not counted and the first
  // entry is the one caused by the click.
  const EventLog banners(EventName::TurnPhaseChangedEvent);
  Click("HudEndTurnButton");
  ASSERT_TRUE(RunUntil([&] { return banners.Count() > 0; }, 60));
  // Hides the HUD while the banner is still up. The turn must not depend on the HUD being visible
  // to move on, and reaching turn 2 shows that it went through both phases.
  GameRoot::DispatchEvent(EventName::BattleHudVisibleEvent, {false});
  AwaitPlayerPhase();
  EXPECT_EQ(Model().GetTurn(), 2);
}

TEST_F(BattleScreenTest, TheMarkInTheEndTurnButtonsPlaceNamesTheTurnThatTheBannerNames) {
  // What a player reads in the place of the End turn button, while it cannot be pressed.
  const auto mark = [] {
    // An empty string means that the mark is hidden. Otherwise the texts of all labels beneath it
    // are joined, so a stray second label would spoil the comparison.
    std::string shown;
    if (!IsShown("HudEnemyPhaseMark")) return shown;
    for (const Ref<TextLabel>& label : Node("HudEnemyPhaseMark").GetComponentsInChildren<TextLabel>())
      shown += label->GetText();
    return shown;
  };
  Enter();
  const EventLog banners(EventName::TurnPhaseChangedEvent);
  Click("HudEndTurnButton");
  // Read straight after the click with no frame in between: the mark has to change at once, before
  // the first banner is announced.
  EXPECT_EQ(mark(), "Heroes act...");  // Bram strikes the imp beside him.

  ASSERT_TRUE(RunUntil([&] { return banners.Count() == 1; }));
  EXPECT_EQ(mark(), "Enemy turn");
  // The second phase change since the click is the player's. The side is asserted too, so that the
  // loop below is sure to watch the right banner.
  ASSERT_TRUE(RunUntil([&] { return banners.Count() == 2; }));
  ASSERT_EQ(banners.Last().Get<int>(0), Side::Player);
  // From the first frame of the "Your turn" banner until the button is lit again.
  int framesOfOpening = 0;
  // The mark is checked before each frame is run, so the very first frame of the opening is
  // covered. The limit of 600 frames ends the loop if the button never comes back.
  for (; !IsShown("HudEndTurnButton") && framesOfOpening < 600; ++framesOfOpening) {
    ASSERT_EQ(mark(), "Your turn") << "after " << framesOfOpening << " frames of the turn's opening";
    RunFrames(1);
  }
  // Guards against an empty check: had the button been lit at once, the loop would have compared
  // nothing.
  EXPECT_GT(framesOfOpening, 60);  // The banner alone reads for over a second.
  EXPECT_EQ(mark(), "");
}

TEST_F(BattleScreenTest, BannersOfOneRowQueueAndOtherRowsDoNotWait) {
  Enter();
  SkillBannerFeed& feed = *Screen().skillFeed;
  // Four skills are used but three banners appear, because Bram's second has to wait for his first
  // while Wren's and the imp's come up beside it.
  for (const int user : {kBram, kBram, kWren, kImp})
    feed.OnSkillUsed(*Unit(user).GetBaseActionSkills().front());
  EXPECT_EQ(ShownChildren(feed.GetGameObject()), 3);
  // At 1.8 seconds the first three have run out, and the banner that waited has been up since
  // about 1.6. At 3.4 it is past its end at 3.2 as well.
  RunSeconds(1.8f);  // Each lasts 1.6 seconds.
  EXPECT_EQ(ShownChildren(feed.GetGameObject()), 1);
  RunSeconds(1.6f);
  // At least three children existed while the banners were up, so a count of 2 shows that finished
  // ones are removed and do not pile up.
  EXPECT_EQ(feed.GetTransform().ChildCount(), 2);
}

TEST_F(BattleScreenTest, NoBannerStandsHalfOverTheEdgeWhileTheLastBlowHoldsTheGame) {
  Enter();
  SkillBannerFeed& feed = *Screen().skillFeed;
  GameSpeedControl& speed = GameRoot::Instance().GetGameSpeedControl();
  // The resting place is taken from the feed's own EnemyBanner node, so the test holds no layout
  // number of its own.
  const float restX = feed.GetTransform().Find("EnemyBanner")->LocalPosition().x;
  // Looks the children up afresh on each call, since banners come and go between the checks.
  const auto shownBanners = [&] {
    return Where(feed.GetTransform().Children(),
                 [](const auto& child) { return child->GetGameObject().ActiveSelf(); });
  };
  feed.OnSkillUsed(*Unit(kImp).GetBaseActionSkills().front());
  RunSeconds(0.1f);
  ASSERT_EQ(Count(shownBanners()), 1);
  ASSERT_GT(shownBanners()[0]->LocalPosition().x, restX + 10);  // Still sliding in.

  // The last foe falls: the game all but stops for a second.
  speed.Freeze();
  feed.OnSkillUsed(*Unit(kArcher).GetBaseActionSkills().front());  // Another row's lane.
  int frozenFrames = 0;
  // The test calls UpdateFreeze itself after each frame, and freezeStart drops to 0 when the
  // freeze is over. In each frozen frame one banner is at rest and the archer's is held back.
  for (; speed.freezeStart > 0 && frozenFrames < 600; ++frozenFrames) {
    RunFrames(1);
    speed.UpdateFreeze();
    ASSERT_EQ(Count(shownBanners()), 1) << "after " << frozenFrames << " frames";
    ASSERT_FLOAT_EQ(shownBanners()[0]->LocalPosition().x, restX) << "after " << frozenFrames << " frames";
  }
  // Makes sure that the freeze lasted long enough for the checks in the loop to mean something.
  EXPECT_GT(frozenFrames, 30);
  EXPECT_EQ(speed.freezeStart, 0);

  // Once time runs again the archer's banner slides in. The imp's is still within its 1.6 seconds,
  // so both are at rest together.
  RunSeconds(0.4f);
  ASSERT_EQ(Count(shownBanners()), 2);
  for (const Ref<Transform>& banner : shownBanners()) EXPECT_FLOAT_EQ(banner->LocalPosition().x, restX);
}

TEST_F(BattleScreenTest, TheBattleBeginsOnceAWaveBannerHasPlayed) {
  wave->introMode = 2;
  // Made before Enter, unlike in the turn tests, because the phase change to be counted happens
  // while the battle is being entered. Exactly one means that the intro banner neither swallowed
  // the start nor caused a second one.
  const EventLog phases(EventName::TurnPhaseChangedEvent);
  Enter();
  EXPECT_EQ(phases.Count(), 1);
  EXPECT_EQ(Node("HudChildC").GetTransform().ChildCount(), 1);
  EXPECT_EQ(ShownChildren(Node("HudChildC")), 0);
}

TEST_F(BattleScreenTest, AStripThatIsAnnouncedAgainStillComesToRest) {
  Enter();
  GameRoot::DispatchEvent(EventName::BattleBannerEvent, {true, std::string("One")});
  // The second announcement arrives while the first is still moving, and the timing starts over
  // from it: 0.9 seconds later the text is still hidden, and at 1.8 it stands.
  RunSeconds(0.2f);
  GameRoot::DispatchEvent(EventName::BattleBannerEvent, {true, std::string("Two")});
  RunSeconds(0.9f);
  EXPECT_FALSE(IsShown("StripText"));
  RunSeconds(0.9f);
  EXPECT_TRUE(IsShown("StripText"));
  EXPECT_EQ(TextOf("StripText"), "Two");
  // A strip restarted in mid-slide must end at its normal resting place and not be shifted by the
  // distance it had already covered.
  EXPECT_FLOAT_EQ(Node("Strip").GetTransform().LocalPosition().x, 329);
}

TEST_F(BattleScreenTest, ACutInIsMirroredForAHeroWhoFacesLeft) {
  Enter();
  UnitModel& bram = Unit(kBram);
  // False means facing left. The cut-in is flipped through its root's horizontal scale, so one
  // picture serves both directions.
  bram.SetFacing(false);
  GameRoot::DispatchEvent(EventName::SkillCutInEvent, {Ref(bram), bram.skin});
  RunSeconds(0.8f);
  EXPECT_TRUE(IsShown("CutInImage"));
  EXPECT_EQ(Node("CutInRoot").GetTransform().LocalScale().x, -1);
  // The cut-in is still up at 0.8 seconds and gone by 1.0.
  RunSeconds(0.2f);
  EXPECT_FALSE(IsShown("CutInRoot"));
}

TEST_F(BattleScreenTest, OnlyACellWithSomethingOnItHasATooltip) {
  // Terrain belongs to the wave, so the rock is laid before the battle is entered. The trap
  // further down is spawned into the running battle instead.
  SetTerrain(*wave, {5, 3}, kRock);
  Enter();
  FieldObjectInfoPanel& tooltip = Opened<FieldObjectInfoPanel>();
  // This cell has neither terrain nor an object to tell about, so asking for it must leave the
  // tooltip closed.
  tooltip.Show({4, 0});
  EXPECT_FALSE(tooltip.IsShown());
  tooltip.Show({5, 3});
  EXPECT_TRUE(IsShown("TerrainSection"));
  EXPECT_FALSE(IsShown("ObjectSection"));
  EXPECT_THAT(TextOf("TerrainLines"), testing::HasSubstr("Blocks the way"));
  EXPECT_EQ(Node("Body").GetTransform().LocalPosition().y, -110);

  // A part of a turn counts as a whole one: 2.5 turns are shown as 3.
  Battle().SpawnFieldObjectAt(kTrap, {3, 0}, 2.5f);
  tooltip.Show({3, 0});
  EXPECT_FALSE(IsShown("TerrainSection"));
  EXPECT_EQ(TextOf("ObjectTurns"), "Turns left: 3");
}

TEST_F(BattleScreenTest, ConditionsOfAWaveArePutIntoWords) {
  // The number before the bar picks the sentence and the rest fills it in: ids joined by a star
  // become names, while "4|7" gives a plain count. An empty condition and "0" both fall back to
  // defeating everyone.
  const std::pair<const char*, const char*> cases[] = {
      {"", "Defeat every enemy"},          {"0", "Defeat every enemy"},
      {"1", "Defeat the enemy's leaders"}, {"3|10000001*10000002", "Defeat Bram, Wren"},
      {"4|7", "Defeat 7 enemies"},
  };
  for (const auto& [condition, text] : cases) EXPECT_EQ(BattleInfoPanel::WinText(condition), text);
  // Code 3 with the same kind of list reads differently as a way to lose, so the two functions are
  // not interchangeable.
  EXPECT_EQ(BattleInfoPanel::LoseText("3|10000002"), "You lose Wren");
}

TEST_F(BattleScreenTest, AGoalShowsItsProgressUnlessItIsFailedOrWasAchieved) {
  constexpr int kWithinTurns = 12000003;
  Stage().entryList = ToText(kWithinTurns);
  // A reference to the live row, so changing displayKind later takes effect the next time
  // ShowStage runs.
  StageConditionRow& goal = *ConfigTables::GetRow<StageConditionRow>(kWithinTurns);
  goal.displayKind = 1;
  Enter();
  Click("HudStageConditionsButton");
  StageConditionsPanel& panel = Opened<StageConditionsPanel>();
  EXPECT_EQ(ShownChildren(Node("ConditionList")), 1);
  EXPECT_EQ(TextOf("Status"), "(0/8)");

  // The same progress, 0 of 8 turns, is now told as what remains: 8 - 0 = 8.
  goal.displayKind = 2;
  panel.ShowStage(kFirstStage);
  EXPECT_EQ(TextOf("Status"), "Left: 8");

  // Turn 9 breaks the limit of 8. The goal has failed, so its progress is no longer worth showing
  // and the status is hidden.
  GameRoot::Instance().battleStats->AddBattleTime(9);
  panel.ShowStage(kFirstStage);
  EXPECT_FALSE(IsShown("Status"));

  // The lowest bit stands for the first goal. An achievement from an earlier clear outranks the
  // failure in the present battle, which is still in force here.
  PlayerDataCache::Instance()->clearedStages.GetOrAdd(kFirstStage).objectiveMask = 1;
  panel.ShowStage(kFirstStage);
  EXPECT_EQ(TextOf("Status"), "Achieved");
}

TEST_F(BattleScreenTest, SavedOptionsReachTheUnitOnTheField) {
  Enter();
  const UnitModel& bram = Focus(kBram);
  Click("HudUnitOptionButton");
  Opened<UnitOptionPanel>();
  // A choice that is taken swaps its button for a marker. The unit's own levels are read after the
  // confirmation, when the panel has closed.
  Click("AttackChoice1");
  Click("CautionChoice2");
  EXPECT_TRUE(IsShown("AttackMarker1"));
  EXPECT_FALSE(IsShown("AttackChoice1"));
  Click("ConfirmButton");
  RunSeconds(0.5f);
  EXPECT_FALSE(UIPanelManager::Find<UnitOptionPanel>());
  EXPECT_EQ(bram.aiLevel1, 1);
  EXPECT_EQ(bram.aiLevel2, 2);
}

TEST_F(BattleScreenTest, AStatusDescriptionTakesItsNumbersFromTheRow) {
  Enter();
  Give(Unit(kBram), kBraced, 3);
  StatusEffect& braced = *Unit(kBram).GetTimedState(kBraced);
  // With 3 stacks the first placeholder becomes 0.125 x 3 = 0.375, printed as 37.5 and without the
  // minus sign. Placeholder 3 takes shownValue as it is, and 9, which has nothing behind it,
  // prints 0 and not its raw form.
  braced.row->valueText = "-0.125";
  braced.row->shownValue = 0.5f;
  braced.row->descTextId = 80999001;
  AddRow<TextRow>(80999001).text = "{1}% for {4} turns, {3} of {7}, {9}";
  EXPECT_EQ(UnitDetailPanel::FormatSkillText(braced), "37.5% for 2 turns, 0.5 of 6, 0");
}

TEST_F(BattleScreenTest, DetailsOfABareRowListEachTraitOnceAndAnEnemyIsDescribedInstead) {
  CharacterRow& tomas = *ConfigTables::GetRow<CharacterRow>(kTomas);
  // Lists the same actions twice, so a single trait card shows that repeats are dropped. The 7 in
  // displaySpec is the level that the panel prints when there is no unit to ask.
  tomas.extraActions += "|" + tomas.extraActions;
  tomas.displaySpec = "1*7";
  UIPanelManager::Open(Calling(&UnitDetailPanel::Setup, nullptr, nullptr, kTomas));
  UnitDetailPanel& panel = Opened<UnitDetailPanel>();
  EXPECT_EQ(TextOf("LevelText"), "7");
  EXPECT_EQ(ShownChildren(Node("TraitCards")), 1);
  EXPECT_EQ(ShownChildren(Node("AttackCards")), 1);
  EXPECT_EQ(ShownChildren(Node("EquipmentEntries")), 2);
  EXPECT_FALSE(IsShown("StatusSection"));
  EXPECT_FALSE(IsShown("DescriptionSection"));

  ConfigTables::GetRow<CharacterRow>(kImp)->displaySpec = "1*2";
  // Fills the open panel a second time, so whatever Tomas left visible has to be hidden again for
  // the imp.
  panel.Setup(nullptr, nullptr, kImp);
  for (const char* section : {"TraitSection", "AttackSection", "SkillSection", "EquipmentSection"}) {
    EXPECT_FALSE(IsShown(section)) << section;
  }
  // In place of the cards, the foe's description says what it does.
  EXPECT_TRUE(IsShown("DescriptionSection"));
  EXPECT_EQ(TextOf("DescriptionText"), "Quick, greedy and never alone.");
}

// Bram at level 100 with Dawnbreaker lent at level 1: attack 52 + 0.52 x 99 + 24 = 127.48, health
// (420 + 4.2 x 99) x 1.05 = 877.59. Entry 0 is the Watchman's Sword, entry 1 Dawnbreaker.
TEST_F(BattleScreenTest, ACardShowsTheWeaponInUseAndNeverGreysALentOne) {
  // An icon counts as grey as soon as its first image uses some material other than the shared
  // default. The addresses are compared, not the contents.
  const auto isGrey = [](const GameObject& entry) {
    return &entry.GetComponentsInChildren<Image>().front()->GetMaterial() != &Graphic::DefaultMaterial();
  };
  const auto entry = [](int index) -> GameObject& {
    return Node("EquipmentEntries").GetTransform().GetChild(index).GetGameObject();
  };
  const auto inUse = [&](int index) {
    return entry(index).GetTransform().Find("InUseMark")->GetGameObject().ActiveSelf();
  };

  // The lent weapon is bound to a template of its own, so the Bram who later enters the battle
  // does not carry it.
  const auto bram = MakeShared<UnitTemplate>(ConfigTables::GetRow<CharacterRow>(kBram));
  ASSERT_TRUE(bram->Bind({.unitId = kBram, .gearId = kDawnbreaker}));
  UIPanelManager::Open(Calling(&UnitDetailPanel::Setup, nullptr, bram, kBram));
  UnitDetailPanel& panel = Opened<UnitDetailPanel>();
  // Fractions are cut off and not rounded: 877.59 is shown as 877, where rounding would give 878.
  EXPECT_EQ(TextOf("AttributeValue0"), "127");
  EXPECT_EQ(TextOf("AttributeValue1"), "877");
  EXPECT_FALSE(inUse(0));
  EXPECT_TRUE(inUse(1));
  EXPECT_FALSE(isGrey(entry(1)));

  // A bare row has no weapon in hand, and what the player does not own stays grey.
  panel.Setup(nullptr, nullptr, kBram);
  // The entries are addressed by index, so the refilled panel gets two frames to settle before
  // they are read.
  RunFrames(2);
  EXPECT_FALSE(inUse(0));
  EXPECT_FALSE(inUse(1));
  EXPECT_TRUE(isGrey(entry(1)));

  // A unit in the battle fights with its own.
  Enter();
  UIPanelManager::Open(Calling(&UnitDetailPanel::Setup, Ref(Unit(kBram)), nullptr, kBram));
  Opened<UnitDetailPanel>();
  EXPECT_TRUE(inUse(0));
  EXPECT_FALSE(inUse(1));
}

TEST_F(BattleScreenTest, TheTitleCardCanBeClosedOnlyOnceItHasOpened) {
  wave->introText = "Lantern|80110221|BramFigure";
  Enter();
  UIPanelManager::Open<StageIntroPanel>();
  Opened<StageIntroPanel>();
  EXPECT_EQ(TextOf("TitleText"), "A strong foe draws near");
  // The click listener is not there until the opening has run, so an early tap has nothing to land
  // on. Click would have nothing to call at this point.
  EXPECT_FALSE(Node("Background").GetComponent<ClickListener>());
  RunSeconds(0.6f);
  Click("Background");
  RunSeconds(0.2f);
  EXPECT_FALSE(UIPanelManager::Find<StageIntroPanel>());
}

}  // namespace
