/*
 * Tests the reusable cells that show an item in a row, and a list of selectable tabs. GetItemCell
 * takes the row's cell at an index, or makes it if there is none yet, and fills it; the tests call
 * it or Setup again on the same cell to see that nothing of the earlier item stays. Later tests
 * send clicks through the cell's ClickListener and follow the list from adding entries to
 * selecting and removing them.
 */
#include "ui/framework/ItemCell.h"

#include "ProbePanels.h"
#include "core/RowIds.h"
#include "core/ui/UiUtil.h"
#include "data/rows/CharacterRows.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "model/LevelScaledValue.h"
#include "model/PlayerDataCache.h"
#include "ui/framework/ItemList.h"
#include "views/ItemCellPrefabView.h"
#include "views/ItemListEntryPrefabView.h"
#include "views/ItemListPrefabView.h"

namespace game {
namespace {

class Items : public PanelTest {
 protected:
  void SetUp() override {
    PanelTest::SetUp();
    panel = Open<ProbePanel>();
    row = panel->View().Cells()->GetGameObject();
  }

  // Activity is taken over the whole hierarchy, so a text under a switched-off parent also reads
  // "hidden".
  static std::string Shown(const Ref<ViewNode>& node) {
    return node->GetGameObject()->ActiveInHierarchy() ? node->GetText()->GetText() : "hidden";
  }

