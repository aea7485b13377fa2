/*
 * Drives the weapon, level, rank, profile and voice screens by clicks on named nodes and compares
 * what they show with the player's records. GearScreens opens the weapon list of one character,
 * and RankScreen builds on it to reach the rank panel through a cell and its button; ProfileScreen
 * and VoiceCard start from the hub on their own. Tests often rewrite configuration rows or records
 * first, then refresh or open a panel so that the new values are read. The expected numbers follow
 * from the experience steps and prices noted beside them.
 */
#include <memory>

#include "core/ConstantId.h"
#include "data/rows/Rows.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/InputField.h"
#include "model/LevelScaledValue.h"
#include "screens/HubFixture.h"
#include "services/AudioManager.h"
#include "ui/framework/ItemCell.h"
#include "ui/screens/gear/EquipmentGradePanel.h"
#include "ui/screens/gear/EquipmentLevelPanel.h"
#include "ui/screens/gear/EquipmentPanel.h"
#include "ui/screens/gear/GearIds.h"
#include "ui/screens/gear/LevelUpResultPanel.h"
#include "ui/screens/gear/PlayerProfilePanel.h"
#include "ui/screens/gear/SoundSamplePanel.h"

namespace game {
namespace {

constexpr int kBram = 10000001;
/// Bram's first weapon, owned from the start: quality 2, attack 10 + 4 a level.
constexpr int kSword = 40000101;
/// His second, for 8 beacon embers: quality 3, attack 24 + 6 a level.
constexpr int kDawnbreaker = 40000102;
constexpr int kEmber = 43210001;
constexpr int kRoughWhetstone = 43200100;  // 25 experience
constexpr int kFineWhetstone = 43200101;   // 60 experience

constexpr auto kWeapons = PanelKey::Equipment;
constexpr auto kLevel = PanelKey::EquipmentLevel;
constexpr auto kRank = PanelKey::EquipmentGrade;
constexpr auto kBox = PanelKey::MessageBox;

/// A new player in the hub, with Bram's weapons open.
class GearScreens : public AtHubTest {
 protected:
  void SetUp() override {
    AtHubTest::SetUp();
    // The list shows the weapons of the character chosen here, so the choice is made before the
    // panel opens.
    GetUiState().selectedListId = kBram;
    UIPanelManager::OpenPanel(kWeapons);
    AwaitPanel(kWeapons);
  }

