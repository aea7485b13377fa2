/*
 * Drives a demo panel that schedules notifications and hands over records, using button clicks for
 * the panel's side and messages sent to the service objects for the answers. A click subscribes or
 * stores a handler, a later message or callback runs it, and the result shows as a popup or as an
 * entry in `lines`. The panel must be spawned before anything is clicked, while the requests come
 * from a static builder and are checked without a panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/ComponentSearch.h"
#include "mobile/demo/panels/ServiceB12TestPanel.h"
#include "mobile/panels/PanelTest.h"
#include "mobile/services/NotificationScheduler.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/PendingTextService.h"
#include "mobile/services/wrappers/TimedRecordService.h"

namespace mobile {
namespace {

using SchedulePanel = PanelTest;

// Counts dialog components in the whole scene, so popups from earlier steps of a test are included
// while they stay open.
size_t PopupCount() { return engine::FindObjectsOfType<MessageDialogRunner>().size(); }

TEST_F(SchedulePanel, WithNothingPendingItStartsWithoutAPopupAndTheFlagsGiveOneLine) {
  Spawn<ServiceB12TestPanel>();
  RunFrames(1);
  EXPECT_EQ(PopupCount(), 0u);
  ClickGui(ServiceB12TestPanel::kFlagsLabel);
  EXPECT_EQ(lines, (std::vector<std::string>{"Flags: 0"}));
}

TEST_F(SchedulePanel, TwoRecordsTakeConsecutiveIdsAndEachResultRemovesOneListener) {
  ServiceB12TestPanel& panel = Spawn<ServiceB12TestPanel>();
  ClickGui(ServiceB12TestPanel::kRecordLabel);
  const int32_t first = panel.LastRecordId;
  ClickGui(ServiceB12TestPanel::kFlaggedRecordLabel);
  EXPECT_GT(first, 0);
  // The first id is only required to be positive; what counts is that the next record takes the
  // number right after it.
  EXPECT_EQ(panel.LastRecordId, first + 1);
  // Both clicks listen for the hand-over; one result reaches both, and a second finds none.
  ServiceWrapperB12::Instance()->GetGameObject().SendMessage("OnResult", base::Value(std::string("done")));
  EXPECT_EQ(PopupCount(), 2u);
  ServiceWrapperB12::Instance()->GetGameObject().SendMessage("OnResult", base::Value(std::string("#failed")));
  // Still 2: the first result removed both listeners, so the second one opens nothing, and the two
  // earlier popups are still there.
  EXPECT_EQ(PopupCount(), 2u);
}

TEST_F(SchedulePanel, TheThreeRequestsShareTheirTextsAndCarryTheirOwnDataAndTriggers) {
  // The argument selects the kind: 12 gives an interval trigger, 13 a repeating calendar trigger
  // and 14 a dated one.
  const NotificationRequest interval = ServiceB12TestPanel::BuildRequest(12);
  const NotificationRequest repeating = ServiceB12TestPanel::BuildRequest(13);
  const NotificationRequest dated = ServiceB12TestPanel::BuildRequest(14);
  const std::string key(ServiceB12TestPanel::kDataKey);
  EXPECT_EQ(interval.Content()->data->Get(key), base::Value(std::string(ServiceB12TestPanel::kDataText)));
  EXPECT_EQ(repeating.Content()->data->Get(key), interval.Content()->data->Get(key));
  EXPECT_EQ(dated.Content()->data->Get(key), base::Value(1));
  for (const NotificationRequest* request : {&interval, &repeating, &dated}) {
    EXPECT_EQ(request->Content()->text2, ServiceB12TestPanel::kSharedTitle);
    EXPECT_EQ(request->Content()->number, 1);
  }
  EXPECT_EQ(dynamic_cast<const IntervalTrigger*>(interval.Trigger().Get())->Seconds(), 5);
  const auto* repeat = dynamic_cast<const CalendarTrigger*>(repeating.Trigger().Get());
  // The cast gives null for another trigger type, so the test has to stop here before the pointer
  // is used.
  ASSERT_TRUE(repeat);
  EXPECT_TRUE(repeat->Repeats());
  EXPECT_EQ(repeat->Components().values[5], 32);
  // The values are optionals, so this asks whether the first one is unset, not whether it is zero.
  EXPECT_FALSE(repeat->Components().values[0]);
  const auto* date = dynamic_cast<const CalendarTrigger*>(dated.Trigger().Get());
  ASSERT_TRUE(date);
  EXPECT_FALSE(date->Repeats());
  const std::vector<std::optional<int32_t>> expected = {2017, 6, 6, 13, 1, 32};
  EXPECT_EQ(std::vector<std::optional<int32_t>>(date->Components().values.begin(),
                                                date->Components().values.begin() + 6),
            expected);
}

TEST_F(SchedulePanel, AScheduledRequestsAnswerAndTheStoredCallbacksWriteTheirLines) {
  Spawn<ServiceB12TestPanel>();
  ClickGui(ServiceB12TestPanel::kIntervalLabel);
  // The answer is the request's id, a separator and "code|message". The separator stands in its
  // own literal because a hex escape takes in every hex digit after it: "\x1e7" would be read as
  // one longer escape.
  NotificationScheduler::Instance()->GetGameObject().SendMessage(
      "OnScheduleReply", base::Value(std::string(ServiceB12TestPanel::kIntervalId) + "\x1e" + "7|full"));
  ClickGui(ServiceB12TestPanel::kPendingCallbackLabel);
  ServiceTextResult text;
  text.record.text = "kept";
  ServiceWrapperC6::GetResultCallback()(text);
  // The stored callback is fetched and run a second time, so it must outlive its first result. A
  // success writes its text, a failure "code: message".
  ServiceWrapperC6::GetResultCallback()(ServiceTextResult(base::MakeShared<CodeMessageResult>(3, "lost")));
  EXPECT_EQ(lines, (std::vector<std::string>{
                       std::string(ServiceB12TestPanel::kSendingLine),
                       std::string(ServiceB12TestPanel::kIntervalDone),
                       "Scheduled: 7: full",
                       "Text result succeeded: true",
                       "kept",
                       "Text result succeeded: false",
                       "3: lost",
                   }));
}

}  // namespace
}  // namespace mobile
