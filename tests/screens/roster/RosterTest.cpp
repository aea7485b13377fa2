/*
 * Drives the roster screens the way a player would and reads the result back from named nodes; two
 * plain tests cover the requirement and price texts. A test first edits config rows and writes the
 * selection into the shared UI state, then opens a panel, waits for it, and checks what is shown.
 * That order matters, because the panels take their hero, gear or page from those values while
 * opening. Changes made later go through a click, a tab, an event or a reply, so the tests let
 * frames or seconds pass before they look again.
 */
#include <optional>
#include <string>
#include <utility>

#include "data/UnitTemplate.h"
#include "data/rows/Rows.h"
#include "screens/HubFixture.h"
#include "ui/framework/ItemList.h"
#include "ui/framework/parts/PagedSelector.h"
#include "ui/screens/roster/GearRequirement.h"
#include "ui/screens/roster/OutfitPanel.h"
#include "ui/screens/roster/OutfitRules.h"
#include "ui/screens/roster/OutfitTabs.h"
#include "ui/screens/roster/UnitCollectionPanel.h"
#include "ui/screens/roster/UnitShowcasePanel.h"

namespace game {
namespace {

constexpr auto kCollection = PanelKey::UnitCollection;
constexpr int kBram = 10000001;
constexpr int kWren = 10000002;
constexpr int kDawnbreaker = 40000102;

/// Gear pieces' requirements, as a cell reads them.
TEST(GearRequirement, TakesTheFirstWholePair) {
  // A requirement is written as id*count, with pairs joined by a bar. "43210001*8|43000001*100"
  // gives (43210001, 8) and the second pair is left out. An empty text, an id without a count and
  // an id that is no number all give nullopt, not a pair of zeros.
  const struct {
    const char* text;
    std::optional<std::pair<int, int>> first;
  } cases[] = {
      {"", std::nullopt},
      {"43000001*500", std::pair(43000001, 500)},
      {"43210001*8|43000001*100", std::pair(43210001, 8)},
      {"43210001", std::nullopt},
      {"ember*8", std::nullopt},
  };
  for (const auto& [text, first] : cases) EXPECT_EQ(GearRequirement::FirstPair(text), first) << text;
}

TEST(OutfitPrice, CountsOnlySilverThread) {
  EXPECT_EQ(OutfitRules::ThreadPrice("43600000*30"), 30);
  // Thread is found by its id, not by its place: the leading 500 belongs to 43000001 and is
  // skipped, so the price is the 12 of the second pair.
  EXPECT_EQ(OutfitRules::ThreadPrice("43000001*500|43600000*12"), 12);
  // Priced in something else, it costs no thread; the entry still shows its first pair.
  EXPECT_EQ(OutfitRules::ThreadPrice("43000001*500"), 0);
  // Here the order of the text decides instead: the same two pairs as above give the 500, whatever
  // it is paid in.
  EXPECT_EQ(OutfitRules::FirstPrice("43000001*500|43600000*12"), std::pair(43000001, 500));
}

/// A new player in the hub, who opens the roster screens.
class Roster : public AtHubTest {
 protected:
  // The hero is written into the UI state before the panel opens, so that the panel starts on that
  // hero. The hub is looked up as the panel to come from, so this is meant to be called while the
  // hub is open.
  void Open(int unitId) {
    GameBehaviour::GetUiState().selectedListId = unitId;
    UIPanelManager::OpenPanel(kCollection, nullptr, UIPanelManager::FindOpenPanel(PanelKey::Hub));
    AwaitPanel(kCollection);
  }
  // The index is a position in kTabIds, not a tab id; at() throws if it is past the end. The tab
  // is chosen through the list's own selection and not by a click, then three frames let the page
  // fill before a test reads it.
  void ShowTab(int tabIndex) {
    Node(kCollection, "TabRow(Clone)")
        .GetComponent<ItemList>()
        ->SelectByValue(UnitCollectionPanel::kTabIds.at(tabIndex));
    RunFrames(3);
  }
  // Clicks the middle of the cell's rectangle on the screen, so the choice takes the same path as
  // real input. One frame passes before the rectangle is read. No frame is run after the click, so
  // the caller has to let some pass before checking the new hero.
  void SelectCell(int index) {
    GameObject& cell = Node(kCollection, "UnitList").GetTransform().GetChild(index).GetGameObject();
    RunFrames();
    ClickAt(RectTransformUtility::ScreenRect(cell.GetRectTransform()).Center());
  }
  static Transform& Section(std::string_view name) { return Node(kCollection, name).GetTransform(); }
  // Counts children by their own active flag. Cells that stay in the container but are switched
  // off are left out, while a hidden parent does not lower the count.
  static int ActiveChildren(Transform& container) {
    int count = 0;
    for (int i = 0; i < container.ChildCount(); ++i)
      count += container.GetChild(i).GetGameObject().ActiveSelf();
    return count;
  }
  // Both the cell index and the label name must exist under GearList: the label found is
  // dereferenced at once.
  static TextLabel& GearText(int cell, std::string_view name) {
    GameObject& object = Node(kCollection, "GearList").GetTransform().GetChild(cell).GetGameObject();
    return *GameBehaviour::FindChildComponent<TextLabel>(object, name);
  }