  static UiState& GetUiState() { return GameRoot::Instance().GetUiState(); }
  // Returns the player's own record, so a test that writes level, exp or rank through it changes
  // the state directly, without a request and without any panel being told.
  static Shared<LevelScaledValue> Record(int gearId) { return PlayerDataCache::Instance()->gear.Get(gearId); }
  static GameObject& Cell(int index) {
    return Node(kWeapons, "List").GetTransform().GetChild(index).GetGameObject();
  }
  void SelectCell(int index) {
    // Cells are rebuilt and laid out over frames; the rectangle is read only after some have run,
    // or the click could land on an old position.
    RunFrames();
    ClickAt(RectTransformUtility::ScreenRect(Cell(index).GetRectTransform()).Center());
  }
  // Needs a cell whose weapon is owned, because LevelButton is not shown for a locked one.
  void OpenLevelPanel(int cell) {
    SelectCell(cell);
    Click(kWeapons, "LevelButton");
    AwaitPanel(kLevel);
  }
  void ClickTimes(std::string_view key, std::string_view name, int times) {
    for (int i = 0; i < times; ++i) Click(key, name);
  }
  static GameObject& Child(GameObject& root, std::string_view name) {
    return *GameBehaviour::FindChildComponentByName(root, name);
  }
  static std::string CellText(int index, std::string_view name) {
    return Child(Cell(index), name).GetComponent<TextLabel>()->GetText();
  }
  void CloseMessage() {
    Click(kBox, "ConfirmButton");
    // The box gets a few frames to go away, so that the next click reaches the panel under it.
    RunFrames(5);
  }
};

TEST_F(GearScreens, TheListHoldsTheCharactersWeaponsInTheirOrder) {
  // Owner lists are searched as text, so a list that names 100000011 names Bram too.
  ConfigTables::GetRow<EquipmentRow>(40000201)->unitList = "100000011";
  // Order 1 puts this bow in front, which moves the sword from cell 0 to cell 1. That lets the
  // test tell a selection kept by weapon from one kept by position.
  ConfigTables::GetRow<EquipmentRow>(40000201)->sortOrder = 1;
  UIPanelManager::Find<EquipmentPanel>()->RefreshList();
  RunFrames(3);
  // An assertion that ends the test, since the children 0 to 2 are read right after it.
  ASSERT_GE(Node(kWeapons, "List").GetTransform().ChildCount(), 3);
  const auto icon = [](int index) {
    return Child(Cell(index), "Icon").GetComponent<Image>()->GetSprite()->Name();
  };
  EXPECT_EQ(icon(0), "WeaponBow");
  EXPECT_EQ(icon(1), "WeaponSword");
  EXPECT_EQ(icon(2), "WeaponSwordRadiant");
  // The weapon chosen before stays chosen.
  EXPECT_EQ(UIPanelManager::Find<EquipmentPanel>()->selectedEquipmentId, kSword);
  EXPECT_TRUE(Child(Cell(1), "Highlight").ActiveSelf());
  EXPECT_FALSE(Child(Cell(0), "Highlight").ActiveSelf());
}

TEST_F(GearScreens, AWeaponWithSeveralPricesShowsTheFirstAndIsRefusedForAnyThatIsShort) {
  struct Case {
    const char* requirement;
    const char* progress;
    const char* message;
  };
  // A new player has 500 coins and no embers.
  const Case cases[] = {
      {"43210001*8|43000001*100", "0 / 8", "You do not have enough: Beacon Ember"},
      {"43000001*100|43210001*8", "500 / 100", "You do not have enough: Beacon Ember"},
      {"43000001*9999|43210001*8", "500 / 9999", "You do not have enough: Coins"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.requirement);
    // The cell shows the first price alone, while the purchase checks them all. In the second case
    // the cell reads 500 / 100, which is covered, yet the embers are short and the message names
    // them. In the third both are short, and the first in the list is named.
    ConfigTables::GetRow<EquipmentRow>(kDawnbreaker)->requirement = entry.requirement;
    UIPanelManager::Find<EquipmentPanel>()->RefreshList();
    SelectCell(1);
    EXPECT_EQ(CellText(1, "Progress"), entry.progress);
    Click(kWeapons, "ObtainButton");
    RunFrames(5);
    EXPECT_EQ(TextOf(kBox, "Message"), entry.message);
    // Without this the box would still be open when the next round clicks a cell.
    CloseMessage();
    EXPECT_FALSE(PlayerDataCache::Instance()->OwnsGear(kDawnbreaker));
  }
}

TEST_F(GearScreens, ObtainingTurnsTheSilhouetteIntoTheWeaponAndOffersItsScreens) {
  // Eight embers are exactly the price of Dawnbreaker, so none may be left after the purchase.
  Give(kEmber, 8);
  SelectCell(1);
  // The figure is not there at once after the selection; half a second lets it arrive before it is
  // read.
  RunSeconds(0.5f);
  const auto panel = UIPanelManager::Find<EquipmentPanel>();
  ASSERT_TRUE(panel->figure);
  EXPECT_EQ(panel->figure->GetComponent<SkeletonGraphic>()->GetColor(), Color::Black());
  EXPECT_EQ(TextOf(kWeapons, "GearRank"), "Your rank: -");
  EXPECT_FALSE(Shows(kWeapons, "LevelButton"));

  Click(kWeapons, "ObtainButton");
  RunFrames(5);
  EXPECT_TRUE(PlayerDataCache::Instance()->OwnsGear(kDawnbreaker));
  EXPECT_EQ(PlayerDataCache::Instance()->GetOwnedCount(kEmber), 0);
  // The cell is not selected again: the figure already on show has to change colour through the
  // purchase itself.
  EXPECT_EQ(panel->figure->GetComponent<SkeletonGraphic>()->GetColor(), Color::White());
  EXPECT_EQ(TextOf(kWeapons, "GearRank"), "Your rank: 1");
  EXPECT_TRUE(Shows(kWeapons, "LevelButton"));
  EXPECT_TRUE(Shows(kWeapons, "GradeButton"));
  EXPECT_FALSE(Shows(kWeapons, "ObtainButton"));
  EXPECT_FALSE(Child(Cell(1), "RequirementOverlay").ActiveSelf());
}

TEST_F(GearScreens, ATapFlourishesAnOwnedFigureOnceAndThenItFloatsAgain) {
  RunSeconds(0.5f);
  const auto skeleton = UIPanelManager::Find<EquipmentPanel>()->figure->GetComponent<SkeletonGraphic>();
  // Looks the track entry up on each call, because a new animation replaces the current entry and
  // a stored one would go stale.
  const auto playing = [&] { return skeleton->State()->GetCurrent(0)->GetAnimation().name; };
  Click(kWeapons, "FigureTapArea");
  EXPECT_EQ(playing(), "ready");
  RunSeconds(0.3f);
  const float time = skeleton->State()->GetCurrent(0)->TrackTime();
  Click(kWeapons, "FigureTapArea");
  // Had the second tap started the flourish again, the track time would have dropped back to the
  // start and not passed the time read before the tap.
  EXPECT_GT(skeleton->State()->GetCurrent(0)->TrackTime(), time);
  RunSeconds(1.5f);
  EXPECT_EQ(playing(), "idle");
}

TEST_F(GearScreens, MaximumTakesJustEnoughWhetstonesForTheTopLevelOrAllThatAreHeld) {
  // Quality 2 needs 50, 60, 70 ... 130 to leave levels 1 to 9: 810 in all, 14 fine whetstones.
  struct Case {
    int held;
    const char* quantity;
  };
  // Thirteen fine whetstones give 780 experience, short of 810, and fourteen give 840. So 30 held
  // are cut down to 14, while 5 held are all taken.
  for (const Case entry : {Case{30, "14"}, Case{5, "5"}}) {
    SCOPED_TRACE(entry.held);
    // Give receives the difference to what is already held. Nothing is spent in the first round,
    // so the second passes 5 - 30 = -25 and takes whetstones away.
    Give(kFineWhetstone, entry.held - PlayerDataCache::Instance()->GetOwnedCount(kFineWhetstone));
    OpenLevelPanel(0);
    Click(kLevel, "Slot1");
    Click(kLevel, "MaximumButton");
    EXPECT_EQ(TextOf(kLevel, "Quantity"), entry.quantity);
    // The panel is closed so that the next round opens it anew, with the new holdings and no
    // quantity chosen.
    UIPanelManager::ClosePanel(UIPanelManager::FindOpenPanel(kLevel));
    RunFrames(5);
  }
}

TEST_F(GearScreens, TheQuantityStaysWithinWhatIsHeldAndPreviewsTheLevel) {
  Give(kFineWhetstone, 2);
  OpenLevelPanel(0);
  // Nothing is chosen yet, and the quantity must not fall below 0.
  Click(kLevel, "MinusButton");
  EXPECT_EQ(TextOf(kLevel, "Quantity"), "0");
  Click(kLevel, "Slot1");
  // One press more than the two whetstones held; the third must change nothing.
  ClickTimes(kLevel, "PlusButton", 3);
  EXPECT_EQ(TextOf(kLevel, "Quantity"), "2");
  // 120 experience: 50 leave level 1 and 60 level 2, and 10 are over.
  EXPECT_EQ(TextOf(kLevel, "PreviewLevel"), "3");
  EXPECT_EQ(TextOf(kLevel, "ExpText"), "10 / 70");
  // Attack is 10 at level 1 and grows by 4 a level, so level 3 gives 10 + 2 * 4 = 18.
  EXPECT_EQ(TextOf(kLevel, "PreviewStat"), "18");
  Click(kLevel, "MinusButton");
  // 60: level 2 with 10.
  EXPECT_EQ(TextOf(kLevel, "PreviewLevel"), "2");
  EXPECT_EQ(TextOf(kLevel, "ExpText"), "10 / 60");
  // The 10 points in level 2 are all new, so only the preview part of the bar is drawn.
  EXPECT_TRUE(Shows(kLevel, "PreviewFill"));
  EXPECT_FALSE(Shows(kLevel, "CurrentFill"));

  // A whetstone that is not held can be chosen, but not added.
  Click(kLevel, "Slot2");
  Click(kLevel, "PlusButton");
  EXPECT_EQ(TextOf(kLevel, "Quantity"), "0");
  Click(kLevel, "LevelUpButton");
  RunFrames(5);
  EXPECT_EQ(TextOf(kBox, "Message"), "Choose a whetstone and how many to use.");
}

TEST_F(GearScreens, WhetstonesThatFillALevelExactlyShowTheBarOfTheLevelTheyReach) {
  // Quality 2 needs 50, 60, 70 ... 130 to leave levels 1 to 9; level 10 is the top.
  struct Case {
    int level;
    int slot;
    int count;
    const char* previewLevel;
    const char* expText;
  };
  // Two rough whetstones give 50, which leaves level 1. Three fine ones give 180 = 50 + 60 + 70
  // and reach level 4. Six give 360 = 110 + 120 + 130, which leads from level 7 to the top.
  for (const Case entry :
       {Case{1, 0, 2, "2", "0 / 60"}, Case{1, 1, 3, "4", "0 / 80"}, Case{7, 1, 6, "10", "MAX"}}) {
    SCOPED_TRACE(entry.previewLevel);
    const int material = entry.slot == 0 ? kRoughWhetstone : kFineWhetstone;
    // A preview spends nothing, so whetstones of an earlier round are still held and only the
    // difference is given: 3 more for the last case.
    Give(material, entry.count - PlayerDataCache::Instance()->GetOwnedCount(material));
    Record(kSword)->level = entry.level;
    // Any experience left in the level would spoil the exact fit that each case is about.
    Record(kSword)->exp = 0;
    OpenLevelPanel(0);
    Click(kLevel, "Slot" + std::to_string(entry.slot));
    ClickTimes(kLevel, "PlusButton", entry.count);
    EXPECT_EQ(TextOf(kLevel, "PreviewLevel"), entry.previewLevel);
    EXPECT_EQ(TextOf(kLevel, "ExpText"), entry.expText);
    // A level that has just been reached holds 0 experience, and so neither part of the bar may
    // show; the same goes for the top level.
    EXPECT_FALSE(Shows(kLevel, "PreviewFill"));
    EXPECT_FALSE(Shows(kLevel, "CurrentFill"));
    UIPanelManager::ClosePanel(UIPanelManager::FindOpenPanel(kLevel));
    RunFrames(5);
  }
}

// Follows one level-up from the click to the result panel, and checks the record, both panels and
// the holdings after it.
TEST_F(GearScreens, ALevelGainedIsPresentedOnceAndTheChoiceStartsAgain) {
  Give(kFineWhetstone, 3);
  OpenLevelPanel(0);
  Click(kLevel, "Slot1");
  ClickTimes(kLevel, "PlusButton", 3);
  Click(kLevel, "LevelUpButton");
  AwaitPanel(PanelKey::LevelUpResult);
  // 180 experience leaves levels 1 to 3 (50 + 60 + 70) exactly.
  EXPECT_EQ(Record(kSword)->level, 4);
  EXPECT_EQ(Record(kSword)->exp, 0);
  EXPECT_EQ(TextOf(PanelKey::LevelUpResult, "PreviousLevel"), "1");
  // Level 4 gives an attack of 10 + 3 * 4 = 22.
  EXPECT_EQ(TextOf(PanelKey::LevelUpResult, "NewValue"), "22");
  EXPECT_EQ(TextOf(kLevel, "Quantity"), "0");
  EXPECT_EQ(TextOf(kLevel, "CurrentLevel"), "4");
  // The quantity goes back to 0, but the whetstone chosen before stays marked, although none of it
  // is left.
  EXPECT_TRUE(Child(Node(kLevel, "Slot1"), "SelectionMark").ActiveSelf());
  EXPECT_EQ(PlayerDataCache::Instance()->GetOwnedCount(kFineWhetstone), 0);
}

TEST_F(GearScreens, AWeaponAtTheTopLevelTakesNoMoreWhetstones) {
  Give(kFineWhetstone, 3);
  // Written before the panel opens, so that it comes up in its state for the top level.
  Record(kSword)->level = 10;
  OpenLevelPanel(0);
  EXPECT_TRUE(Shows(kLevel, "AtMaximum"));
  EXPECT_FALSE(Shows(kLevel, "BelowMaximum"));
  EXPECT_EQ(TextOf(kLevel, "ExpText"), "MAX");
  Click(kLevel, "Slot1");
  Click(kLevel, "PlusButton");
  Click(kLevel, "MaximumButton");
  // Three whetstones are held, so it is the level and not the stock that keeps both buttons from
  // adding any.
  EXPECT_EQ(TextOf(kLevel, "Quantity"), "0");
  Click(kLevel, "LevelUpButton");
  RunFrames(5);
  // The quantity is 0 here too, yet the message about the top level comes before the one that asks
  // to choose a whetstone.
  EXPECT_EQ(TextOf(kBox, "Message"), "This weapon is at its highest level.");
}

TEST_F(GearScreens, ThePresentationMarksTheGainSeenAndCallsBackOnce) {
  const auto calls = std::make_shared<int>(0);
  // The panel presents the step from baselineLevel to level, so the two are set apart by hand: 1
  // to 3.
  Record(kSword)->baselineLevel = 1;
  Record(kSword)->level = 3;
  UIPanelManager::Open(
      Calling(&LevelUpResultPanel::Setup, kSword, Callback<>(ValuesOnly([calls] { ++*calls; }))));
  AwaitPanel(PanelKey::LevelUpResult);
  const auto panel = UIPanelManager::Find<LevelUpResultPanel>();
  // Level 3 is where rank 1 can be left; the badge waits to be asked for.
  EXPECT_EQ(panel->TierThresholds.GetOr(1), 3);
  EXPECT_EQ(TextOf(PanelKey::LevelUpResult, "TierText"), "Rank-up 1 unlocked");
  EXPECT_FALSE(Shows(PanelKey::LevelUpResult, "TierBadge"));
  EXPECT_EQ(Node(PanelKey::LevelUpResult, "SecondEffectHolder").GetTransform().ChildCount(), 0);
  // Two closes in a row, as from a double tap: the second must not call back again. Closing also
  // moves the baseline up to level 3, so the same gain is not presented twice.
  panel->OnCloseClicked();
  panel->OnCloseClicked();
  EXPECT_EQ(*calls, 1);
  EXPECT_EQ(Record(kSword)->baselineLevel, 3);
}

// Reaches the rank panel the way a player does. Open picks cell 0, the sword, which is owned from
// the start, so its GradeButton can be clicked. Levels, ranks and items have to be set up before
// Open where the panel is to show them at once.
class RankScreen : public GearScreens {
 protected:
  void Open() {
    SelectCell(0);
    Click(kWeapons, "GradeButton");
    AwaitPanel(kRank);
  }
};

TEST_F(RankScreen, ALevelTooLowGreysTheButtonThoughThePriceIsAtHand) {
  Give(kEmber, 2);
  Give(kFineWhetstone, 2);
  // 60 experience: level 2 with 10.
  PlayerRequests::Request123(kSword, OrderedMap<int, int>{{kFineWhetstone, 1}});
  Open();
  // Read from the label itself, so that the colour tag around the level that falls short is
  // compared as well.
  EXPECT_EQ(Node(kRank, "LevelRequirement").GetComponent<TextLabel>()->GetText(),
            "Weapon level <color=#e85d55>2</color> / 3");
  EXPECT_FALSE(Shows(kRank, "AdvanceReady"));
  // A greyed button can still be clicked; the rank has to stay at 1.
  Click(kRank, "AdvanceButton");
  RunFrames(5);
  EXPECT_EQ(Record(kSword)->rank, 1);

  // 70 experience: level 3 with 10.
  PlayerRequests::Request123(kSword, OrderedMap<int, int>{{kFineWhetstone, 1}});
  RunFrames(3);
  ASSERT_EQ(Record(kSword)->level, 3);
  // The level changed while the panel was open, so the panel is told to read it again.
  UIPanelManager::Find<EquipmentGradePanel>()->Refresh();
  EXPECT_TRUE(Shows(kRank, "AdvanceReady"));
  Click(kRank, "AdvanceButton");
  RunFrames(5);
  EXPECT_EQ(Record(kSword)->rank, 2);
  // A new player starts with 500 coins; 200 are left once the two level-ups and the rank-up are
  // done.
  EXPECT_EQ(PlayerDataCache::GetCount43000001(), 200);
  // Two steps are written, so rank 2 is not yet the top.
  EXPECT_TRUE(Shows(kRank, "NextGradeGroup"));
  EXPECT_EQ(TextOf(kRank, "NextGrade"), "Your rank: 3");
  EXPECT_TRUE(Shows(kRank, "CelebrationOverlay"));
  // It cannot be dismissed before it is over.
  Click(kRank, "CelebrationOverlay");
  EXPECT_TRUE(Shows(kRank, "CelebrationOverlay"));
  // Long enough to outlast the celebration, after which the same click closes it.
  RunSeconds(5);
  Click(kRank, "CelebrationOverlay");
  EXPECT_FALSE(Shows(kRank, "CelebrationOverlay"));
}

TEST_F(RankScreen, ARaisedRankIsAnnouncedOnceByTheToast) {
  // Counts the labels that can be seen with this text; one under an inactive parent is left out.
  // The panel must be open, since the result of FindOpenPanel is used directly.
  const auto shownOn = [](std::string_view key) {
    int shown = 0;
    for (const Ref<TextLabel>& label :
         UIPanelManager::FindOpenPanel(key)->GetGameObject().GetComponentsInChildren<TextLabel>())
      shown += label->GetGameObject().ActiveInHierarchy() && label->GetText() == "The rank is raised!";
    return shown;
  };
  Give(kEmber, 2);
  Give(kFineWhetstone, 2);
  // Two fine whetstones give 120 experience, which is level 3 with 10, the level that leaving rank
  // 1 asks for.
  PlayerRequests::Request123(kSword, OrderedMap<int, int>{{kFineWhetstone, 2}});
  Open();
  Click(kRank, "AdvanceButton");
  // The celebration lasts some five seconds, and the toast comes at its end.
  int shownByRankScreen = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        // Keeps the highest count seen while waiting, so a text that shows on the rank screen only
        // for a while is caught too.
        shownByRankScreen = std::max(shownByRankScreen, shownOn(kRank));
        // IsOpen has to come first: shownOn may only be called for a panel that is open.
        return IsOpen(PanelKey::Toast) && shownOn(PanelKey::Toast) == 1;
      },
      8));
  EXPECT_EQ(shownByRankScreen, 0);
  EXPECT_EQ(shownOn(kRank), 0);
}

