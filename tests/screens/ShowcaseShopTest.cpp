/*
 * Drives the showcase shop with real clicks, and in two tests with answers handed straight to
 * GameRoot, to check its preview, purchases, ticket rolls and the way to the boxes screen and
 * back. Costs and grants are read from PlayerDataCache, so a test notes the coins before it buys.
 * ShowcaseSpecialEntry adds a goods row to the client's data before the panel opens; the rules
 * learn of that row only in the test that extends their configuration file. CloseRewards stands
 * between purchases, since a reward popup has to be gone before the next click on the shop.
 */
#include <filesystem>

#include "base/Files.h"
#include "base/Json.h"
#include "core/ObjectValueTags.h"
#include "data/config/ConfigBuilder.h"
#include "data/config/ConfigStore.h"
#include "data/rows/ItemRows.h"
#include "engine/application/Application.h"
#include "model/PlayerRecords.h"
#include "model/RequestChannel.h"
#include "protocol/RequestKind.h"
#include "protocol/ResponseEnvelope.h"
#include "rules/RulesServer.h"
#include "rules/account/DevCommand.h"
#include "screens/HubFixture.h"
#include "ui/screens/shop/ShowcaseShopPanel.h"
#include "ui/screens/system/RewardPopupPanel.h"
#include "ui/widgets/CutscenePreview.h"

namespace game {
namespace {

constexpr auto kShop = PanelKey::ShowcaseShop;

class ShowcaseShop : public AtHubTest {
 protected:
  void SetUp() override {
    AtHubTest::SetUp();
    UIPanelManager::OpenPanel(kShop);
    AwaitPanel(kShop);
  }
  ShowcaseShopPanel& Panel() { return *UIPanelManager::Find<ShowcaseShopPanel>(); }

  /// The click target of the goods entry.
  GameObject& GoodsTarget(int goodsId) {
    // Entries are found by the slot that their tag carries, not by name or position. Is comes
    // before As because tags in the same panel can hold other types. A missing entry throws, so a
    // test stops there with the goods id in the message.
    for (const Ref<ObjectValueTags>& tags :
         Panel().GetGameObject().GetComponentsInChildren<ObjectValueTags>()) {
      if (tags->value.Is<ShowcaseEntrySlot>() && tags->value.As<ShowcaseEntrySlot>().goods->id == goodsId)
        return tags->GetGameObject();
    }
    throw StateError(fmt::format("The showcase shows no goods {}", goodsId));
  }
  void ClickObject(GameObject& object) {
    // The frame lets the layout settle before the rectangle is read; the click goes to a point on
    // the screen, not to the object.
    RunFrames();
    ClickAt(RectTransformUtility::ScreenRect(object.GetRectTransform()).Center());
  }
  void CloseRewards() {
    // The popup comes with an answer, some frames after the click, so it is awaited before it is
    // closed. The second wait also covers the panel manager's own work, so that the next click
    // does not fall into the closing.
    ASSERT_TRUE(RunUntil([] { return IsOpen(PanelKey::RewardPopup); }));
    UIPanelManager::ClosePanel(UIPanelManager::Find<RewardPopupPanel>(), true);
    ASSERT_TRUE(RunUntil([] { return !IsOpen(PanelKey::RewardPopup) && !UIPanelManager::IsProcessing(); }));
  }
  /// The message box is always there, and shows its window while it asks or tells something.
  static bool AsksOrTells() { return Shows(PanelKey::MessageBox, "Window"); }
  static int Coins() { return PlayerDataCache::Instance()->GetOwnedCount(ItemId::Coin); }

