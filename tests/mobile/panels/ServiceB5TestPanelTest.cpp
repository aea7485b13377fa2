/*
 * Exercises a panel that sorts listed items by their group into two tables, one for groups with a
 * pair of items and one for groups with a single item. Lists reach it through direct handler
 * calls, through service events, or as raw text sent to the service object, which also covers the
 * parsing. Clicks subscribe the handlers, so an event raised without its click goes unanswered.
 * The tests check the tables, the written lines and the number of handlers left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "engine/scene/GameObject.h"
#include "mobile/demo/panels/ServiceB5TestPanel.h"
#include "mobile/panels/PanelTest.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/wrappers/SavedDataService.h"
#include "mobile/services/wrappers/ServiceWrapperA.h"

namespace mobile {
namespace {

using engine::Rect;
using Items = ServiceB5TestPanel::Items;

class ItemRequestPanel : public PanelTest {
 protected:
  // The base is built before the member, so the tall screen is in place when the panel is spawned.
  // The frames then draw it once for the tests that look up buttons.
  ItemRequestPanel() : PanelTest(kTallWidth, kTallHeight), panel(Spawn<ServiceB5TestPanel>()) { RunFrames(); }

  // Only name and group matter to the sorting; text and date are fixed, and the date has the form
  // that the list parser also accepts.
  static base::Shared<ServiceRecordB6> Item(std::string name, std::string group) {
    return base::MakeShared<ServiceRecordB6>(std::move(name), std::move(group), "text", "2026-01-02");
  }

  static std::vector<std::string> Keys(const ServiceB5TestPanel::Groups& groups) { return groups.Keys(); }

  ServiceB5TestPanel& panel;
};

// Rows start at 60 and lie 90 apart, columns start at 10 and lie 220 apart. With buttons of 200 by
// 75 that leaves gaps of 20 across and 15 down.
TEST_F(ItemRequestPanel, TheButtonsStandInTheirRowsAndColumns) {
  const std::pair<std::string_view, Rect> expected[] = {
      {ServiceB5TestPanel::kTitle, {10, 10, 1334, 40}},
      {ServiceB5TestPanel::kReadyLabel, {10, 60, 200, 75}},
      {ServiceB5TestPanel::kSendFirstLabel, {10, 150, 200, 75}},
      {ServiceB5TestPanel::kSendSecondLabel, {230, 150, 200, 75}},
      {ServiceB5TestPanel::kListLabel, {10, 240, 200, 75}},
      {ServiceB5TestPanel::kActLabel, {230, 240, 200, 75}},
      {ServiceB5TestPanel::kRequestFirstLabel, {10, 330, 200, 75}},
      {ServiceB5TestPanel::kRequestSecondLabel, {230, 330, 200, 75}},
      {ServiceB5TestPanel::kPairsLabel, {10, 420, 200, 75}},
  };
  for (const auto& [label, rect] : expected) EXPECT_EQ(Drawn(label).at(0).rect, rect) << label;
}

TEST_F(ItemRequestPanel, AListGroupsItsItemsAndASecondListRebuildsOnlyTheSingleGroups) {
  const auto a1 = Item("1", "a");
  const auto a2 = Item("2", "a");
  TakeLines();
  // Items 1 and 2 share group a and make a pair; item 3 is alone in b, so b goes to the single
  // table.
  panel.OnItemList(base::MakeShared<SavedListResultA>(Items{a1, a2, Item("3", "b")}));
  EXPECT_EQ(Keys(panel.PairedGroups), std::vector<std::string>{"a"});
  EXPECT_EQ(panel.PairedGroups.Get("a"), (Items{a1, a2}));
  EXPECT_EQ(Keys(panel.SingleGroups), std::vector<std::string>{"b"});
  auto lines = TakeLines();
  EXPECT_EQ(Count(lines, "Items: 3 items arrived"), 1);
  // Group a is named twice, as many times as it has items in this list.
  EXPECT_EQ(Count(lines, "Items: group a"), 2);
  EXPECT_EQ(Count(lines, "Items: paired groups = 1"), 1);
  EXPECT_EQ(Count(lines, "Items: single groups = 1"), 1);

  // Group a again: the paired table keeps its earlier list, and a leaves the single table all the same.
  panel.OnItemList(base::MakeShared<SavedListResultA>(Items{Item("4", "a"), Item("5", "a"), Item("6", "c")}));
  EXPECT_EQ(panel.PairedGroups.Get("a"), (Items{a1, a2}));
  // Group b is gone as well: the single table is built anew from the second list, where only c has
  // one item.
  EXPECT_EQ(Keys(panel.SingleGroups), std::vector<std::string>{"c"});
}

TEST_F(ItemRequestPanel, APairsResultTakesItsGroupOutOfThePairsAndKeepsItsFirstItemAsSingle) {
  panel.OnItemList(base::MakeShared<SavedListResultA>(Items{Item("1", "c"), Item("2", "c"), Item("3", "a")}));
  // Without c among the pairs, the result below would have nothing to take out.
  ASSERT_EQ(Keys(panel.PairedGroups), std::vector<std::string>{"c"});
  const auto c1 = Item("7", "c");
  TakeLines();
  panel.OnPairsResult(base::MakeShared<SavedListResultB>(Items{c1, Item("8", "c")}));
  EXPECT_TRUE(panel.PairedGroups.empty());
  // The result brought items 7 and 8, and only the first of them is kept.
  EXPECT_EQ(panel.SingleGroups.Get("c"), Items{c1});
  // Group a stays from the earlier list: a pairs result adds to the single table, whereas a new
  // list rebuilds it.
  EXPECT_EQ(Keys(panel.SingleGroups), (std::vector<std::string>{"a", "c"}));
  const auto lines = TakeLines();
  EXPECT_EQ(Count(lines, "Items: paired groups = 0"), 1);
  EXPECT_EQ(Count(lines, "Items: single groups = 2"), 1);
  EXPECT_EQ(Count(lines, "Items: group c"), 2);
}

TEST_F(ItemRequestPanel, WithNothingListedActingAndPairingOnlySaySoAndSubscribeNothing) {
  // Taken before the clicks to show that a click without a pair leaves no handler behind, which
  // would otherwise answer some later result.
  const size_t pairs = ServiceWrapperB5::ListResultEventB().Count();
  TakeLines();
  Click(ServiceB5TestPanel::kActLabel);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{std::string(ServiceB5TestPanel::kActingLine),
                                                   std::string(ServiceB5TestPanel::kNoItemLine)}));
  Click(ServiceB5TestPanel::kPairsLabel);
  EXPECT_EQ(TakeLines(), (std::vector<std::string>{std::string(ServiceB5TestPanel::kPairingLine),
                                                   std::string(ServiceB5TestPanel::kNoPairLine)}));
  EXPECT_EQ(ServiceWrapperB5::ListResultEventB().Count(), pairs);
}

TEST_F(ItemRequestPanel, ActingOnTheFirstTargetsItemReportsItsPayloadOnce) {
  Click(ServiceB5TestPanel::kListLabel);
  // The fields are name, group, text and date. The group has to equal the panel's FirstTarget, or
  // the lookup below finds no item.
  ServiceWrapperB5::Instance()->GetGameObject().SendMessage(
      "OnListReplyA", base::Value(std::string("i1|first.target|one|2026-01-02")));
  // The click on the act button needs this item; without it the panel would only write its no-item
  // line.
  ASSERT_TRUE(panel.FirstItemFor(panel.FirstTarget));
  Click(ServiceB5TestPanel::kActLabel);
  TakeLines();
  // "AAECAw==" is the four bytes 0, 1, 2, 3.
  ServiceWrapperB5::Instance()->GetGameObject().SendMessage("OnDataReply",
                                                            base::Value(std::string("i1^^AAECAw==")));
  // A second payload for the same item, one byte long. The first one has already removed the
  // handler, so nothing is written for it.
  ServiceWrapperB5::Instance()->GetGameObject().SendMessage("OnDataReply",
                                                            base::Value(std::string("i1^^AA==")));
  EXPECT_EQ(Count(TakeLines(), "Items: data bytes = 4"), 1);
  // No handler is left on the item, so the single line above is due to unsubscribing.
  EXPECT_EQ(panel.FirstItemFor(panel.FirstTarget)->dataLoaded.Count(), 0u);
}

TEST_F(ItemRequestPanel, EachHandlerAnswersOneClickAndFailuresAreErrorLines) {
  // Each click subscribes the handler for one kind of event. The events are raised directly below,
  // so no text is parsed except the error inside the name result.
  Click(ServiceB5TestPanel::kReadyLabel);
  Click(ServiceB5TestPanel::kSendFirstLabel);
  Click(ServiceB5TestPanel::kRequestSecondLabel);
  Click(ServiceB5TestPanel::kListLabel);
  TakeLines();
  ServiceWrapperA::SignInFinished().Invoke(base::MakeShared<CodeMessageResultList>());
  // Raised again to show that the ready handler left after the first time.
  ServiceWrapperA::SignInFinished().Invoke(base::MakeShared<CodeMessageResultList>());
  const auto failure = base::MakeShared<CodeMessageResult>(9, "refused");
  ServiceWrapperB5::RecordResultEvent().Invoke(base::MakeShared<SavedRecordResult>(Item("s", "grp.s")));
  ServiceWrapperB5::NameResultEvent().Invoke(base::MakeShared<SavedNameResult>("second.target", "5|denied"));
  ServiceWrapperB5::ListResultEventA().Invoke(base::MakeShared<SavedListResultA>(failure));
  // The same failure again: a failed list uses up the handler just as a good one would, so its
  // line appears once.
  ServiceWrapperB5::ListResultEventA().Invoke(base::MakeShared<SavedListResultA>(failure));
  const auto lines = TakeLines();
  EXPECT_EQ(Count(lines, ServiceB5TestPanel::kReadyLine), 1);
  EXPECT_EQ(Count(lines, "Items: sent, group grp.s"), 1);
  EXPECT_EQ(Count(lines, "Items: failed, denied"), 1);
  EXPECT_EQ(Count(lines, "Items: failed, refused, code 9"), 1);
}

TEST_F(ItemRequestPanel, AnswersThatDoNotReadLeaveTheTablesAndThePanelDrawing) {
  Click(ServiceB5TestPanel::kListLabel);
  auto& service = ServiceWrapperB5::Instance()->GetGameObject();
  // In turn: no separators, no text, a date that cannot be read, and too few fields.
  for (const std::string_view text : {"bad", "", "i1|g|t|not a date", "i1|g"}) {
    service.SendMessage("OnListReplyA", base::Value(std::string(text)));
  }
  // The payload itself is valid Base64, but no listed item has this name.
  service.SendMessage("OnDataReply", base::Value(std::string("unknown^^AA==")));
  RunFrames(2);
  EXPECT_TRUE(panel.SingleGroups.empty());
  EXPECT_EQ(Drawn(ServiceB5TestPanel::kTitle).size(), 1u);
  // The list handler is still waiting for a list that reads.
  service.SendMessage("OnListReplyA", base::Value(std::string("i1|g|t|2026-01-02")));
  EXPECT_EQ(Keys(panel.SingleGroups), std::vector<std::string>{"g"});
}

}  // namespace
}  // namespace mobile
