/*
 * Checks what shops sell, when their goods are renewed, and what boxes give. Each test states its
 * shop or box as JSON, which Open or Hand sets into a larger config and passes to Start, so it
 * begins with a new player. The tests then send requests in a fixed order and read result codes,
 * notices and what is held. Many steps lean on the ones before them, because limits, counters and
 * pending rolls carry over within a test.
 */
#include "rules/RulesTest.h"

namespace rules {
namespace {

using enum RequestKind;
using enum ResultCode;

class ShopTest : public RulesTest {
 protected:
  /// Every shop sells the same six slots.
  void Open(std::string_view shops, std::string_view otherTables = "") {
    // Doubled braces are for fmt. The last text is an argument, so its braces stay single. Other
    // tables are followed by more members, so they must end with a comma. Slot 6 differs from the
    // rest in its slotMap and is not for sale, and slot 5 is a bundle that holds the sword.
    Start(fmt::format(R"({{ "shops": [{}], {} {} }})", shops, otherTables, R"(
      "items": [{ "id": 210, "itemType": 9, "rewardSetIds": [211] }], "packages": [{ "id": 211, "rewards": [[41, 1]] }],
      "shopGoods": [
        { "id": 221, "innerKey": 1, "slotMap": [7], "value": 5, "amount": 2, "currencyId": 1, "price": 4, "bonus": [[7, 1]] },
        { "id": 222, "innerKey": 2, "slotMap": [7], "value": 6, "amount": 1, "limited": true, "purchaseLimit": 3 },
        { "id": 223, "innerKey": 3, "slotMap": [7], "value": 4, "amount": 1, "hasOwnLimit": true, "ownLimit": 1 },
        { "id": 224, "innerKey": 4, "slotMap": [7], "value": 41, "amount": 1, "currencyId": 1, "price": 9 },
        { "id": 225, "innerKey": 5, "slotMap": [7], "value": 210, "amount": 1 },
        { "id": 226, "innerKey": 6, "slotMap": [8], "value": 5, "amount": 1 }])"));
  }

  ShopRecord Listed(int shopId) {
    // Replaces the last answer, so check the notices of a purchase before calling this. Listing
    // also matters to the server: goods cannot be bought until the shop has been listed.
    Send(GetShops);
    return answer.entryChanges.Get(shopId);
  }
};

TEST_F(ShopTest, PurchasesMindPriceLimitsAndWhatIsOwned) {
  Open(R"({ "id": 201, "renewMode": 2 })");
  // Refused because the shop has not been listed yet.
  EXPECT_EQ(Send(BuyFromShop, 201, 1), GoodsUnavailable);
  EXPECT_THAT(Listed(201).boughtById.Keys(), ElementsAre(225, 224, 223, 222, 221));
  EXPECT_EQ(Send(BuyFromShop, 201, 1, 5), Ok);
  // The amount grows with the quantity, 5 times 2 stones, but the bonus comes once per purchase.
  EXPECT_EQ(Received(), (IdCounts{{kStone, 10}, {kSalt, 1}}));

  const ExpectedError emptySlots("cannot buy");
  // The rows run in order on one account. After 20 gold is spent 980 is left, and 246 times 4 is
  // 984. A quantity of 1 << 30 times 4 does not fit an int. Slot 2 allows 3: two are bought, two
  // more are refused, and a quantity of 0 counts as one.
  for (const auto& [slot, quantity, expected] : {std::tuple{1, 246, NotEnoughGold},
                                                 {1, 1 << 30, InvalidRequest},
                                                 {2, 2, Ok},
                                                 {2, 2, LimitReached},
                                                 {2, kIntMax, LimitReached},
                                                 {2, 0, Ok},
                                                 {3, 1, Ok},
                                                 {3, 1, LimitReached},
                                                 {4, 1, Ok},
                                                 {5, 1, BundleGearOwned},
                                                 {6, 1, GoodsUnavailable},
                                                 {-1, 1, GoodsUnavailable}}) {
    EXPECT_EQ(Send(BuyFromShop, 201, slot, quantity), expected) << slot << " x " << quantity;
  }
  // Slot 4 sells the sword, which the player has from the start. The purchase is Ok, yet its price
  // of 9 is not missing here.
  EXPECT_EQ(Held(kGold), 980);
  EXPECT_EQ(Listed(201).boughtById.Get(222), 3);
}

TEST_F(ShopTest, GoodsInASlotBeyondAnyArrayLeaveTheShopEmpty) {
  const ExpectedError noGoods("The shop 201 has no goods");
  // The slot number must not be taken for the length of an array, which would need two billion
  // places. The shop is listed without goods, and the purchase is refused.
  Start(R"({ "shops": [{ "id": 201, "renewMode": 2 }],
    "shopGoods": [{ "id": 221, "innerKey": 2000000000, "slotMap": [7], "value": 5, "amount": 1 }] })");
  EXPECT_EQ(Send(GetShops), Ok);
  const ExpectedError emptySlot("cannot buy");
  EXPECT_EQ(Send(BuyFromShop, 201, 2000000000), GoodsUnavailable);
  EXPECT_EQ(Held(kStone), 0);
}

TEST_F(ShopTest, GoodsAreRenewedByTheShopsMode) {
  struct Case {
    const char* mode;
    DateTime start, end;
    ResultCode nextWeek;
    int boughtNextWeek;
  };
  // The first mode has no period, so purchases keep adding up: one before the week turns and one
  // after make 2. The second runs from Monday to the last second of Sunday. The third cuts the day
  // into blocks of six hours, and 10:00 falls in the one from 6:00 to 12:00.
  for (const auto& [mode, start, end, nextWeek, boughtNextWeek] :
       {Case{R"("renewMode": 1)", {}, {}, Ok, 2},
        Case{R"("renewMode": 2)", {2025, 3, 10}, {2025, 3, 16, 23, 59, 59}, GoodsUnavailable, 0},
        Case{R"("renewMode": 3, "periodHours": 6)",
             {2025, 3, 12, 6},
             {2025, 3, 12, 12},
             GoodsUnavailable,
             0}}) {
    SCOPED_TRACE(mode);
    // The round before moved the clock on, and Open does not set it back.
    clock.Set({2025, 3, 12, 10});
    Open(fmt::format(R"({{ "id": 201, {} }})", mode));
    const ShopRecord listed = Listed(201);
    EXPECT_EQ(std::tie(listed.start, listed.end), std::tie(start, end));
    Send(BuyFromShop, 201, 2);
    EXPECT_EQ(answer.entryChanges.Get(201).start, start);
    EXPECT_EQ(Listed(201).boughtById.Get(222), 1);
    clock.Set({2025, 3, 17});
    // Sent before the shop is listed again, so in the modes with a period the old goods have run
    // out and nothing can be bought.
    EXPECT_EQ(Send(BuyFromShop, 201, 2), nextWeek);
    EXPECT_EQ(Listed(201).boughtById.Get(222), boughtNextWeek);
  }
}

TEST_F(ShopTest, AnOfferShowsInItsWindowWhileItsTargetIsNotOwned) {
  Open(R"({ "id": 201 })", R"("eventEntries": [{ "id": 203, "activityId": 202, "targetId": 201 }],
    "eventWindows": [{ "id": 202, "kind": 2, "offerKind": 3, "offerTargetId": 7, "offerCount": 2, "endTime": "2025-04-01" }],)");
  // The offer goes away at two of the target, so with one held it still shows.
  Hold(kSalt, 1);
  EXPECT_EQ(Listed(201).end, DateTime(2025, 4, 1));
  // The bonus of slot 1 is the second salt, which completes the target and removes the shop.
  EXPECT_EQ(Send(BuyFromShop, 201, 1), Ok);
  EXPECT_EQ(Listed(201).changeState, ChangeState::Removed);
  // Takes the salt away again, so that the end of the window is the sole reason left for the
  // removal.
  Hold(kSalt, 0);
  clock.Set({2025, 4, 2});
  EXPECT_EQ(Listed(201).changeState, ChangeState::Removed);
}

TEST_F(ShopTest, RestocksAreCountedByTheDay) {
  Open(R"({ "id": 201, "shopKind": 4, "renewMode": 2 })");
  Listed(201);
  Send(BuyFromShop, 201, 2);
  // The first restock of a day costs 1 gem. The row for the second has no restock cost, so that
  // one is refused. The next day counts from the start, which makes 2 gems in all and leaves 8 of
  // 10.
  EXPECT_EQ(Send(RestockShop, 201), Ok);
  EXPECT_EQ(answer.entryChanges.Get(201).boughtById.Get(222), 0);
  EXPECT_EQ(answer.entryChanges.Get(201).refreshCount, 1);
  EXPECT_EQ(Send(RestockShop, 201), LimitReached);
  clock.Set({2025, 3, 13});
  EXPECT_EQ(Send(RestockShop, 201), Ok);
  clock.Set({2025, 3, 17});
  // The week for which the goods were listed is over. The refusal costs nothing.
  EXPECT_EQ(Send(RestockShop, 201), ShopExpired);
  EXPECT_EQ(Held(kGem), 8);
}

TEST_F(ShopTest, OneMerchantIsPresentAndCanBeSentAway) {
  Open(R"({ "id": 201, "shopKind": 2, "weekNumber": 10 }, { "id": 202, "shopKind": 2, "weekNumber": 12 })");
  const ExpectedError complaints("merchant");
  EXPECT_EQ(Send(BuyFromShop, 201, 1), GoodsUnavailable);
  EXPECT_EQ(Listed(201).end, DateTime(2025, 3, 16, 23, 59, 59));
  EXPECT_EQ(Listed(202).changeState, ChangeState::Removed);
  EXPECT_EQ(Send(BuyFromShop, 201, 1), Ok);

  // For a merchant this request brings in the next one, named in arg5, and takes the switch cost
  // of 2 gems instead of the restock cost of 1. The count of refreshes goes over to the newcomer.
  EXPECT_EQ(Send(RestockShop, 201), Ok);
  EXPECT_EQ(answer.arg5, 202);
  EXPECT_EQ(Held(kGem), 8);
  EXPECT_EQ(Listed(202).refreshCount, 1);
  EXPECT_EQ(Send(BuyFromShop, 201, 1), GoodsUnavailable);
  EXPECT_EQ(Send(BuyFromShop, 202, 1), Ok);
  clock.Set({2025, 3, 17});
  EXPECT_EQ(Send(BuyFromShop, 202, 1), GoodsUnavailable);
}

class BoxTest : public RulesTest {
 protected:
  static constexpr int kBox = 201;