  Ref<ProbePanel> panel;
  Ref<GameObject> row;
};

TEST_F(Items, ACellIsUsedAgainForWhateverRowComes) {
  ItemCell& cell = GameBehaviour::GetItemCell(row, ItemId::Coin, 250);
  // The lambda holds the view by reference and reads it afresh at each call, so it serves every
  // later Setup of the cell.
  const auto numbers = [&view = cell.GetView()] {
    return Shown(view.ItemCount()) + " " + Shown(view.LevelText()) + " " + Shown(view.RankText());
  };
  EXPECT_EQ(numbers(), "250 hidden hidden");

  const Shared<EquipmentRow> sword = *ConfigTables::GetTable<EquipmentRow>().begin();
  const auto gear = MakeShared<LevelScaledValue>(sword, 5, 3);
  EXPECT_EQ(&GameBehaviour::GetItemCell(row, sword->id, 1, true, false, gear), &cell);
  EXPECT_EQ(numbers(), "hidden hidden hidden");
  // As a preview the gear shows neither level nor rank; only after this do its level 5 and rank 3
  // appear.
  gear->isPreview = false;
  cell.Setup(sword->id, 1, true, false, gear);
  EXPECT_EQ(numbers(), "hidden 5 3");
  EXPECT_EQ(cell.GetView().RankGroup()->GetTransform()->LocalPosition().y, -38);

  // A bare row shows the level of its level text; the player's own hero is always at level 100.
  ConfigTables::GetRow<CharacterRow>(CharacterId::HubDefault)->displaySpec = "1*7";
  cell.Setup(CharacterId::HubDefault, 0);
  EXPECT_EQ(numbers(), "hidden 7 hidden");
  PlayerDataCache::Instance()->FillAllFromTables();
  cell.Setup(CharacterId::HubDefault, 0, true, false,
             GameBehaviour::GetPlayerRecord(CharacterId::HubDefault));
  EXPECT_EQ(numbers(), "hidden 100 hidden");
  // Id 0 switches the cell off instead of leaving the last item in view.
  EXPECT_FALSE(GameBehaviour::GetItemCell(row, 0).GetGameObject().ActiveSelf());
}

TEST_F(Items, ARowsCellsAreTakenByIndexAndShowTheCheckMarkAndStateMarkerAsAsked) {
  std::vector<ItemCell*> cells;
  for (int index = 0; index < 3; ++index) {
    // The last three arguments are the check mark, the index in the row and the state marker.
    cells.push_back(
        &GameBehaviour::GetItemCell(row, ItemId::Coin, 1, true, false, {}, index == 1, index, index == 2));
  }
  // Each cell's check mark, then its state marker.
  const auto marks = [&] {
    std::string shown;
    for (ItemCell* cell : cells) {
      shown += cell->GetView().Check()->IsActive() ? 'x' : '-';
      shown += cell->GetView().StateMarker()->IsActive() ? 's' : '-';
    }
    return shown;
  };
  EXPECT_EQ(marks(), "--x--s");
  // Asking in the order 2, 0, 1 shows that the index, and not the order of calls, picks the cell;
  // the count of 3 below shows that none was added.
  for (const int index : {2, 0, 1}) {
    EXPECT_EQ(
        &GameBehaviour::GetItemCell(row, ItemId::Coin, 2, true, false, {}, index != 1, index, index != 1),
        cells[index]);
  }
  EXPECT_EQ(marks(), "xs--xs");
  EXPECT_EQ(row->GetComponentsInChildren<ItemCell>(true).size(), 3u);
}

TEST_F(Items, AnIconStillLoadingShowsNoOtherItemsIcon) {
  const Shared<EquipmentRow> sword = *ConfigTables::GetTable<EquipmentRow>().begin();
  ItemCell& cell = GameBehaviour::GetItemCell(row, sword->id, 1);
  const Ref<Image> icon = cell.GetView().ItemIcon()->GetImage();
  const std::string wanted = UiUtil::LocalizeAssetName(sword->iconName);
  const auto shownName = [&] {
    return icon->GetSprite() ? icon->GetSprite()->Name() : std::string("nothing");
  };
  // Until its own sprite arrives, the cell shows nothing, never the prefab's picture.
  EXPECT_THAT(shownName(), testing::AnyOf(std::string("nothing"), wanted));
  ASSERT_TRUE(RunUntil([&] { return shownName() == wanted; }));
}

TEST_F(Items, AClickAsksForTheTipAndOnlyTheCellsOwnListenerIsTakenOff) {
  const EventLog tips(EventName::ItemTipRequested);
  ItemCell& cell = GameBehaviour::GetItemCell(row, ItemId::Coin, 1);
  cell.Setup(ItemId::Coin, 1, /*clickable=*/false);
  EXPECT_FALSE(cell.GetComponent<ClickListener>());
  cell.Setup(ItemId::Premium, 1, /*clickable=*/true, /*selectMode=*/true);
  // Set after Setup and still found in the event, so the tag is not fixed when the cell is filled.
  cell.tag = 12;
  Settle();
  Click(cell.GetGameObject());
  const EventArgs& tip = tips.Last();
  EXPECT_EQ(tip.Get<int>(0), ItemId::Premium);
  EXPECT_TRUE(tip.Get<bool>(1) && tip[2].IsNull());
  EXPECT_EQ(tip.Get<int>(3), 12);

  // This listener belongs to the panel, so a Setup with clickable off must leave it in place.
  panel->BindClick(cell.GetGameObject(), [] {});
  cell.Setup(ItemId::Coin, 1, /*clickable=*/false);
  EXPECT_TRUE(cell.GetComponent<ClickListener>());
}

TEST_F(Items, OnlyAFirstClearRewardEndsItsFlipWithANote) {
  ItemCell& cell = GameBehaviour::GetItemCell(row, ItemId::Coin, 1);
  // Both grades flip alike, with the cover on at once and off within half a second; the note
  // appears for 7 alone.
  for (const auto& [grade, note] : {std::pair(3, "hidden"), std::pair(7, "First clear")}) {
    cell.PlayFlip(grade);
    EXPECT_TRUE(cell.GetView().FlipCover()->GetGameObject()->ActiveSelf());
    RunSeconds(0.5f);
    EXPECT_FALSE(cell.GetView().FlipCover()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Shown(cell.GetView().Note()), note);
  }
}

TEST_F(Items, AListSelectsTheClickedTabAndScrollsFromSixOn) {
  constexpr int kFirstText = 80250004, kOtherText = 80410029;
  ItemList& list = *GameRoot::InstantiateUnder(LoadAsset<GameObject>("ItemList"), panel->GetTransform())
                        .GetComponent<ItemList>();
  const ScrollRect& scroll = *list.GetView().ListScroll()->GetScrollRect();
  std::string heard;
  const ClickHandler other = ValuesOnly([&heard] { heard += "other "; });
  // Adding an entry as selected does not run its handler: heard begins with "other ".
  const auto first = list.AddItem(ValuesOnly([&heard] { heard += "first "; }), kFirstText, /*selected=*/true);
  for (int i = 0; i < 4; ++i) list.AddItem(other, kOtherText);
  EXPECT_FALSE(scroll.vertical);
  // The first entry and four others make five, which do not scroll; this sixth turns scrolling on.
  list.AddItem(other, kOtherText);
  EXPECT_TRUE(scroll.vertical);

  Settle();
  Click(list.FindEntry(kOtherText)->GetGameObject());
  EXPECT_FALSE(first->Selected()->GetGameObject()->ActiveSelf());
  // All five others share this handler and go together, so the next select finds no entry and adds
  // nothing to heard. The 1 at the end matches the one entry left.
  list.RemoveByHandler(other);
  list.SelectByValue(kOtherText);
  list.SelectByValue(kFirstText);
  EXPECT_EQ(heard, "other first ");
  EXPECT_EQ(list.UpdateScroll(), 1);
}

}  // namespace
}  // namespace game
