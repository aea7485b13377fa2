/*
 * Checks how the notification scheduler hands platform replies to callbacks registered beforehand.
 * Schedule replies are matched by request identifier, while pending-list and authorization replies
 * each go to a single callback set in advance. Most replies are passed by direct call, which lets
 * the error type of a bad one be tested.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "mobile/MobileTypes.h"
#include "mobile/native/Separators.h"
#include "mobile/services/NotificationScheduler.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

class Notifications : public WorldTest {
 protected:
  Notifications() { RegisterMobileTypes(); }

  // Callbacks are given as an object and a member function, so this shared object stands in for a
  // listener and records what it receives.
  struct Heard : base::SharedObject {
    void Hear(const CodeMessageResultList& result) { results.push_back(result); }
    void HearList(const std::vector<NotificationRequest>& requests) { lists.push_back(requests); }
    std::vector<CodeMessageResultList> results;
    std::vector<std::vector<NotificationRequest>> lists;
  };

  static NotificationRequest Request(std::string identifier) {
    return NotificationRequest(std::move(identifier), ServiceRecordD(), base::MakeShared<IntervalTrigger>(5));
  }
  /// The request text as the platform sends it back: it gives the repeats flag as a number.
  static std::string Returned(std::string text) {
    // Searching from the start each time still ends, because the replacement never contains the
    // searched text. 15 is the length of "repeats":false with its quotes.
    for (size_t at; (at = text.find("\"repeats\":false")) != std::string::npos;)
      text.replace(at, 15, "\"repeats\":0");
    return text;
  }

  const std::string s{NotificationScheduler::kSeparator};
  base::Shared<Heard> first = base::MakeShared<Heard>();
  base::Shared<Heard> second = base::MakeShared<Heard>();
};

TEST_F(Notifications, AScheduleReplyReachesTheLatestCallbackOfItsIdentifier) {
  NotificationScheduler::Schedule(Request("a"), {first.Get(), &Heard::Hear});
  // The second schedule for "a" replaces the first callback, so the first listener hears nothing.
  // The new one stays registered after a reply, which is why it receives both.
  const std::string text = NotificationScheduler::Schedule(Request("a"), {second.Get(), &Heard::Hear});
  EXPECT_EQ(NotificationRequest::FromJson(Returned(text)).Identifier(), "a");
  NotificationScheduler& scheduler = *NotificationScheduler::Instance();
  scheduler.OnScheduleReply("a" + s + std::string(NotificationScheduler::kSuccessWord));
  scheduler.GetGameObject().SendMessage("OnScheduleReply", base::Value("a" + s + "5|busy"));
  EXPECT_TRUE(first->results.empty());
  ASSERT_EQ(second->results.size(), 2u);
  EXPECT_TRUE(second->results[0].IsSuccess());
  EXPECT_EQ(second->results[1].Error()->Code(), 5);
  EXPECT_EQ(second->results[1].Error()->Message(), "busy");
  // An identifier that was not scheduled, a missing result piece and an unreadable result each
  // throw their own error, and none of them reaches the callback.
  EXPECT_THROW(scheduler.OnScheduleReply("b" + s + "ok"), base::ArgumentError);
  EXPECT_THROW(scheduler.OnScheduleReply("a"), base::RangeError);
  EXPECT_THROW(scheduler.OnScheduleReply("a" + s + "nonsense"), base::FormatError);
  EXPECT_EQ(second->results.size(), 2u);
}

TEST_F(Notifications, APendingReplyListsTheRequestsBeforeTheEndMarker) {
  NotificationScheduler& scheduler = *NotificationScheduler::Instance();
  // With no pending callback set, a reply that lists a request throws.
  EXPECT_THROW(scheduler.OnPendingReply(Returned(Request("x").RequestText())), base::StateError);
  NotificationScheduler::SetPendingCallback({first.Get(), &Heard::HearList});
  // An empty reply is accepted but does not raise the callback, not even with an empty list.
  scheduler.OnPendingReply("");
  EXPECT_TRUE(first->lists.empty());
  // The marker stands between "y" and "z", so only two requests are read.
  const std::string reply = Request("x").RequestText() + s + Request("y").RequestText() + s +
                            std::string(kListEnd) + s + Request("z").RequestText();
  scheduler.OnPendingReply(Returned(reply));
  ASSERT_EQ(first->lists.size(), 1u);
  ASSERT_EQ(first->lists[0].size(), 2u);
  EXPECT_EQ(first->lists[0][1].Identifier(), "y");
}

TEST_F(Notifications, ARefusedPermissionAlwaysGivesCodeZeroWithTheFixedMessage) {
  NotificationScheduler& scheduler = *NotificationScheduler::Instance();
  NotificationScheduler::SetAuthorizationCallback({first.Get(), &Heard::Hear});
  scheduler.OnAuthorizationReply(std::string(NotificationScheduler::kSuccessWord));
  scheduler.OnAuthorizationReply("7|denied");
  ASSERT_EQ(first->results.size(), 2u);
  EXPECT_TRUE(first->results[0].IsSuccess());
  // The refusal text "7|denied" is not passed on: code and message are both replaced. Code 0 is
  // still a failure, since an error object is present.
  EXPECT_EQ(first->results[1].Error()->Code(), 0);
  EXPECT_EQ(first->results[1].Error()->Message(), NotificationScheduler::kPermissionRefused);
}

}  // namespace
}  // namespace mobile