TEST_F(RankScreen, EmbersSpentOnARankShowOnTheLockedWeaponsCount) {
  // Dawnbreaker asks 8 embers; the sword's rank 1 to 2 takes 2 of the 4 held.
  Give(kEmber, 4);
  Give(kFineWhetstone, 2);
  PlayerRequests::Request123(kSword, OrderedMap<int, int>{{kFineWhetstone, 2}});
  UIPanelManager::Find<EquipmentPanel>()->RefreshList();
  RunFrames(3);
  ASSERT_EQ(CellText(1, "Progress"), "4 / 8");
  Open();
  Click(kRank, "AdvanceButton");
  RunFrames(5);
  ASSERT_EQ(Record(kSword)->rank, 2);
  // RefreshList is not called again after the rank-up: the open list must follow the spent embers
  // by itself, 4 - 2 = 2.
  EXPECT_EQ(CellText(1, "Progress"), "2 / 8");
}

TEST_F(RankScreen, TheTopRankHasNoPriceAndThePagesStopAtBothEnds) {
  // The weapon has two steps, from rank 1 to 2 and from 2 to 3, so rank 3 is the top.
  Record(kSword)->rank = 3;
  Open();
  EXPECT_TRUE(Shows(kRank, "AtMaximumMark"));
  EXPECT_FALSE(Shows(kRank, "CostGrid"));
  EXPECT_FALSE(Shows(kRank, "NextGradeGroup"));
  EXPECT_FALSE(Shows(kRank, "AdvanceReady"));
  EXPECT_FALSE(Shows(kRank, "GradeUpButton"));
  // The pages open at the weapon's own rank, 3, so two clicks lead to rank 1, where the button to
  // go further down disappears.
  Click(kRank, "GradeDownButton");
  Click(kRank, "GradeDownButton");
  EXPECT_EQ(TextOf(kRank, "SkillGrade"), "Your rank: 1");
  EXPECT_FALSE(Shows(kRank, "GradeDownButton"));
  EXPECT_EQ(TextOf(kRank, "SkillDescription"), "Cuts the three cells ahead for 100% attack.");
}

