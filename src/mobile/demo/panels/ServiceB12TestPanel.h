/*
 * Declares the panel together with all its wording, so labels, log lines and request ids can be
 * read from outside as constants. Handlers come in two kinds. Those for records are instance
 * methods, registered with the panel's address, while those for texts and notifications are static
 * and can be called without a panel. The public methods hold the work, and the private overrides
 * only pass the engine's calls on to them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "mobile/demo/panels/TestPanelBase.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/records/NotificationRecords.h"
#include "mobile/services/wrappers/PendingTextService.h"
#include "mobile/services/wrappers/TimedRecordService.h"

namespace mobile {

/// Drives the timed record service, the pending text service and the notification scheduler by hand: it
/// shows records already pending, makes records due five seconds ahead, sets callbacks and schedules three
/// sample notifications.
class ServiceB12TestPanel : public TestPanelBase {
 public:
  // Drawn twice, as the panel's title and as the heading of the second group of buttons.
  static constexpr std::string_view kTitle = "Schedules";
  static constexpr std::string_view kRequestsHeading = "Notifications";
  static constexpr std::string_view kPrepareLabel = "Prepare info";
  static constexpr std::string_view kFlagsLabel = "Log flags";
  static constexpr std::string_view kRecordLabel = "Record in 5 s";
  static constexpr std::string_view kFlaggedRecordLabel = "Flagged record in 5 s";
  static constexpr std::string_view kClearLabel = "Clear stored";
  static constexpr std::string_view kCancelLabel = "Cancel last";
  // This button only hands over OnPendingText; the log lines come when the text service calls it.
  static constexpr std::string_view kPendingCallbackLabel = "Text callback";
  static constexpr std::string_view kConfigureLabel = "Configure";
  static constexpr std::string_view kResultCallbackLabel = "Result callback";
  static constexpr std::string_view kIntervalLabel = "In 5 seconds";
  static constexpr std::string_view kRepeatingLabel = "Every minute";
  static constexpr std::string_view kCalendarLabel = "On a date";
  static constexpr std::string_view kAuthorizeLabel = "Ask to notify";
  // Goes with kCalendarId: the button cancels the dated request and leaves the other two samples
  // alone.
  static constexpr std::string_view kCancelRequestLabel = "Cancel the date";
  static constexpr std::string_view kPendingListLabel = "List callback";

  static constexpr std::string_view kPendingTitle = "Pending record";
  static constexpr std::string_view kPendingTextTitle = "Pending text";
  static constexpr std::string_view kReceivedTitle = "Record arrived";
  // Shared by the popups for pending and for newly arrived records. With the texts "a" and "b" the
  // message reads "Record: a / b".
  static constexpr std::string_view kRecordPrefix = "Record: ";
  static constexpr std::string_view kRecordSeparator = " / ";
  static constexpr std::string_view kPendingTextPrefix = "Text: ";
  static constexpr std::string_view kSendTitle = "Hand-over";
  static constexpr std::string_view kSendSucceeded = "The record was handed over";
  static constexpr std::string_view kSendFailed = "The record was refused";
  static constexpr std::string_view kRecordText = "A record falls due";
  static constexpr std::string_view kRecordSecondText = "second text";
  static constexpr std::string_view kRecordThirdText = "third text";
  // Opens the line with the raw number; the three lines after it appear only for bits that are
  // set: 2 for badges, 1 for alerts, 4 for sounds.
  static constexpr std::string_view kFlagsPrefix = "Flags: ";
  static constexpr std::string_view kBadgeLine = "Flags: badges";
  static constexpr std::string_view kAlertLine = "Flags: alerts";
  static constexpr std::string_view kSoundLine = "Flags: sounds";
  // Passed to SendTexts in this order, this one first and kConfigSecond second.
  static constexpr std::string_view kConfigFirst = "schedule-config";
  static constexpr std::string_view kConfigSecond = "schedule-channel";
  static constexpr std::string_view kTextResultPrefix = "Text result succeeded: ";
  static constexpr std::string_view kTextFailureSeparator = ": ";
  // ResultText follows directly, so a success reads "Notifications allowed: success" and a failure
  // shows its code and message instead.
  static constexpr std::string_view kAuthorizationPrefix = "Notifications allowed: ";
  static constexpr std::string_view kScheduledPrefix = "Scheduled: ";
  static constexpr std::string_view kSendingLine = "Scheduling a notification in 5 seconds";
  // This line and the next two say "answered", not "succeeded", because they are logged before the
  // result is examined, for failures as well.
  static constexpr std::string_view kIntervalDone = "The notification in 5 seconds answered";
  static constexpr std::string_view kRepeatingDone = "The repeating notification answered";
  static constexpr std::string_view kCalendarDone = "The dated notification answered";
  // The three ids must stay different from one another, since cancelling goes by id. BuildRequest
  // and the cancel button share kCalendarId, which keeps the two in step.
  static constexpr std::string_view kIntervalId = "schedule-interval";
  static constexpr std::string_view kRepeatingId = "schedule-repeating";
  static constexpr std::string_view kCalendarId = "schedule-calendar";
  // This text and the two below go into text1, the field that OnPendingList logs, so the samples
  // can be told apart there. The shared title and subtitle go into text2 and text3.
  static constexpr std::string_view kIntervalText = "Five seconds are up";
  static constexpr std::string_view kRepeatingText = "A minute has passed";
  static constexpr std::string_view kCalendarText = "The day has come";
  static constexpr std::string_view kSharedTitle = "Schedule test";
  static constexpr std::string_view kSharedSubtitle = "from the test panel";
  // One key for all three samples. The interval and repeating requests store kDataText under it,
  // the dated one stores the number 1.
  static constexpr std::string_view kDataKey = "source";
  static constexpr std::string_view kDataText = "test panel";

  // Names TestPanelBase as the base type in the type's description.
  static void Describe(base::TypeBuilder<ServiceB12TestPanel>& type);

  void OnStartup();
  void DrawGui();
  void OnRecordReceived(const ServiceRecordB10& record);
  // Answers once for each registration: it takes itself off the event before it shows the popup.
  void OnSendResult(const CodeMessageResultList& result);
  static void LogFlags();

  /// The notification of each request button, numbered 12 to 14 as the panel lays them out.
  static NotificationRequest BuildRequest(int button);
  /// "success", or the code and the message.
  static std::string ResultText(const CodeMessageResultList& result);

  // Callbacks that keep no panel.
  static void OnPendingText(const ServiceTextResult& result);
  // Logs the answer only; asking for permission is a separate button, so this callback has to be
  // set first for the answer to be logged.
  static void OnAuthorization(const CodeMessageResultList& result);
  static void OnPendingList(const std::vector<NotificationRequest>& requests);
  static void OnIntervalScheduled(const CodeMessageResultList& result);
  static void OnRepeatingScheduled(const CodeMessageResultList& result);
  static void OnCalendarScheduled(const CodeMessageResultList& result);

  // The id of the latest record made by this panel, read by the cancel button. It stays 0 until a
  // first record is made, and cancelling does not reset it.
  int32_t LastRecordId = 0;

 private:
  void Start() override { OnStartup(); }
  void OnGUI() override { DrawGui(); }
  // Needs the panel itself, because it registers OnSendResult on it and stores the new id in
  // LastRecordId.
  void MakeRecord(bool flagged);
  // Static, as the button number is all it needs: it selects both the request and the callback.
  static void SendRequest(int button);
};

}  // namespace mobile