  /// The player holds five of the box.
  void Hand(std::string_view box, std::string_view poolEntries = R"({ "id": 230 })") {
    // The box's own fields are put in after its id. The default pool entry has just an id, because
    // an empty list would count as filled and leave the required table without rows.
    Start(fmt::format(R"({{ "items": [{{ "id": 201, {} }}, {} ], "poolEntries": [{}], {} }})", box,
                      R"({ "id": 202, "itemType": 2, "accountCap": 5 }, { "id": 203, "costKind": 8 },
                         { "id": 204, "itemType": 9, "opensOnGrant": true, "rewardSetIds": [81, 82] })",
                      poolEntries, R"(
      "rewardSets": [
        { "id": 211, "entries": [{ "value": 5, "count": 3, "slot": 2, "cap": 2 }] },
        { "id": 212, "entries": [{ "value": 41, "count": 1, "weight": 99 }, { "value": 6, "count": 1, "weight": 1 }] },
        { "id": 213, "entries": [{ "value": 202, "count": 4 }] }, { "id": 214, "entries": [{ "value": 204, "count": 1 }] }],
      "shops": [{ "id": 221, "goodsPool": 9 }],
      "shopGoods": [{ "id": 222, "outerKey": 9, "value": 204, "amount": 1, "currencyId": 203, "price": 1 }])"));
    // Must follow Start, which makes a new player.
    Hold(kBox, 5);
  }
};

TEST_F(BoxTest, AFixedBoxThatRunsDryStopsTheBatchAndIsKept) {
  Hand(R"("itemType": 1, "rewardSetIds": [211])");
  const ExpectedError complaint("nothing left");
  // Set 211 may be given twice. The third box finds nothing left, so the batch fails there, but
  // the two opened before it stay opened: 5 less 2 leaves 3.
  EXPECT_EQ(Send(UseItem, kBox, 5), OperationFailed);
  EXPECT_EQ(Received(), (IdCounts{{kStone, 3}, {kStone, 3}}));
  EXPECT_EQ(answer.notices[0].originId, kBox);
  EXPECT_EQ(Held(kBox), 3);
  EXPECT_EQ(Send(UseItem, kBox, 5), NotEnoughItems);
}

TEST_F(BoxTest, APoolIsWalkedOnFromWhereItStoppedAndSkipsOwnedGear) {
  Hand(R"("itemType": 8, "amount": 1)",
       R"({ "id": 231, "chance": 1, "limit": 1, "candidates": [{ "value": 211 }] },
                                           { "id": 232, "chance": 1, "candidates": [{ "value": 212 }] })");
  // The first entry has a limit of 1 and gives the stones, then the second takes over. In its set
  // the sword has a weight of 99 but is owned, so the tome comes each time in spite of its weight
  // of 1.
  for (const IdCount expected : {IdCount{kStone, 3}, {kTome, 1}, {kTome, 1}}) {
    EXPECT_EQ(Send(UseItem, kBox, 1), Ok);
    EXPECT_THAT(Received(), ElementsAre(expected));
  }
  // The place in the pool is kept on the account under the box's id, which is how separate
  // requests can carry on from each other.
  EXPECT_EQ(Account().GetCounter(kBox), 4);
}

TEST_F(BoxTest, APoolBoxThatFallsShortIsKept) {
  Hand(R"("itemType": 11, "amount": 3)", R"({ "id": 231, "chance": 1, "candidates": [{ "value": 212 }] })");
  const ExpectedError complaint("rolled 2 of its 3");
  // The set has two entries for three rolls. Unlike the batch of fixed boxes, a single box is all
  // or nothing, so no part of it is written.
  EXPECT_EQ(Send(UseItem, kBox, 1), OperationFailed);
  EXPECT_THAT(answer.table3Changes, IsEmpty());
}

TEST_F(BoxTest, ATieredBoxStopsAtTheAccountCap) {
  Hand(R"("itemType": 20, "amount": 3)", R"({ "id": 231, "chance": 0.5, "candidates": [{ "value": 213 }] })");
  EXPECT_EQ(Send(UseItem, kBox, 1), Ok);
  // Each roll is worth 4 and the account may hold 5, so the second is cut to 1 and there is no
  // room for a third. This is still Ok.
  EXPECT_EQ(Received(), (IdCounts{{202, 4}, {202, 1}}));
}

TEST_F(BoxTest, ABoxOpensOnGrantUnlessItComesOutOfAnotherSuchBox) {
  Hand(R"("itemType": 1, "rewardSetIds": [214])");
  Send(UseItem, kBox, 1);
  // The set gives item 204, but that opens at once, so the notices show the gold of its two
  // packages and not the item.
  EXPECT_EQ(Received(), (IdCounts{{kGold, 100}, {kGold, 200}}));

  // Now the outer box opens on grant as well. One such box inside another is refused with a
  // complaint, and nothing is given.
  Hand(R"("itemType": 1, "rewardSetIds": [214], "opensOnGrant": true)");
  const ExpectedError complaint("both open when granted");
  Send(UseItem, kBox, 1);
  EXPECT_THAT(answer.notices, IsEmpty());
}

TEST_F(BoxTest, ARollIsShownFirstAndGrantedWhenAcceptedOrWithTheLastTicket) {
  constexpr int kTicket = 203;
  Hand(R"("itemType": 2)");
  Hold(kTicket, 3);
  // There is no roll to accept yet, and asking must not cost a ticket.
  EXPECT_EQ(Send(RedeemItemContents, kTicket), InvalidRequest);
  EXPECT_EQ(Held(kTicket), 3);

  EXPECT_EQ(Send(RollItemContents, kTicket), Ok);
  EXPECT_EQ(Received(), (IdCounts{{kGold, 100}, {kGold, 200}}));
  // The notices show what the roll would bring, but the gold has not moved.
  EXPECT_EQ(Held(kGold), 1000);
  // The pending roll must be on disk, because the server that accepts it is not the one that
  // rolled.
  Restart();
  EXPECT_EQ(Send(RedeemItemContents, kTicket), Ok);
  EXPECT_EQ(Held(kGold), 1300);
  EXPECT_EQ(answer.entryChanges.Get(221).changeState, ChangeState::Removed);
  // Three tickets were held and one roll was made, yet too few are left: accepting ends the offer
  // and takes the remaining tickets along with the shop.
  EXPECT_EQ(Send(RollItemContents, kTicket), NotEnoughItems);

  Hold(kTicket, 1);
  // The roll accepted before cannot be accepted a second time.
  EXPECT_EQ(Send(RedeemItemContents, kTicket), InvalidRequest);
  EXPECT_EQ(Send(RollItemContents, kTicket), Ok);
  // With the last ticket there is nothing to choose between, so the 300 gold is granted with the
  // roll itself.
  EXPECT_EQ(Held(kGold), 1600);
}

}  // namespace
}  // namespace rules