TEST_F(RankScreen, APriceOfThreeItemsFillsTheCellThereAndMakesTwoMore) {
  auto& price = AddRow<RewardListRow>(44999001);
  // Four entries but three cells: the coins go to the currency text, and the other items fill the
  // grid in the order of the list.
  price.items = "43000001*10|43210001*1|43200100*2|43200101*3";
  // The first id is the price for leaving rank 1, which is the rank the sword has here; the second
  // keeps the later step in place.
  ConfigTables::GetRow<EquipmentRow>(kSword)->rankCostIds = "44999001|44000002";
  Give(kFineWhetstone, 5);
  Open();
  RunFrames(5);
  const Transform& grid = Node(kRank, "CostGrid").GetTransform();
  ASSERT_EQ(grid.ChildCount(), 3);
  EXPECT_EQ(grid.GetChild(0).GetGameObject().GetComponent<ItemCell>()->id, kEmber);
  EXPECT_EQ(grid.GetChild(1).GetGameObject().GetComponent<ItemCell>()->id, 43200100);
  EXPECT_EQ(grid.GetChild(2).GetGameObject().GetComponent<ItemCell>()->id, kFineWhetstone);
  EXPECT_EQ(TextOf(kRank, "CurrencyText"), "500 / 10");
}

class ProfileScreen : public AtHubTest {
 protected:
  void SetUp() override {
    AtHubTest::SetUp();
    UIPanelManager::OpenPanel(kProfile);
    AwaitPanel(kProfile);
  }
  static constexpr auto kProfile = PanelKey::PlayerProfile;
  // Returns the live profile, so a test can set or clear the name in place before it opens the
  // dialog.
  static PlayerProfile& Profile() { return *PlayerDataCache::Instance()->profile; }
  static GameObject& AvatarCell(int index) {
    return Node(kProfile, "AvatarList").GetTransform().GetChild(index).GetGameObject();
  }
  // The index is a position in the list as sorted, where owned avatars come first, and not an
  // avatar id.
  void ClickAvatar(int index) {
    RunFrames();
    ClickAt(RectTransformUtility::ScreenRect(AvatarCell(index).GetRectTransform()).Center());
  }
  static bool Marked(int index, std::string_view mark) {
    return GameBehaviour::FindChildComponentByName(AvatarCell(index), mark)->ActiveSelf();
  }
};

