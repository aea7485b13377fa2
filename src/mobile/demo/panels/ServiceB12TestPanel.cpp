/*
 * Puts several scheduling services behind one page of test buttons and makes their answers
 * visible. At startup the panel subscribes to arriving records, then opens a popup for a record or
 * text that was already waiting. A click travels from DrawGui into MakeRecord, LogFlags or
 * SendRequest, or straight into a service, and the answers come back through callbacks that open a
 * popup or write to the service log. The one piece of state the panel itself keeps is
 * LastRecordId, which MakeRecord writes and the cancel button reads.
 */
#include "mobile/demo/panels/ServiceB12TestPanel.h"

#include <optional>

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/gui/Gui.h"
#include "engine/scene/World.h"
#include "mobile/services/NotificationScheduler.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/ReplyServices.h"

namespace mobile {
namespace {

void Log(std::string text) { ServiceLog::Write(std::move(text)); }

// The title arrives as a view of a constant and is copied into a string of its own; the message is
// built by the caller and moved on.
void Popup(std::string_view title, std::string message) {
  MessageDialogRunner::Create(std::string(title), std::move(message));
}

}  // namespace

void ServiceB12TestPanel::Describe(base::TypeBuilder<ServiceB12TestPanel>& type) {
  type.Base<TestPanelBase>();
}

// Error() is read only after IsSuccess() has said no, so a successful result needs no error
// object. A failure with code 7 and message "denied" gives "7: denied".
std::string ServiceB12TestPanel::ResultText(const CodeMessageResultList& result) {
  if (result.IsSuccess()) return "success";
  return fmt::format("{}: {}", result.Error()->Code(), result.Error()->Message());
}

// The listener goes in before the service is looked up, so it is registered even when the lookup
// gives null. In that case the method ends early and the pending text is not looked at either.
void ServiceB12TestPanel::OnStartup() {
  ServiceWrapperB12::RecordEvent().Add({this, &ServiceB12TestPanel::OnRecordReceived});
  const base::Ref<ServiceWrapperB12> records = ServiceWrapperB12::Instance();
  if (!records) return;
  if (const std::optional<std::string> delivered = records->DeliveredRecord()) {
    // The delivered record is text that still has to be parsed. A base::Error from parsing becomes
    // a warning in the log, so startup carries on to the pending text below instead of ending
    // here.
    try {
      const base::Shared<ServiceRecordB10> record = ServiceRecordB10::FromText(*delivered);
      Popup(kPendingTitle,
            std::string(kRecordPrefix) + record->Text() + std::string(kRecordSeparator) + record->TextB());
    } catch (const base::Error& error) {
      ServiceLog::WriteAtLevel(ServiceLog::kWarning,
                               std::string("Schedules: the pending record does not read: ") + error.what());
    }
  }
  // Both the service and its pending record can be null; the popup needs both.
  const base::Ref<ServiceWrapperC6> texts = ServiceWrapperC6::Instance();
  if (texts && texts->PendingRecord())
    Popup(kPendingTextTitle, std::string(kPendingTextPrefix) + texts->PendingRecord()->text);
}

void ServiceB12TestPanel::OnRecordReceived(const ServiceRecordB10& record) {
  Popup(kReceivedTitle,
        std::string(kRecordPrefix) + record.Text() + std::string(kRecordSeparator) + record.TextB());
}

// Removes itself first, so one registration by MakeRecord yields one popup. The object and method
// given here must match the pair given to Add, or the listener would stay.
void ServiceB12TestPanel::OnSendResult(const CodeMessageResultList& result) {
  ServiceWrapperB12::ResultEvent().Remove({this, &ServiceB12TestPanel::OnSendResult});
  Popup(kSendTitle, std::string(result.IsSuccess() ? kSendSucceeded : kSendFailed));
}

// Tests single bits, so several lines can follow the number. With flags 5 (4 + 1) the log gets
// "Flags: 5", then the alerts line, then the sounds line; with 0 it gets the number alone.
void ServiceB12TestPanel::LogFlags() {
  const int32_t flags = ServiceWrapperB12::QueryFlags();
  Log(std::string(kFlagsPrefix) + std::to_string(flags));
  if (flags & 2) Log(std::string(kBadgeLine));
  if (flags & 1) Log(std::string(kAlertLine));
  if (flags & 4) Log(std::string(kSoundLine));
}

// Listens for the result before submitting, so an answer that comes during Submit() is heard too.
// The due time is the world clock's present time plus five seconds: at 10:00:58 the record falls
// due at 10:01:03.
void ServiceB12TestPanel::MakeRecord(bool flagged) {
  ServiceWrapperB12::ResultEvent().Add({this, &ServiceB12TestPanel::OnSendResult});
  const base::DateTime due = engine::World::Current().GetClock().Now().AddSeconds(5.0);
  ServiceRecordB10 record(due, std::string(kRecordText), flagged);
  record.SetTextB(std::string(kRecordSecondText));
  // The third text and the number 1 are set only on the flagged variant, before Submit(), so that
  // they are part of what is submitted.
  if (flagged) {
    record.SetTextC(std::string(kRecordThirdText));
    record.SetNumber(1);
  }
  record.Submit();
  // Overwrites the id of the record before it: after two clicks, the cancel button reaches only
  // the second record.
  LastRecordId = record.Id();
}

// Builds the content, trigger and id together, so one button number decides all three. 12 gives
// the interval request and 13 the repeating one; any other number falls through to the dated one.
// The title, subtitle and number 1 are the same for each.
NotificationRequest ServiceB12TestPanel::BuildRequest(int button) {
  ServiceRecordD content;
  content.text2 = std::string(kSharedTitle);
  content.text3 = std::string(kSharedSubtitle);
  content.number = 1;
  base::Shared<NotificationTrigger> trigger;
  // A view is enough here because each branch points it at a static constant; the request gets its
  // own string at the end.
  std::string_view id;
  if (button == 12) {
    content.text1 = std::string(kIntervalText);
    content.data->Set(std::string(kDataKey), base::Value(std::string(kDataText)));
    trigger = base::MakeShared<IntervalTrigger>(5);
    id = kIntervalId;
  } else if (button == 13) {
    content.text1 = std::string(kRepeatingText);
    content.data->Set(std::string(kDataKey), base::Value(std::string(kDataText)));
    CalendarComponents components;
    // Second is the only component set, so each minute has one match, at its 32nd second. Together
    // with SetRepeats(true) this makes the request come round once a minute.
    components.Second() = 32;
    trigger = base::MakeShared<CalendarTrigger>(components);
    trigger->SetRepeats(true);
    id = kRepeatingId;
  } else {
    content.text1 = std::string(kCalendarText);
    // The same data key as in the other branches, but holding the number 1 instead of a text, so
    // the samples cover both kinds of value.
    content.data->Set(std::string(kDataKey), base::Value(1));
    CalendarComponents components;
    // With all components from year down to second given, the trigger names one single moment,
    // which is why it does not repeat.
    components.Year() = 2017;
    components.Month() = 6;
    components.Day() = 6;
    components.Hour() = 13;
    components.Minute() = 1;
    components.Second() = 32;
    trigger = base::MakeShared<CalendarTrigger>(components);
    trigger->SetRepeats(false);
    id = kCalendarId;
  }
  return NotificationRequest(std::string(id), std::move(content), std::move(trigger));
}

// Chooses the callback by the same numbers as BuildRequest, so the two must be changed together;
// otherwise a notification would be answered under another one's log line. Only button 12 also
// logs before it schedules.
void ServiceB12TestPanel::SendRequest(int button) {
  if (button == 12) {
    Log(std::string(kSendingLine));
    NotificationScheduler::Schedule(BuildRequest(button), {&ServiceB12TestPanel::OnIntervalScheduled});
  } else if (button == 13) {
    NotificationScheduler::Schedule(BuildRequest(button), {&ServiceB12TestPanel::OnRepeatingScheduled});
  } else {
    NotificationScheduler::Schedule(BuildRequest(button), {&ServiceB12TestPanel::OnCalendarScheduled});
  }
}

// Logs the outcome first and then the detail: the record's text on success, the code and message
// on failure. Error() is touched only in the failing branch.
void ServiceB12TestPanel::OnPendingText(const ServiceTextResult& result) {
  Log(std::string(kTextResultPrefix) + (result.IsSuccess() ? "true" : "false"));
  if (result.IsSuccess()) {
    Log(result.record.text);
  } else {
    Log(std::to_string(result.Error()->Code()) + std::string(kTextFailureSeparator) +
        result.Error()->Message());
  }
}

void ServiceB12TestPanel::OnAuthorization(const CodeMessageResultList& result) {
  Log(std::string(kAuthorizationPrefix) + ResultText(result));
}

// Logs the main text of each request, the part that differs between the samples. A request without
// content is skipped, and an empty list logs nothing.
void ServiceB12TestPanel::OnPendingList(const std::vector<NotificationRequest>& requests) {
  for (const NotificationRequest& request : requests) {
    if (request.Content()) Log(request.Content()->text1);
  }
}

// The first line tells which request was answered, whatever the outcome; the second gives the
// outcome itself. The other two scheduling callbacks follow the same pattern.
void ServiceB12TestPanel::OnIntervalScheduled(const CodeMessageResultList& result) {
  Log(std::string(kIntervalDone));
  Log(std::string(kScheduledPrefix) + ResultText(result));
}

void ServiceB12TestPanel::OnRepeatingScheduled(const CodeMessageResultList& result) {
  Log(std::string(kRepeatingDone));
  Log(std::string(kScheduledPrefix) + ResultText(result));
}

void ServiceB12TestPanel::OnCalendarScheduled(const CodeMessageResultList& result) {
  Log(std::string(kCalendarDone));
  Log(std::string(kScheduledPrefix) + ResultText(result));
}

// Each pass calls every Button, clicked or not, and acts at once on the one that returns true. The
// position helpers are called in drawing order, so a button put in between takes the next place
// and moves those after it. Instances are fetched at the click and checked for null, so a click
// without a service does nothing to it.
void ServiceB12TestPanel::DrawGui() {
  using engine::GUI::Button;
  ResetLayout();
  engine::GUI::Label(Title(), kTitle, LabelStyle);
  if (Button(FirstRow(), kPrepareLabel)) {
    if (const base::Ref<ServiceWrapperB12> records = ServiceWrapperB12::Instance())
      records->EnsureDefaultConfig();
  }
  if (Button(NextColumn(), kFlagsLabel)) LogFlags();
  if (Button(NextRow(), kRecordLabel)) MakeRecord(false);
  if (Button(NextColumn(), kFlaggedRecordLabel)) MakeRecord(true);
  // The second request stands outside the null check, so it goes out even when there is no record
  // service to clear.
  if (Button(NextColumn(), kClearLabel)) {
    if (const base::Ref<ServiceWrapperB12> records = ServiceWrapperB12::Instance()) records->ClearRecords();
    FourTextService::RequestWithText(std::nullopt);
  }
  if (Button(NextColumn(), kCancelLabel)) {
    if (const base::Ref<ServiceWrapperB12> records = ServiceWrapperB12::Instance())
      records->Cancel(LastRecordId);
  }
  engine::GUI::Label(SectionHeading(), kTitle, LabelStyle);
  if (Button(FirstRow(), kPendingCallbackLabel)) {
    if (const base::Ref<ServiceWrapperC6> texts = ServiceWrapperC6::Instance())
      texts->SetResultCallback({&ServiceB12TestPanel::OnPendingText});
  }
  if (Button(NextColumn(), kConfigureLabel)) {
    if (const base::Ref<ServiceWrapperB12> records = ServiceWrapperB12::Instance())
      records->SendTexts(kConfigFirst, kConfigSecond);
  }
  engine::GUI::Label(SectionHeading(), kRequestsHeading, LabelStyle);
  if (Button(FirstRow(), kResultCallbackLabel))
    NotificationScheduler::SetAuthorizationCallback({&ServiceB12TestPanel::OnAuthorization});
  if (Button(NextColumn(), kIntervalLabel)) SendRequest(12);
  if (Button(NextColumn(), kRepeatingLabel)) SendRequest(13);
  if (Button(NextColumn(), kCalendarLabel)) SendRequest(14);
  if (Button(NextColumn(), kAuthorizeLabel)) NotificationScheduler::RequestAuthorization(std::nullopt);
  // Cancels by id, so it concerns only the request that button 14 schedules; the interval and
  // repeating ones have ids of their own.
  if (Button(NextColumn(), kCancelRequestLabel)) NotificationScheduler::Cancel(kCalendarId);
  if (Button(NextColumn(), kPendingListLabel))
    NotificationScheduler::SetPendingCallback({&ServiceB12TestPanel::OnPendingList});
}

}  // namespace mobile
