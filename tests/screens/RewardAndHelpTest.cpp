/*
 * Covers the reward popup, the help pages, the box that lists where an item drops, and the lamp
 * refill panel. The popup tests open the panel with a list of records and read the item cells back
 * as pairs of id and count. The other groups need no helpers and use the hub fixture directly,
 * setting up config rows, stage states or owned items before they act.
 */
#include "base/Collections.h"
#include "core/ui/UiUtil.h"
#include "data/rows/Rows.h"
#include "engine/assets/AssetLibrary.h"
#include "screens/HubFixture.h"
#include "ui/framework/ItemCell.h"
#include "ui/screens/guide/GuidePagesPanel.h"
#include "ui/screens/system/ItemSourceBox.h"
#include "ui/screens/system/RewardPopupPanel.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int kSword = 40000101;
constexpr auto kPages = PanelKey::GuidePages;

class RewardPopup : public AtHubTest {
 protected:
  void Show(const std::vector<NoticeRecord>& rewards) {
    UIPanelManager::Open(Calling(&RewardPopupPanel::SetRewards, rewards));
    AwaitPanel(PanelKey::RewardPopup);
  }
  void ClickBeside() { ClickAt({100, 100}); }
  static std::vector<std::pair<int, int>> Cells() {
    // The cells come in the order of the hierarchy, so comparing the result with ElementsAre
    // checks the order on screen as well as the amounts.
    return Select(Node(PanelKey::RewardPopup, "Items").GetComponentsInChildren<ItemCell>(),
                  [](const Ref<ItemCell>& cell) { return std::pair(cell->id, cell->count); });
  }
};

TEST_F(RewardPopup, GearComesFirstAndSinglyAndAllElseIsAddedUp) {
  Show({{.id = ItemId::Coin, .count = 5},
        {.id = kSword, .count = 1},
        {.id = ItemId::Coin, .count = 7},
        {.id = kSword, .count = 1}});
  // The coins are added up to 5 + 7 = 12 in one cell, while the two swords keep a cell each and
  // move to the front.
  EXPECT_THAT(Cells(), ElementsAre(Pair(kSword, 1), Pair(kSword, 1), Pair(ItemId::Coin, 12)));
}

TEST_F(RewardPopup, AClickEndsTheSlideThenTurnsThePageThenCloses) {
  EventLog closed(EventName::RewardPopupClosed);
  // Gear is not added up, so 13 swords make 13 cells: a page of 10 and one of 3.
  Show(std::vector<NoticeRecord>(13, {.id = kSword, .count = 1}));
  // Child 9 is the last cell of the first page. It starts beyond x = 1000, and the first click
  // puts it in its place at once.
  const Transform& last = Node(PanelKey::RewardPopup, "Items").GetTransform().GetChild(9);
  EXPECT_GT(last.LocalPosition().x, 1000);
  ClickBeside();
  EXPECT_LT(last.LocalPosition().x, 300);
  EXPECT_EQ(Count(Cells()), 10);
  ClickBeside();
  EXPECT_EQ(Count(Cells()), 3);
  // The second page slides in too. Without this wait the next click would only end that slide
  // instead of closing the popup.
  RunSeconds(0.7f);
  ClickBeside();
  EXPECT_EQ(closed.Count(), 1);
}

TEST_F(RewardPopup, AnEmptyListCanBeClosed) {
  Show({});
  ClickBeside();
  EXPECT_FALSE(IsOpen(PanelKey::RewardPopup));
}

using HelpPages = AtHubTest;

TEST_F(HelpPages, AFirstVisitIsReadToItsEndAndNotRepeated) {
  // With true the pages open only if they have not been read yet; with false they open in any
  // case. The second half of the test relies on both.
  UiUtil::OpenPanelUnlessOwned(HelpId::Battle, true);
  AwaitPanel(kPages);
  const auto closes = MakeShared<int>(0);
  UIPanelManager::Find<GuidePagesPanel>()->onClosed = ValuesOnly([closes] { ++*closes; });
  EXPECT_FALSE(Shows(kPages, "PreviousButton"));
  // There are four pages, so three clicks on the next button reach the last. On a first visit the
  // close button is held back until then.
  for (int page = 0; page < 3; ++page) {
    EXPECT_FALSE(Shows(kPages, "CloseButton"));
    EXPECT_TRUE(Shows(kPages, "Caption"));
    Click(kPages, "NextButton");
  }
  EXPECT_FALSE(Shows(kPages, "Picture") || Shows(kPages, "NextButton"));
  EXPECT_TRUE(Shows(kPages, "PageText"));
  Click(kPages, "CloseButton");
  EXPECT_EQ(*closes, 1);

  UiUtil::OpenPanelUnlessOwned(HelpId::Battle, true);
  RunSeconds(1);
  EXPECT_FALSE(IsOpen(kPages));
  UiUtil::OpenPanelUnlessOwned(HelpId::Battle, false);
  AwaitPanel(kPages);
  // A repeated visit need not be read through, so closing is offered from the first page.
  EXPECT_TRUE(Shows(kPages, "CloseButton"));
  EXPECT_EQ(Node(kPages, "Dots").GetTransform().ChildCount(), 4);
}