// Runs through the three ways a rename is priced: free for a player without a name, free with a
// card, and else paid, with the cost in red when it exceeds the starglass held.
TEST_F(ProfileScreen, RenamingIsFreeWithoutANameOrWithACardAndElseCostsStarglass) {
  struct Case {
    const char* name;
    int cards;
    const char* cost;
    bool free;
    const char* costText;
  };
  // A new player has 50 starglass.
  const Case cases[] = {
      {"", 0, "50", true, ""},
      {"Maud", 0, "50", false, "50"},
      {"Maud", 0, "80", false, "<color=#e85d55>80</color>"},
      {"Maud", 1, "80", true, ""},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.cost);
    Profile().displayName = entry.name;
    // The dialog is cancelled each round, so a card given here stays held. The case with a card
    // must therefore come last, or the later ones would be free too.
    if (entry.cards > 0) Give(ItemId::RenameCard, entry.cards);
    // Set before the click, because the dialog works out its cost when it is opened.
    ConfigTables::GetRow<ConstantRow>(ConstantId::RenameCost)->value = entry.cost;
    Click(kProfile, "RenameButton");
    EXPECT_EQ(Shows(kProfile, "FreeRenameNote"), entry.free);
    EXPECT_EQ(Shows(kProfile, "CostGroup"), !entry.free);
    if (!entry.free) {
      EXPECT_EQ(Node(kProfile, "CostText").GetComponent<TextLabel>()->GetText(), entry.costText);
    }
    Click(kProfile, "RenameCancel");
  }
}