  static constexpr int kLanternShowcase = 47000006;
  /// 20 coins, and no limit.
  static constexpr int kUnlimitedGoods = 48000602;
  static constexpr int kTicket = 43000009;
};

TEST_F(ShowcaseShop, TheFirstShowcaseIsChosenAndItsCutscenePlaysInThePreview) {
  EXPECT_EQ(Panel().SelectedRecordId(), 47000006);
  EXPECT_EQ(Panel().ShownRecordId(), 47000006);
  RunFrames(10);
  ASSERT_TRUE(Panel().PreviewInstance());
  EXPECT_EQ(CutscenePreview::Current(), Panel().PreviewInstance());
  EXPECT_FALSE(Node(kShop, "StillImage").GetComponent<Image>()->Enabled());
  EXPECT_FALSE(Shows(kShop, "InfoButtonA")) << "only the partner store's builds explain the draws";

  // No frame runs between this call and the checks, so stopping has to clear the instance and
  // bring back the still picture at once.
  Panel().StopPreview();
  EXPECT_FALSE(Panel().PreviewInstance());
  EXPECT_FALSE(CutscenePreview::Current());
  EXPECT_TRUE(Node(kShop, "StillImage").GetComponent<Image>()->Enabled());
}

TEST_F(ShowcaseShop, ThePoolButtonStandsInsideTheWindow) {
  RunFrames();
  const Rect window = RectTransformUtility::ScreenRect(Node(kShop, "Details").GetRectTransform());
  const Rect pool = RectTransformUtility::ScreenRect(Node(kShop, "PoolButton").GetRectTransform());
  EXPECT_LE(pool.XMax(), window.XMax());
  EXPECT_GE(pool.XMin(), window.XMin());
  EXPECT_GE(pool.YMin(), window.YMin());
}

TEST_F(ShowcaseShop, GoodsWithoutALimitAskEachTimeAndAreBoughtAgainAndAgain) {
  const int coins = Coins();
  for (int bought = 1; bought <= 4; ++bought) {
    // The target is looked up in each round, so the test does not depend on the entry's object
    // outliving a purchase. After the third round the player has paid 3 * 20 = 60 coins.
    ClickObject(GoodsTarget(kUnlimitedGoods));
    ASSERT_TRUE(RunUntil([] { return AsksOrTells(); }));
    EXPECT_EQ(TextOf(PanelKey::MessageBox, "Message"), "Pay 20 Coins for 1 Rough Whetstone?");
    Click(PanelKey::MessageBox, "ConfirmButton");
    CloseRewards();
    EXPECT_EQ(Coins(), coins - bought * 20);
  }
}

/// A showcase whose last goods are paid with a roll ticket: its special entry.
class ShowcaseSpecialEntry : public ShowcaseShop {
 protected:
  void SetUp() override {
    // Calls the base of ShowcaseShop and not ShowcaseShop itself, whose set-up would open the
    // panel before the row below exists.
    AtHubTest::SetUp();
    StoreDataHRow& special = AddRow<StoreDataHRow>(48000699);
    special.entryGroup = 6;
    special.currencyId = kTicket;
    special.nameTextId = 80260046;
    UIPanelManager::OpenPanel(kShop);
    AwaitPanel(kShop);
  }
  static void SetTickets(int count) {
    // GetOrAdd makes the category and the record when the player has none yet. Only the client's
    // cache changes; the rules are not told of these tickets.
    PlayerDataCache::Instance()->itemsByCategory.GetOrAdd(ItemCategory::Item).GetOrAdd(kTicket).count = count;
  }
};

TEST_F(ShowcaseSpecialEntry, ShowsTheTicketsAndRollsOnlyWithOne) {
  GameObject& target = GoodsTarget(48000699);
  const Ref<Transform> cell = target.GetTransform().Parent();
  // Goods paid with the ticket swap the price group of their cell for the special group.
  EXPECT_FALSE(cell->Find("PriceGroup")->GetGameObject().ActiveSelf());
  EXPECT_TRUE(cell->Find("SpecialGroup")->GetGameObject().ActiveSelf());

  ClickObject(target);
  // Gives a message box ten frames to appear, so that its absence means something.
  RunFrames(10);
  EXPECT_FALSE(AsksOrTells()) << "without a ticket nothing is asked of the rules";

  // The rules know no such ticket (its row is the client's alone) and refuse the roll: it was asked for.
  SetTickets(1);
  ClickObject(GoodsTarget(48000699));
  ASSERT_TRUE(RunUntil([] { return AsksOrTells(); }));
  EXPECT_EQ(TextOf(PanelKey::MessageBox, "Message"), "That does not exist.");
  EXPECT_FALSE(IsOpen(PanelKey::RewardPopup));
}

TEST_F(ShowcaseSpecialEntry, WithATicketThatTheRulesKnowARollIsShownAndTheLastTicketGrantsIt) {
  // The rules learn of the ticket and of goods paid with it: 5 coins for one ticket. A configuration file is
  // a list of tables, so rows written after it join its tables.
  rules::ConfigBuilder extra;
  // The doubled braces are fmt's way to write a single brace, so the text that reaches the parser
  // is plain JSON.
  extra.AddRow("items", Json::Parse(fmt::format(R"({{ "id": {}, "costKind": 8 }})", kTicket)));
  // The id is that of the client's row from SetUp, so the click on that entry names goods that the
  // rules now know.
  extra.AddRow("shopGoods",
               Json::Parse(fmt::format(R"({{ "id": 48000699, "outerKey": 699, "value": {}, "amount": 5,
                                                       "currencyId": {}, "price": 1 }})",
                                       ItemId::Coin, kTicket)));
  rules::RulesServer& server = RequestChannel::Instance()->Server();
  const std::filesystem::path file = Application::StreamingAssetsPath() / rules::RulesServer::kConfigFile;
  Bytes content = ReadFile(file);
  const Bytes rows = extra.Build();
  // The new rows go behind the bytes just read, so what was configured before stays in the file.
  content.insert(content.end(), rows.begin(), rows.end());
  WriteFile(file, content);
  // The server is already running with the earlier configuration and has to load the file again to
  // see the new rows.
  ASSERT_TRUE(server.Config().Load());
  // The tickets are asked for by a request, unlike in SetTickets, so the rules own them as well
  // and can take them away. The wait below ends when the answer has brought the count into the
  // cache.
  PlayerRequests::Request143(static_cast<int>(rules::DevCommandType::AddItem), kTicket, 2, 0, "");
  ASSERT_TRUE(RunUntil([] { return PlayerDataCache::Instance()->GetOwnedCount(kTicket) == 2; }));
  const int coins = Coins();

  // With two tickets, one is spent on a roll that is shown and kept, not granted.
  ClickObject(GoodsTarget(48000699));
  CloseRewards();
  EXPECT_EQ(PlayerDataCache::Instance()->GetOwnedCount(kTicket), 1);
  EXPECT_EQ(Coins(), coins);

  // The last ticket grants what it rolls.
  ClickObject(GoodsTarget(48000699));
  CloseRewards();
  EXPECT_EQ(PlayerDataCache::Instance()->GetOwnedCount(kTicket), 0);
  EXPECT_EQ(Coins(), coins + 5);
}