  // These are positions for ShowTab, in the order of kTabIds.
  static constexpr int kSkillTab = 2;
  static constexpr int kGearTab = 1;
};

TEST_F(Roster, AHeroWithoutSomeKindOfSkillShowsThatSectionEmpty) {
  // Wren learns nothing passive, and lists her actions out of order with an id that names no action.
  ConfigTables::GetRow<CharacterRow>(kWren)->skillList = "31002021|31999999|31002011";
  Open(kWren);
  ShowTab(kSkillTab);
  // The three ids listed for Wren give two cells: 31999999 is dropped without taking a cell or
  // stopping the ids after it, and the section that gets no skill stays at zero.
  EXPECT_EQ(ActiveChildren(Section("SectionA")), 0);
  EXPECT_EQ(ActiveChildren(Section("SectionB")), 1);
  EXPECT_EQ(ActiveChildren(Section("SectionC")), 1);
}

TEST_F(Roster, SwitchingToAHeroWithFewerSkillsHidesTheCellsOfTheOneBefore) {
  // Wren keeps one action, which belongs in SectionC, while Bram has a cell in SectionB. Going
  // from him to her therefore has to switch a cell off as well as fill one.
  ConfigTables::GetRow<CharacterRow>(kWren)->skillList = "31002011";
  Open(kBram);
  ShowTab(kSkillTab);
  // Bram's cell must be seen first; without it the zero expected after the switch would prove
  // nothing.
  ASSERT_EQ(ActiveChildren(Section("SectionB")), 1);
  SelectCell(1);
  RunFrames(5);
  EXPECT_EQ(GameBehaviour::GetUiState().selectedListId, kWren);
  EXPECT_EQ(ActiveChildren(Section("SectionA")), 0);
  EXPECT_EQ(ActiveChildren(Section("SectionB")), 0);
  EXPECT_EQ(ActiveChildren(Section("SectionC")), 1);
}

TEST_F(Roster, GearNotOwnedShowsTheProgressOfItsFirstRequirementOrNone) {
  EquipmentRow& dawnbreaker = *ConfigTables::GetRow<EquipmentRow>(kDawnbreaker);
  // The row is changed before the panel opens, so the gear cells read this text when they are
  // filled.
  dawnbreaker.requirement = "43210001*8|43000001*100";
  Open(kBram);
  ShowTab(kGearTab);
  // The first pair asks for 8 of an item of which the player has none, hence "0 / 8"; the 100 of
  // the second pair is not shown.
  EXPECT_EQ(GearText(1, "Progress").GetText(), "0 / 8");
  EXPECT_EQ(GearText(0, "Rank").GetText(), "Rank 1");
  EXPECT_EQ(GearText(0, "Level").GetText(), "1");

  dawnbreaker.requirement = "";
  // Leaving the gear tab and coming back fills the cells again, which is how the changed
  // requirement gets read.
  ShowTab(0);
  ShowTab(kGearTab);
  // An empty requirement has no first pair, so the label must be cleared; a cell that merely
  // skipped it would still say "0 / 8".
  EXPECT_EQ(GearText(1, "Progress").GetText(), "");
}

TEST_F(Roster, OpensOnTheGearLastLookedAt) {
  // No tab is chosen in this test: a gear id left in the UI state is enough to open the panel on
  // the equipment tab, with the highlight on that piece in cell 1 and not on the first cell.
  GameBehaviour::GetUiState().selectedOfferId = kDawnbreaker;
  Open(kBram);
  Transform& list = Node(kCollection, "GearList").GetTransform();
  EXPECT_TRUE(Node(kCollection, "EquipmentTab").ActiveSelf());
  EXPECT_FALSE(
      GameBehaviour::FindChildComponentByName(list.GetChild(0).GetGameObject(), "Highlight")->ActiveSelf());
  EXPECT_TRUE(
      GameBehaviour::FindChildComponentByName(list.GetChild(1).GetGameObject(), "Highlight")->ActiveSelf());
}

/// The showcase's argument names a hero and a page.
TEST_F(Roster, TheShowcaseArgumentPicksAHeroAndAPage) {
  // The first part of an argument is either a position in this sorted list or a unit id. "3" picks
  // sorted[3] on page 0, "3*4" the same hero on page 4, and "10000002*5" picks Wren by id. 999 is
  // past the end and matches no id, so it falls back to the last hero.
  const auto sorted = PlayerDataCache::Instance()->GetUnitsSorted();
  const struct {
    const char* argument;
    int unitId;
    int page;
  } cases[] = {
      {"3", sorted[3]->unitId, 0},
      {"3*4", sorted[3]->unitId, 4},
      {"10000002*5", kWren, 5},
      {"999", sorted.back()->unitId, 0},
  };
  for (const auto& [argument, unitId, page] : cases) {
    // Cleared for each case, so that the hero of the case before cannot pass for this one's
    // result.
    GameBehaviour::GetUiState().selectedListId = 0;
    UIPanelManager::OpenPanel(PanelKey::UnitShowcase,
                              ValuesOnly([argument](UIPanel& panel) { panel.ApplyArgument(argument); }),
                              UIPanelManager::GetOpenPanels().back());
    AwaitPanel(PanelKey::UnitShowcase);
    EXPECT_EQ(GameBehaviour::GetUiState().selectedListId, unitId) << argument;
    EXPECT_EQ(UIPanelManager::Find<UnitShowcasePanel>()->CurrentPage(), page) << argument;
    // Goes back to the hub so that the next case opens the showcase again and applies its own
    // argument.
    UIPanelManager::OpenPanel(PanelKey::Hub, nullptr, UIPanelManager::FindOpenPanel(PanelKey::UnitShowcase));
    AwaitPanel(PanelKey::Hub);
  }
  // A first part that is no number changes nothing.
  GameBehaviour::GetUiState().selectedListId = kBram;
  UIPanelManager::OpenPanel(PanelKey::UnitShowcase,
                            ValuesOnly([](UIPanel& panel) { panel.ApplyArgument("x*4"); }));
  AwaitPanel(PanelKey::UnitShowcase);
  EXPECT_EQ(GameBehaviour::GetUiState().selectedListId, kBram);
}

TEST_F(Roster, AnimatedArtIsLoadedOnceForHeroesWhoShareIt) {
  // Gives animated art to the outfits of the first two heroes in the list; the hero in cell 2,
  // chosen later, has a plain sprite.
  GiveAnimatedArt({19000101, 19000201});
  Open(kBram);
  RunFrames(10);
  Transform& holder = Node(kCollection, "ArtHolder").GetTransform();
  ASSERT_EQ(holder.ChildCount(), 1);
  // Kept so that later checks can compare the object itself: a second copy of the same art would
  // look alike but be another object.
  const Ref<GameObject> first = holder.GetChild(0).GetGameObject();
  EXPECT_EQ(first->GetTransform().LocalPosition(), Vector3(10, -20, 0));
  // Once the art is in place, both the still portrait and the cover shown while loading must be
  // gone.
  EXPECT_FALSE(Shows(kCollection, "UnitPortrait"));
  EXPECT_FALSE(Shows(kCollection, "LoadingCover"));
  EXPECT_TRUE(IsSeen(*first));

  SelectCell(1);
  RunFrames(10);
  EXPECT_EQ(GameBehaviour::GetUiState().selectedListId, kWren);
  ASSERT_EQ(holder.ChildCount(), 1);
  // The hero has changed but the object has not, so the art was kept and not loaded a second time.
  EXPECT_EQ(Ref<GameObject>(holder.GetChild(0).GetGameObject()), first);

  // A sprite in between forgets the art, so that it is loaded anew.
  SelectCell(2);
  RunSeconds(0.5f);
  EXPECT_TRUE(Shows(kCollection, "UnitPortrait"));
  EXPECT_FALSE(Shows(kCollection, "ArtHolder"));
  SelectCell(0);
  RunFrames(10);
  ASSERT_EQ(holder.ChildCount(), 1);
  // Bram is shown again, yet with a new object, since the sprite in between dropped the first one.
  // The count of one above shows that the old art did not stay in the holder beside it.
  EXPECT_NE(Ref<GameObject>(holder.GetChild(0).GetGameObject()), first);
}

TEST_F(Roster, TheShowcaseShowsEachActionThatTheHeroHasAndHidesTheOther) {
  constexpr int kTomas = 10000004;
  // With this value Bram has one action to show, so the second block of the page must be hidden.
  ConfigTables::GetRow<CharacterRow>(kBram)->fixedAction = "31001021|5";
  GameBehaviour::GetUiState().selectedListId = kBram;
  UIPanelManager::OpenPanel(PanelKey::UnitShowcase,
                            ValuesOnly([](UIPanel& panel) { panel.ApplyArgument("10000001*1"); }),
                            UIPanelManager::FindOpenPanel(PanelKey::Hub));
  AwaitPanel(PanelKey::UnitShowcase);
  constexpr auto kShowcase = PanelKey::UnitShowcase;
  EXPECT_EQ(TextOf(kShowcase, "FirstName"), "Shield Charge");
  EXPECT_TRUE(Shows(kShowcase, "FirstSkill"));
  EXPECT_FALSE(Shows(kShowcase, "SecondSkill"));
  // Shield Charge reaches the cell ahead.
  EXPECT_TRUE(Shows(kShowcase, "first_1*0_cell"));
  // Cell names carry the offset from the hero as column*row: 1*0 is the cell ahead and -1*0 the
  // one behind, which this action does not reach.
  EXPECT_FALSE(Shows(kShowcase, "first_-1*0_cell"));

  GameBehaviour::GetUiState().selectedListId = kTomas;
  // The showcase stays open here. The state is set first and the event sent after it, which checks
  // that the block hidden for Bram comes back for a hero with two actions.
  GameBehaviour::DispatchEvent(EventName::UnitSelected, {kTomas});
  RunFrames(3);
  EXPECT_TRUE(Shows(kShowcase, "FirstSkill"));
  EXPECT_TRUE(Shows(kShowcase, "SecondSkill"));
}

/// The showcase's tabs fill their row, and an action's area lies on the same ruled ground as the gear's tips,
/// one ruled square to a cell.
TEST_F(Roster, TheShowcaseTabsFillTheirRowAndAnAreaLiesOnTheRuledGround) {
  constexpr auto kShowcase = PanelKey::UnitShowcase;
  GameBehaviour::GetUiState().selectedListId = kBram;
  UIPanelManager::OpenPanel(kShowcase, ValuesOnly([](UIPanel& panel) { panel.ApplyArgument("10000001*1"); }),
                            UIPanelManager::FindOpenPanel(PanelKey::Hub));
  AwaitPanel(kShowcase);

  const Rect tab = RectTransformUtility::ScreenRect(Node(kShowcase, "Tab0").GetRectTransform());
  const Rect row = RectTransformUtility::ScreenRect(Node(kShowcase, "tabs").GetRectTransform());
  EXPECT_NEAR(tab.height, row.height, 0.01f);

  GameObject& groundNode = *GameBehaviour::FindChildComponentByName(Node(kShowcase, "FirstGrid"), "ground");
  const Rect ground = RectTransformUtility::ScreenRect(groundNode.GetRectTransform());
  const Rect user = RectTransformUtility::ScreenRect(
      GameBehaviour::FindChildComponentByName(Node(kShowcase, "FirstGrid"), "user")->GetRectTransform());
  const Rect ahead = RectTransformUtility::ScreenRect(Node(kShowcase, "first_1*0_cell").GetRectTransform());
  EXPECT_EQ(groundNode.GetComponent<Image>()->GetSprite()->Name(), "AreaGridGround");
  // The ground is ruled in 15 by 7 squares; the cell ahead is one square to the right of the hero.
  EXPECT_NEAR(ahead.Center().x - user.Center().x, ground.width / 15, 0.01f);
  EXPECT_NEAR(ahead.Center().y, user.Center().y, 0.01f);
  // Fifteen is odd, so the middle of the ground falls inside the eighth square and not on a line;
  // the hero stands there with seven squares on either side.
  EXPECT_NEAR(user.Center().x, ground.Center().x, 0.01f);
}

/// The showcase's wardrobe shows each of the hero's outfits whole and named, a bonus line only for an outfit
/// that gives one, and no box on the top bar without a number.
TEST_F(Roster, TheShowcaseWardrobeShowsEveryOutfitWholeAndNamed) {
  constexpr auto kShowcase = PanelKey::UnitShowcase;
  // Gives the second outfit a bonus and leaves the first without one, so that both states of the
  // bonus line can be checked on one hero.
  ConfigTables::GetRow<SkinRow>(19000102)->attributeBonuses = "3002*0.05";
  GameBehaviour::GetUiState().selectedListId = kBram;
  UIPanelManager::OpenPanel(kShowcase, ValuesOnly([](UIPanel& panel) { panel.ApplyArgument("10000001*4"); }),
                            UIPanelManager::FindOpenPanel(PanelKey::Hub));
  AwaitPanel(kShowcase);
  RunSeconds(1);

  const Rect strip = RectTransformUtility::ScreenRect(Node(kShowcase, "Selector").GetRectTransform());
  Transform& entries = Node(kShowcase, "Entries").GetTransform();
  ASSERT_EQ(entries.ChildCount(), 2);
  const char* names[] = {"Watch Dress", "Gilded Plate"};
  for (int i = 0; i < 2; ++i) {
    GameObject& entry = entries.GetChild(i).GetGameObject();
    const Rect card = RectTransformUtility::ScreenRect(entry.GetRectTransform());
    // The whole card must lie between the left and right edges of the strip, so a card cut off at
    // a side fails.
    EXPECT_TRUE(card.XMin() >= strip.XMin() && card.XMax() <= strip.XMax()) << names[i];
    const Ref<GameObject> name = GameBehaviour::FindChildComponentByName(entry, "EntryName");
    EXPECT_TRUE(name->ActiveInHierarchy()) << names[i];
    EXPECT_EQ(name->GetComponent<TextLabel>()->GetText(), names[i]);
  }
  EXPECT_FALSE(Shows(kShowcase, "BonusText"));

  // Without the animation the second outfit is current at once, and three frames are enough for
  // the text to follow.
  UIPanelManager::Find<UnitShowcasePanel>()->outfitTab->selector->SetIndex(1, /*animate=*/false);
  RunFrames(3);
  EXPECT_TRUE(Shows(kShowcase, "BonusText"));
  // The bonus is stored as a fraction and shown as a percentage: 3002*0.05 becomes "Hit points
  // 5%".
  EXPECT_EQ(TextOf(kShowcase, "BonusText"), "Bonus:  Hit points 5%");

  // The oil is the first counter here, so the flame shows no box of its own.
  EXPECT_EQ(TextOf(PanelKey::Main, "CounterValue1"), "60/60");
  // Reads as a rule: if the refill button is shown, the oil number must be shown too.
  EXPECT_FALSE(Shows(PanelKey::Main, "RefillButton") && !Shows(PanelKey::Main, "OilValue"));
}

/// The wardrobe asks before it buys, and only a player who holds the price is asked.
TEST_F(Roster, AnOutfitPutOnIsWornAtOnceByTheHerosCell) {
  constexpr int kWinterCloak = 19000202;
  Give(43600000, 30);
  Open(kWren);
  OutfitRules::SendPurchase(kWinterCloak);
  // The purchase is sent as a request, so time has to pass before ownership can be checked; the
  // wear request below needs the same.
  RunSeconds(0.5f);
  ASSERT_TRUE(OutfitRules::IsOwned(kWinterCloak));
  const auto cellPortrait = [](int index) {
    GameObject& cell = Node(kCollection, "UnitList").GetTransform().GetChild(index).GetGameObject();
    return GameBehaviour::FindChildComponent<Image>(cell, "Portrait")->GetSprite()->Name();
  };
  // Owning the cloak is not wearing it: the cell keeps the old portrait until the wear request is
  // answered.
  EXPECT_EQ(cellPortrait(1), "WrenPortrait");

  OutfitRules::SendWear(GameBehaviour::GetPlayerRecord(kWren).Get(), kWinterCloak);
  RunSeconds(0.5f);
  // The panel was not opened again, so the open list must update its own cell, and Wren's alone.
  EXPECT_EQ(cellPortrait(1), "WrenWinterPortrait");
  EXPECT_EQ(cellPortrait(0), "BramPortrait");
}

TEST_F(Roster, TheWardrobeBuysWithExactlyThePriceAndNotWithLess) {
  constexpr int kGilded = 19000102;
  // The price is 30, so 29 is one short and gets the refusal, while exactly 30 gets the question.
  // The counts must rise from case to case, because the loop can give thread but not take it away.
  const struct {
    int held;
    int messageId;
  } cases[] = {{29, 80131026}, {30, 80131025}};
  for (const auto& [held, messageId] : cases) {
    // Tops the player up to the wanted count: the second case finds 29 held and gives 1.
    const int missing = held - PlayerDataCache::Instance()->GetOwnedCount(43600000);
    if (missing > 0) Give(43600000, missing);
    RunFrames(5);
    GameBehaviour::GetUiState().selectedListId = kBram;
    UIPanelManager::OpenPanel(PanelKey::Outfit, nullptr, UIPanelManager::GetOpenPanels().back());
    AwaitPanel(PanelKey::Outfit);
    RunSeconds(0.5f);
    const auto panel = UIPanelManager::Find<OutfitPanel>();
    panel->selector->SetIndex(1, /*animate=*/false);
    RunSeconds(0.5f);
    // Makes sure that the second entry is the outfit whose price the cases are built on, before
    // anything is bought.
    ASSERT_EQ(OutfitRules::OutfitOf(panel->selector->GetCurrent())->id, kGilded);

    // Started after the panel has opened, so that the one message counted comes from Buy().
    const EventLog messages(EventName::MessageBox);
    panel->Buy();
    ASSERT_EQ(messages.Count(), 1) << held;
    EXPECT_EQ(messages.Last().Get<int>(0), messageId) << held;
    UIPanelManager::OpenPanel(PanelKey::Hub, nullptr, panel);
    AwaitPanel(PanelKey::Hub);
  }
  // Holding the full price led to the question and no further: nobody confirmed it, so nothing was
  // bought.
  EXPECT_FALSE(OutfitRules::IsOwned(kGilded));
}

/// Outfits are paid in silver thread: the top bar shows it on the outfit tab, and the usual counters again
/// on the others and at home.
TEST_F(Roster, TheTopBarShowsTheSilverThreadOnTheOutfitTab) {
  constexpr auto kBar = PanelKey::Main;
  constexpr int kOutfitTab = 3;
  Give(ItemId::OutfitCurrency, 40);
  Open(kBram);
  // The extra counter must be missing at first, or its appearance on the outfit tab would prove
  // nothing.
  EXPECT_FALSE(Shows(kBar, "Counter3"));

  ShowTab(kOutfitTab);
  ASSERT_TRUE(Shows(kBar, "Counter3"));
  EXPECT_EQ(TextOf(kBar, "CounterName3"), "Silver Thread");
  EXPECT_EQ(TextOf(kBar, "CounterValue3"), "40");

  ShowTab(kGearTab);
  EXPECT_FALSE(Shows(kBar, "Counter3"));
  EXPECT_EQ(TextOf(kBar, "CounterName2"), "Watch Marks");

  // Returns to the outfit tab so that the counter is showing when the panel is left; from the gear
  // tab it would already be hidden, and the last check would pass without testing the way home.
  ShowTab(kOutfitTab);
  UIPanelManager::OpenPanel(PanelKey::Hub, nullptr, UIPanelManager::FindOpenPanel(kCollection));
  AwaitPanel(PanelKey::Hub);
  EXPECT_FALSE(Shows(kBar, "Counter3"));
}

}  // namespace
}  // namespace game