TEST_F(ProfileScreen, ANewNameThatIsNoneOrTheSameIsNotSentAndARefusalKeepsTheDialog) {
  Click(kProfile, "RenameButton");
  // Confirmed without typing anything, so the panel answers by itself with a message.
  Click(kProfile, "RenameConfirm");
  RunFrames(5);
  EXPECT_EQ(TextOf(PanelKey::MessageBox, "Message"), "Type a name that differs from the one you have.");
  Click(PanelKey::MessageBox, "ConfirmButton");
  // The suffix "(Clone)" is cut off before the name is sent, which is why pendingName is plain
  // "Maud".
  Node(kProfile, "NameInput").GetComponent<InputField>()->SetText("Maud(Clone)");
  Click(kProfile, "RenameConfirm");
  RunFrames(5);
  EXPECT_EQ(UIPanelManager::Find<PlayerProfilePanel>()->pendingName, "Maud");
  EXPECT_EQ(TextOf(PanelKey::MessageBox, "Message"), "Names cannot be changed in this game.");
  EXPECT_TRUE(Shows(kProfile, "RenameDialog"));
  // The name on the profile may not change before the rules accept it, and here they refuse.
  EXPECT_NE(Profile().displayName, "Maud");
}

TEST_F(ProfileScreen, TheInUseMarkMovesOnlyWhenTheRulesHaveTakenTheAvatar) {
  EventLog changed(EventName::ProfileChanged);
  EventLog toasts(EventName::ShowHint);
  Click(kProfile, "AvatarButton");
  RunFrames(5);
  // Owned first: the lantern, then Bram, Wren, Isolde and Tomas; Pike is not owned.
  ClickAvatar(0);
  Click(kProfile, "UseAvatarButton");
  // The lantern is already in use, so choosing it again neither changes the profile nor shows a
  // hint.
  EXPECT_EQ(changed.Count(), 0);
  EXPECT_EQ(toasts.Count(), 0);

  ClickAvatar(5);
  Click(kProfile, "UseAvatarButton");
  // The first argument of the hint event is the id of its text.
  EXPECT_EQ(toasts.Last().Get<int>(0), GearText::AvatarNotOwned);
  EXPECT_TRUE(Marked(0, "InUseMark"));

  ClickAvatar(2);
  EXPECT_TRUE(Marked(2, "SelectedMark"));
  EXPECT_FALSE(Marked(5, "SelectedMark"));
  // Selecting moves only the selection mark; the mark for the avatar in use waits for the answer
  // to the request.
  EXPECT_TRUE(Marked(0, "InUseMark"));
  Click(kProfile, "UseAvatarButton");
  RunFrames(3);
  EXPECT_TRUE(Marked(2, "InUseMark"));
  EXPECT_FALSE(Marked(0, "InUseMark"));
  EXPECT_EQ(Profile().selectedItemId, 18100002);
  // One change in the whole test: the two earlier clicks on the button added none.
  EXPECT_EQ(changed.Count(), 1);
  EXPECT_EQ(SpriteOf(kProfile, "AvatarPicture"), "WrenPortrait");
}