using ItemSources = AtHubTest;

TEST_F(ItemSources, ReachedStagesArePreferredAndOnlyTheyAreLinks) {
  constexpr int kItem = 43999001;
  AddRow<ItemInfoRow>(kItem);
  // All six stages drop the item, as the second id in their list, so a match has to look past the
  // first one.
  for (int id = 21999001; id <= 21999006; ++id) AddRow<StageConfigRow>(id).dropList = "43000001|43999001";
  ConfigTables::GetRow<StageConfigRow>(21999001)->hiddenFromSources = 1;
  for (const int id : {21999001, 21999005, 21999006}) PlayerDataCache::Instance()->stageStates.Set(id, 0);
  // Stage 1 is hidden, although reached. Of the other five, the reached 5 and 6 are taken first
  // and the unreached 2 fills the third place; 3 and 4 are left out. The result is then in order
  // of id.
  EXPECT_THAT(Select(ItemSourceBox::FindSources(kItem), [](const auto& stage) { return stage->id; }),
              ElementsAre(21999002, 21999005, 21999006));

  const auto hub = UIPanelManager::FindOpenPanel(PanelKey::Hub);
  ItemSourceBox& box =
      GameBehaviour::InstantiateUnder(LoadAsset<GameObject>("ItemSourceBox"), hub->GetTransform())
          .AddComponent<ItemSourceBox>();
  box.Show(kItem, hub);
  // Source0 is the unreached stage 2 and takes no click. Source1 is the reached stage 5.
  EXPECT_FALSE(Node(PanelKey::Hub, "Source0").GetComponent<ClickListener>()->onClick);
  EXPECT_TRUE(Node(PanelKey::Hub, "Source1").GetComponent<ClickListener>()->onClick);
  // The same box is shown again for an item without sources, so the earlier entries have to be
  // hidden.
  box.Show(kSword, hub);
  EXPECT_FALSE(Shows(PanelKey::Hub, "Source0"));
}

using Refill = AtHubTest;

TEST_F(Refill, AnOptionIsChosenPaidAndThenRefusedByName) {
  constexpr auto kPanel = PanelKey::CounterRefill;
  constexpr int kFlask = 43100001;
  const auto owned = [](int id) { return PlayerDataCache::Instance()->GetOwnedCount(id); };
  // At least one flask is needed, or the item option would be refused before it was ever used.
  if (owned(kFlask) == 0) Give(kFlask, 1);
  Click(PanelKey::Main, "RefillButton");
  AwaitPanel(kPanel);
  // A full lamp names its oil and has no drop to wait for.
  EXPECT_EQ(TextOf(kPanel, "OilAmount"), "Lamp oil: 60 of 60");
  EXPECT_EQ(TextOf(kPanel, "Countdown"), "The lamp is full.");
  EXPECT_EQ(TextOf(kPanel, "PremiumOffer"), "Pay 10 for 60 lamp oil");
  Click(kPanel, "ConfirmButton");
  // The premium offer adds nothing while the lamp is full, so the amount stays at 60. A flask, in
  // contrast, may lift it above that.
  EXPECT_EQ(owned(ItemId::Stamina), 60);

  Click(kPanel, "ItemArea");
  // The count is read once before the loop, as each confirmed click uses up one flask.
  for (int left = owned(kFlask); left > 0; --left) Click(kPanel, "ConfirmButton");
  EXPECT_GT(owned(ItemId::Stamina), 60);
  EXPECT_EQ(TextOf(kPanel, "ItemOwned"), "Owned: 0");
  Click(kPanel, "ConfirmButton");
  // The expected name is read from the panel, so the check holds whatever the flask is called in
  // the config.
  EXPECT_EQ(TextOf(PanelKey::MessageBox, "Message"), "You do not have enough: " + TextOf(kPanel, "ItemName"));
}

}  // namespace
}  // namespace game
