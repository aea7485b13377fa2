/*
 * Drives a panel of keyed records through its buttons and through text answers delivered to the
 * receiver object. A click subscribes handlers to the client's events, and the delivered text is
 * parsed and passed to them. Some handlers leave after one answer and others stay, so the tests
 * repeat clicks and answers and count the lines. Calling TakeLines just before an answer drops the
 * lines of the click, so that only the answer's own lines are counted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/Value.h"
#include "engine/scene/GameObject.h"
#include "mobile/demo/panels/ServiceB1TestPanel.h"
#include "mobile/panels/PanelTest.h"
#include "mobile/services/wrappers/KeyedMessages.h"

namespace mobile {
namespace {

using engine::Rect;

class KeyedRecordPanel : public PanelTest {
 protected:
  // The panel is spawned and drawn before each test body, so a test can look up and click its
  // buttons at once.
  KeyedRecordPanel() : PanelTest(kTallWidth, kTallHeight) {
    Spawn<ServiceB1TestPanel>();
    RunFrames();
  }

  // The result of Instance() is not needed; the call makes sure the receiver exists before a
  // message is addressed to it by object name.
  static void Deliver(std::string_view method, std::string_view text) {
    KeyedMessageReceiver::Instance();
    ToObject("KeyedMessageReceiver", method, std::string(text));
  }
};

TEST_F(KeyedRecordPanel, FiveButtonsStandInOneRowBelowTheTitle) {
  EXPECT_EQ(Drawn(ServiceB1TestPanel::kTitle).at(0).rect, Rect(10, 10, 1334, 40));
  const std::string_view labels[] = {ServiceB1TestPanel::kSendLabel, ServiceB1TestPanel::kRegisterLabel,
                                     ServiceB1TestPanel::kOpenLabel, ServiceB1TestPanel::kResendLabel,
                                     ServiceB1TestPanel::kListLabel};
  // Each button is 200 wide with a gap of 20, so the left edges are 10, 230, 450, 670 and 890.
  float x = 10;
  for (const std::string_view label : labels) {
    EXPECT_EQ(Drawn(label).at(0).rect, Rect(x, 60, 200, 75)) << label;
    x += 220;
  }
}

TEST_F(KeyedRecordPanel, TheSentRecordCarriesBothValuesAndItsAnswerIsReportedOnce) {
  ServiceWrapperB1& client = ServiceB1TestPanel::Client();
  // Later counts are compared with this one, so handlers already on the client do not disturb the
  // test.
  const size_t before = client.messageEventA.Count();
  Click(ServiceB1TestPanel::kSendLabel);
  EXPECT_EQ(client.messageEventA.Count(), before + 1);
  // The newest record is the one the button made.
  const auto record = KeyedMessageResult::FromMessageId(2)->message;
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Text(), ServiceB1TestPanel::kRecordText);
  EXPECT_EQ(record->GetValue(ServiceB1TestPanel::kFirstKey), ServiceB1TestPanel::kFirstValue);
  EXPECT_EQ(record->GetValue(ServiceB1TestPanel::kValueKey), ServiceB1TestPanel::kSentValue);
  EXPECT_EQ(record->Attachment()->Data(), ServiceB1TestPanel::kCategoryText);
  TakeLines();
  Deliver("OnMessageIdReply", "-2,2");
  // The number after the comma is the message id looked up above. The same answer comes twice: the
  // first removes the handler, so the second must add no line.
  Deliver("OnMessageIdReply", "-2,2");
  const auto lines = TakeLines();
  EXPECT_EQ(Count(lines, ServiceB1TestPanel::kSentLine), 1);
  EXPECT_EQ(Count(lines, "Keyed records: score = 100"), 1);
  EXPECT_EQ(client.messageEventA.Count(), before);
}

TEST_F(KeyedRecordPanel, OneResendClickAnswersTheFirstItemAndSendsItAgainWithTheNewValue) {
  ServiceWrapperB1& client = ServiceB1TestPanel::Client();
  const size_t sends = client.messageEventA.Count();
  Click(ServiceB1TestPanel::kResendLabel);
  TakeLines();
  // After the second "^^" come the record's text, then a key and its value, parted by bars: here
  // "First" with score 5.
  Deliver("OnMessageReply", "-2^^Category^^First|score|5");
  // This item has no score and arrives after the handler has gone, so the item line stays at one.
  Deliver("OnMessageReply", "-2^^Category^^Second|other|1");
  const auto lines = TakeLines();
  EXPECT_EQ(Count(lines, ServiceB1TestPanel::kItemLine), 1);
  EXPECT_EQ(Count(lines, "Keyed records: score = 5"), 1);
  EXPECT_EQ(Count(lines, ServiceB1TestPanel::kResendLine), 1);
  // The resend subscribed the send handler once more.
  EXPECT_EQ(client.messageEventA.Count(), sends + 1);
}

TEST_F(KeyedRecordPanel, AnItemWithoutTheValueKeyReportsTheEmptyValue) {
  Click(ServiceB1TestPanel::kOpenLabel);
  TakeLines();
  Deliver("OnMessageReply", "-2^^Category^^Plain|other|1");
  const auto lines = TakeLines();
  EXPECT_EQ(Count(lines, ServiceB1TestPanel::kItemLine), 1);
  // A missing key reads as an empty value, so the line ends right after the prefix.
  EXPECT_THAT(lines, testing::Contains(testing::EndsWith(std::string(ServiceB1TestPanel::kValuePrefix))));
}

TEST_F(KeyedRecordPanel, EachListClickReportsEveryListAgainAndAnEmptyListOnlyItsCount) {
  Click(ServiceB1TestPanel::kListLabel);
  // The second click adds a second handler, which is why every count below is 2.
  Click(ServiceB1TestPanel::kListLabel);
  TakeLines();
  // After the first field, attachment texts and records alternate, so this list holds two records.
  Deliver("OnMessageListReply", "-2^^Cat one^^A|score|1^^Cat two^^B|score|2");
  auto lines = TakeLines();
  EXPECT_EQ(Count(lines, "Keyed records: records in the list = 2"), 2);
  EXPECT_EQ(Count(lines, "Cat one"), 2);
  EXPECT_EQ(Count(lines, "Keyed records: score = 2"), 2);
  // The first field alone is an empty list. Both handlers are still subscribed after the earlier
  // answer, and each writes just its count line, which makes two lines in all.
  Deliver("OnMessageListReply", "-2");
  lines = TakeLines();
  EXPECT_EQ(Count(lines, "Keyed records: records in the list = 0"), 2);
  EXPECT_EQ(lines.size(), 2u);
}

TEST_F(KeyedRecordPanel, FailuresAreErrorLinesAndAnswersThatDoNotReadLeaveThePanelDrawing) {
  Click(ServiceB1TestPanel::kRegisterLabel);
  Click(ServiceB1TestPanel::kOpenLabel);
  TakeLines();
  Deliver("OnAttachmentFailed", "-2^^4|busy");
  Deliver("OnMessageFailed", "-2^^7|not found");
  const auto lines = TakeLines();
  // The answer "4|busy" splits at the bar into the code and the message of the error line.
  EXPECT_EQ(Count(lines, "Keyed records: the category failed, 4: busy"), 1);
  EXPECT_EQ(Count(lines, "Keyed records: the request failed, 7: not found"), 1);
  // In turn: an id without a record, another first field, text without a comma, and no text. None
  // of them may throw out of the delivery.
  for (const std::string_view text : {"-2,999", "-9,2", "x", ""}) Deliver("OnMessageIdReply", text);
  // An attachment text without the record that should follow it.
  Deliver("OnMessageListReply", "-2^^only data");
  RunFrames(2);
  EXPECT_EQ(Drawn(ServiceB1TestPanel::kTitle).size(), 1u);
}

}  // namespace
}  // namespace mobile