TEST_F(ProfileScreen, ResourceCellsFollowTheListOfItems) {
  const Transform& cells = Node(kProfile, "Resources").GetTransform();
  ASSERT_EQ(cells.ChildCount(), 4);
  // Two items for four cells: the cells that are left over are hidden and not removed.
  ConfigTables::GetRow<ConstantRow>(ConstantId::ProfileItems)->value = "43000001|43000002";
  Give(ItemId::Coin, 5);
  // No refresh is called: the open panel must pick up the shorter list and the coins, 500 + 5 =
  // 505, within these frames.
  RunFrames(3);
  EXPECT_TRUE(cells.GetChild(1).GetGameObject().ActiveSelf());
  EXPECT_FALSE(cells.GetChild(2).GetGameObject().ActiveSelf());
  EXPECT_FALSE(cells.GetChild(3).GetGameObject().ActiveSelf());
  EXPECT_EQ(GameBehaviour::FindChildComponentByName(cells.GetChild(0).GetGameObject(), "Count")
                ->GetComponent<TextLabel>()
                ->GetText(),
            "505");
}

class VoiceCard : public AtHubTest {
 protected:
  void Open(int rowId) {
    UIPanelManager::Open(Calling(&SoundSamplePanel::Setup, rowId));
    AwaitPanel(PanelKey::SoundSample);
  }
  // Presses play and returns the name of the clip on the voice channel, or an empty string if
  // nothing plays in time, so a silent press fails the comparison in the test.
  std::string Press() {
    Click(PanelKey::SoundSample, "PlayButton");
    const AudioSource& voice = GameRoot::Instance().GetAudioManager()->GetChannelSource(AudioChannel::Voice);
    // The clip loads before it plays.
    if (!RunUntil([&] { return voice.IsPlaying(); }, 1)) return "";
    return voice.IsPlaying() ? voice.Clip()->Name() : "";
  }
};

