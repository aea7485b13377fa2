/*
 * Drives the panels that are already there beside the hub: the message box, the toasts, the item
 * tip, the loading overlay and the top bar. The tests mostly fire an event or call a static
 * helper, let some frames pass and then read texts and visible nodes. Config rows that a case
 * needs are added or changed before the event that looks them up. The shared hub fixture is used
 * as it is, under another name.
 */
#include "data/rows/Rows.h"
#include "model/LevelScaledValue.h"
#include "screens/HubFixture.h"
#include "ui/screens/system/LoadingOverlayPanel.h"
#include "ui/screens/system/MainPanel.h"
#include "ui/screens/system/MessageBoxPanel.h"
#include "ui/screens/system/TipBoxes.h"

namespace game {
namespace {

using ResidentPanels = AtHubTest;
using testing::HasSubstr;

constexpr auto kBox = PanelKey::MessageBox;
constexpr int kLeaveQuestion = 80300004;
constexpr int kContinue = 80250005;
constexpr int kOpensAtLevel = 80600001;

// The callback holds its own share of the counter, so it stays valid however long a panel keeps
// it.
Callback<> Counting(const Shared<int>& calls) {
  return ValuesOnly([calls] { ++*calls; });
}

TEST_F(ResidentPanels, AMessageTakesItsLayerFromItsButtonsAndItsText) {
  const auto box = UIPanelManager::Find<MessageBoxPanel>();
  GameRoot::ShowMessage(kOpensAtLevel, {7});
  EXPECT_EQ(TextOf(kBox, "Message"), "Opens at level 7.");
  EXPECT_EQ(TextOf(kBox, "Title"), "Notice");
  EXPECT_FALSE(Shows(kBox, "CancelButton"));
  EXPECT_EQ(box->GetTransform().Parent()->Name(), "RewardLayer");
  EXPECT_TRUE(GameRoot::Instance().GetUiState().overlayOpen);

  // This question has a cancel label but no action for its confirm button. The title is not given
  // and falls back to "Notice".
  GameRoot::ShowMessageTexts("Sure?", "Yes", nullptr, "No");
  EXPECT_EQ(TextOf(kBox, "CancelLabel"), "No");
  EXPECT_EQ(TextOf(kBox, "Title"), "Notice");
  EXPECT_EQ(box->GetTransform().Parent()->Name(), "QuestionLayer");

  // Called with a text id alone, without a cancel label, yet it lands in another layer than the
  // first message: here the text decides, not the buttons.
  GameRoot::ShowMessage(80310022);
  EXPECT_EQ(box->GetTransform().Parent()->Name(), "OverlayLayer");
}

TEST_F(ResidentPanels, OnlyConfirmingTheMessageItselfRunsItsAction) {
  const auto calls = MakeShared<int>(0);
  const auto ask = [&] { GameRoot::ShowMessage(kLeaveQuestion, kContinue, Counting(calls), kDefaultLabel); };
  ask();
  Click(kBox, "CancelButton");
  ask();
  // A hide request names the panel it is meant for, so one for the toast leaves the message box
  // open.
  Fire(EventName::MessageBoxHideRequested, {PanelKey::Toast});
  EXPECT_TRUE(Shows(kBox, "Window"));
  // The end of a battle closes the box like a cancel, without running the action.
  Fire(EventName::BattleEnded);
  EXPECT_FALSE(Shows(kBox, "Window"));
  ask();
  // The requirement list takes over the same box while the question is open. Its confirm button
  // must not run the action that the question left behind.
  Fire(EventName::RequirementListRequested, {21001002});
  Click(kBox, "ConfirmButton");
  EXPECT_FALSE(Shows(kBox, "Window"));
  // Covers all three ways out so far: cancelled, closed by the end of a battle, and replaced by a
  // requirement list.
  EXPECT_EQ(*calls, 0);

  ask();
  Click(kBox, "ConfirmButton");
  EXPECT_EQ(*calls, 1);
}

TEST_F(ResidentPanels, RequirementsAreListedInOrderUpToFour) {
  StageGroupRow& chapter = AddRow<StageGroupRow>(20999000);
  // Conditions are split at "|" and their fields at "*". "1*1" gives level 1, which is met; "9*9"
  // gives no line; "1*30*" gives level 30, with its empty last field ignored; "2*10000008*!" gives
  // the recruit line, ending in its third field.
  chapter.unlockConditions = "1*1|9*9|1*30*|2*10000008*!";
  // The required group comes after the three condition lines and takes the fourth and last place,
  // so there is no room for the required stage.
  chapter.requiredGroupId = 20001000;
  chapter.requiredStageId = 21001001;
  Fire(EventName::RequirementListRequested, {20999000});
  RunFrames(10);
  EXPECT_EQ(TextOf(kBox, "RequirementText0"), "<color=#7fd083>Reach level 1</color>");
  EXPECT_EQ(TextOf(kBox, "RequirementText1"), "<color=#e85d55>Reach level 30</color>");
  EXPECT_EQ(TextOf(kBox, "RequirementText2"), "<color=#e85d55>Recruit Oda !</color>");
  EXPECT_THAT(TextOf(kBox, "RequirementText3"), HasSubstr("#e85d55>Clear every stage"));
  EXPECT_EQ(SpriteOf(kBox, "RequirementIcon0"), "RequirementMet");

  // A chapter without stages counts as cleared.
  AddRow<StageGroupRow>(20999001).requiredGroupId = 20999000;
  Fire(EventName::RequirementListRequested, {20999001});
  EXPECT_THAT(TextOf(kBox, "RequirementText0"), HasSubstr("#7fd083"));
  // The list before this one filled four lines, so the lines that are no longer needed have to be
  // hidden again.
  EXPECT_FALSE(Shows(kBox, "Requirement1"));
}

TEST_F(ResidentPanels, ASecondToastStartsTheTimeAnewAndLeavesTheNoticeAlone) {
  // This event fills the "Notice" node, while ShowHint fills "Toast". The two run on separate
  // times.
  Fire(EventName::ToastTextRequested, {kOpensAtLevel, "3"});
  GameBehaviour::ShowHint(kLeaveQuestion);
  RunSeconds(0.5f);
  // The second hint comes at 0.5 s. At 1.4 s it is 0.9 s old and still up, though the first one's
  // time would be over; at 1.6 s it is 1.1 s old and gone. The notice is still up then and has
  // gone by 2.1 s.
  GameBehaviour::ShowHint(kContinue);
  RunSeconds(0.9f);
  EXPECT_TRUE(Shows(PanelKey::Toast, "Toast"));
  EXPECT_EQ(TextOf(PanelKey::Toast, "ToastText"), "Continue");
  RunSeconds(0.2f);
  EXPECT_FALSE(Shows(PanelKey::Toast, "Toast"));
  EXPECT_TRUE(Shows(PanelKey::Toast, "Notice"));
  RunSeconds(0.5f);
  EXPECT_FALSE(Shows(PanelKey::Toast, "Notice"));
}

TEST_F(ResidentPanels, TheTipExplainsEachKindOfRowUntilAClick) {
  constexpr auto kTip = PanelKey::ItemTip;
  Fire(EventName::ItemTipRequested, {ItemId::Coin});
  RunFrames(10);
  EXPECT_EQ(TextOf(kTip, "OwnedCount"), "Owned: 500");
  Click(kTip, "ItemName");
  EXPECT_FALSE(Shows(kTip, "ItemGroup"));

  // The area is a list of cells split at "|", and each cell becomes a node named after it, such as
  // "cell(1*0)".
  AddRow<SkillRow>(30999001).firstArea = "1*0|2*-1";
  // This refers to the row inside the table, so the later change of its typeCode reaches the next
  // tip request.
  SkillLevelRow& action = AddRow<SkillLevelRow>(31999003);
  action.skillId = 30999001;
  action.energyCost = 4;
  action.iconName = "IconStar";
  action.nameTextId = kContinue;
  action.descTextId = 80400001;
  Fire(EventName::ItemTipRequested, {31999003});
  RunFrames(10);
  EXPECT_EQ(TextOf(kTip, "Cost"), "4");
  // The equipment box has nodes of the same names, so these are looked for in the skill's box.
  const Ref<SkillTipBox> box = UIPanelManager::FindOpenPanel(kTip)->GetComponentInChildren<SkillTipBox>(true);
  ASSERT_TRUE(box);
  const auto boxShows = [&](std::string_view name) {
    return box->FindChildByName(name)->ActiveInHierarchy();
  };
  EXPECT_TRUE(boxShows("cell(1*0)"));
  EXPECT_TRUE(boxShows("AreaName"));
  Fire(EventName::ItemTipHideRequested);

  // A base action draws no area here, and so names none either.
  action.typeCode = SkillLevelKind::Base;
  Fire(EventName::ItemTipRequested, {31999003});
  RunFrames(10);
  EXPECT_FALSE(boxShows("cell(1*0)"));
  EXPECT_FALSE(boxShows("AreaName"));
  Fire(EventName::ItemTipHideRequested);

  const auto sword = ConfigTables::GetRow<EquipmentRow>(40000101);
  // 31999000 plus the 3 given to the piece below leads to 31999003, the action added above, whose
  // name the tip prints in brackets.
  sword->baseActionId = 31999000;
  const auto piece = MakeShared<LevelScaledValue>(sword, 1, 3);
  // The power comes from the piece itself and is rounded, so 12.6 is shown as 13.
  piece->value = 12.6f;
  Fire(EventName::ItemTipRequested, {sword->id, false, piece});
  RunFrames(10);
  EXPECT_EQ(TextOf(kTip, "Power"), "13");
  EXPECT_EQ(TextOf(kTip, "ActionName"), "[Continue]");
  // The equipment box draws the area even though the action is still of the Base kind, which the
  // skill box leaves without one.
  EXPECT_TRUE(Shows(kTip, "cell(2*-1)"));
  EXPECT_FALSE(Shows(kTip, "cell(2*1)"));
}

TEST_F(ResidentPanels, TheWaitMarkLastsUntilEveryLoadHasEnded) {
  const auto overlay = UIPanelManager::Find<LoadingOverlayPanel>();
  EXPECT_FALSE(overlay->IsBusy());
  // An end without a start must not push the count below zero. It stays at 0, the two starts make
  // it 2, and the first real end leaves 1, so the spinner is still up. From -1 the same steps
  // would reach 0 too early.
  Fire(EventName::PanelLoadedEvent);
  Fire(EventName::PanelLoadStartedEvent);
  Fire(EventName::PanelLoadStartedEvent);
  // The loading screen comes and goes between the loads, and hiding it must not end the wait for
  // them.
  Fire(EventName::LoadingScreenShowEvent);
  RunFrames(10);
  Fire(EventName::LoadingScreenHideEvent);
  Fire(EventName::PanelLoadedEvent);
  EXPECT_TRUE(Shows(PanelKey::LoadingOverlay, "WaitSpinner"));
  Fire(EventName::PanelLoadedEvent);
  EXPECT_FALSE(overlay->IsBusy());
}

TEST_F(ResidentPanels, TheBlockerTakesClicksAtOnceAndShowsAfterASecond) {
  UIPanelManager::Find<LoadingOverlayPanel>()->SetBlocker(true);
  // The click is swallowed at once, although the spinner does not show until 0.7 + 0.3 = 1 second
  // has passed.
  Click(PanelKey::Hub, "SettingsButton");
  RunSeconds(0.7f);
  EXPECT_FALSE(IsOpen(PanelKey::GameSettings));
  EXPECT_FALSE(Shows(PanelKey::LoadingOverlay, "BlockerSpinner"));
  RunSeconds(0.3f);
  EXPECT_TRUE(Shows(PanelKey::LoadingOverlay, "BlockerSpinner"));
}

TEST_F(ResidentPanels, TheTopBarFollowsAnswersAndScreens) {
  constexpr auto kBar = PanelKey::Main;
  const auto bar = UIPanelBase::GetMainPanel();
  EXPECT_FALSE(bar->IsBackAvailable());
  // Each entry fills the counter at its place and -1 leaves the place empty: stamina is first, the
  // second is hidden and coins are third.
  MainPanel::SetCountersFromText("43000003|-1|43000001");
  // The counters are already set, so the bar has to follow the new amount by itself: 500 + 25 =
  // 525.
  Give(ItemId::Coin, 25);
  EXPECT_EQ(TextOf(kBar, "CounterValue1"), "60/60");
  EXPECT_FALSE(Shows(kBar, "Counter2"));
  EXPECT_EQ(TextOf(kBar, "CounterValue3"), "525");

  // The help row has to exist before the settings panel opens, since the badge is checked on
  // arrival there.
  PanelHelpRow& help = AddRow<PanelHelpRow>(98999000);
  help.panelKey = PanelKey::GameSettings;
  help.pageTexts = "80250005";
  Click(PanelKey::Hub, "SettingsButton");
  AwaitPanel(PanelKey::GameSettings);
  // The settings panel brings its own set of counters, in which coins stand first.
  EXPECT_EQ(TextOf(kBar, "CounterValue1"), "525");
  EXPECT_TRUE(Shows(kBar, "UnreadBadge"));
  Click(kBar, "HelpButton");
  AwaitPanel(PanelKey::GuidePages);
  Click(PanelKey::GuidePages, "CloseButton");
  RunFrames(5);

  Fire(EventName::PanelClosedEvent, {bar});
  EXPECT_TRUE(bar->IsBackAvailable());
  Click(kBar, "HomeButton");
  AwaitPanel(PanelKey::Hub);
  // On the hub there is nothing to go back to, so the button is off again as at the start.
  EXPECT_FALSE(bar->IsBackAvailable());
}

}  // namespace
}  // namespace game