TEST_F(ShowcaseShop, ARollAnswerShowsItsRewards) {
  ResponseEnvelope answer;
  answer.message = GameMessage(RequestKind::RollItemContents, kTicket);
  answer.message.notices = {{.id = ItemId::Coin, .count = 5}};
  // No request is sent: the answer is handed in as if it had just come. CloseRewards is the check
  // itself, as it asserts that the popup opens and closes.
  GameRoot::Instance().OnResponse(answer);
  CloseRewards();
}

TEST_F(ShowcaseShop, ARedeemAnswerListsTheShowcasesAgainAndShowsItsRewards) {
  const auto shownRecords = [&] {
    int shown = 0;
    // The search includes inactive objects, so a record counts only when it is active and its tag
    // holds a ShopRecord; the bool adds 1 or 0.
    for (const Ref<ObjectValueTags>& tags :
         Node(kShop, "Records").GetComponentsInChildren<ObjectValueTags>(true))
      shown += tags->GetGameObject().ActiveInHierarchy() && tags->value.Is<rules::ShopRecord>();
    return shown;
  };
  ASSERT_EQ(shownRecords(), 1);
  // The redeemed ticket has closed the showcase.
  PlayerDataCache::Instance()->shopRecords.Remove(kLanternShowcase);
  ResponseEnvelope answer;
  answer.message = GameMessage(RequestKind::RedeemItemContents, kTicket);
  answer.message.notices = {{.id = ItemId::Coin, .count = 5}};
  GameRoot::Instance().OnResponse(answer);
  RunFrames(3);
  // Checked while the rewards are still unclosed: the list does not wait for the popup to go.
  EXPECT_EQ(shownRecords(), 0);
  CloseRewards();
}

/// A new player who holds two gloom chests.
class BoxesFromTheShop : public AtHubTest {
 protected:
  static constexpr int kGloomChest = 43300002;

  void SetUp() override {
    AtHubTest::SetUp();
    Give(kGloomChest, 2);
    // The chests arrive with an answer, and the boxes screen is later expected to show this count.
    ASSERT_TRUE(RunUntil([] { return PlayerDataCache::Instance()->GetOwnedCount(kGloomChest) == 2; }));
  }
};

TEST_F(BoxesFromTheShop, TheShopLeadsToTheShowcaseWhoseBoxesScreenLeadsBackThere) {
  Click(PanelKey::Hub, "ShopButton");
  AwaitPanel(PanelKey::Shop);
  Click(PanelKey::Shop, "ShowcaseButton");
  AwaitPanel(kShop);
  EXPECT_FALSE(IsOpen(PanelKey::Shop));

  Click(kShop, "OpenItemUseButton");
  AwaitPanel(PanelKey::ItemUse);
  EXPECT_FALSE(IsOpen(kShop));
  EXPECT_EQ(TextOf(PanelKey::ItemUse, "ItemName"), "Gloom Chest");
  EXPECT_EQ(TextOf(PanelKey::ItemUse, "OwnedCount"), "You have 2");

  // The back button belongs to the Main panel and serves both screens; where it leads depends on
  // the screen that is open when it is clicked.
  Click(PanelKey::Main, "BackButton");
  AwaitPanel(kShop);
  EXPECT_FALSE(IsOpen(PanelKey::ItemUse));
  // The showcase itself goes back to the hub.
  Click(PanelKey::Main, "BackButton");
  AwaitPanel(PanelKey::Hub);
  EXPECT_FALSE(IsOpen(kShop));
}

}  // namespace
}  // namespace game