TEST_F(VoiceCard, EachPressPlaysTheNextLineAndTheLastLeadsBackToTheFirst) {
  Open(52000001);
  EXPECT_EQ(TextOf(PanelKey::SoundSample, "SampleTitle"), "Voice: Bram's calls");
  EXPECT_EQ(Press(), "BramCallOne");
  EXPECT_EQ(Press(), "BramCallTwo");
  EXPECT_EQ(Press(), "BramCallThree");
  // After the third line the position wraps around, so the fourth press gives the first one again.
  EXPECT_EQ(Press(), "BramCallOne");
}

TEST_F(VoiceCard, ASingleLineStartsAgainOnEveryPress) {
  Open(52000003);
  EXPECT_EQ(Press(), "IsoldeCallOne");
  // Lets the line run well past 0.1 seconds, so that the low playback time at the end can only
  // come from a fresh start.
  RunSeconds(0.5f);
  const auto panel = UIPanelManager::Find<SoundSamplePanel>();
  EXPECT_EQ(Press(), "IsoldeCallOne");
  // With a single line the next position wraps to 0 after every press.
  EXPECT_EQ(panel->NextIndex, 0);
  EXPECT_LT(GameRoot::Instance().GetAudioManager()->GetChannelSource(AudioChannel::Voice).PlaybackTime(),
            0.1f);
}

}  // namespace
}  // namespace game
