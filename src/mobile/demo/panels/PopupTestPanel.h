/*
 * Declares two immediate-mode test panels built on `TestPanelBase`, together with the texts they
 * show. The engine's callbacks are private overrides that forward to public methods: `Start` leads
 * to `OnStartup` and `OnGUI` to `DrawGui`. From there the flow is event-driven, as button presses
 * send requests and the public `On...` handlers receive the answers. The panels share no state,
 * just the two titles in `PanelPopupTexts`.
 */
#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "mobile/demo/panels/TestPanelBase.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/wrappers/ConnectionStateService.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/ReplyServices.h"

namespace mobile {

/// Texts that the popup panel and the connection panel share.
namespace PanelPopupTexts {
// Heads the popup that each of the two panels shows when it starts.
inline constexpr std::string_view kStartTitle = "Test panel";
// Heads the connection panel's success popups: the one for a connection and the one for each id
// received.
inline constexpr std::string_view kSuccessTitle = "Done";
}  // namespace PanelPopupTexts

/// Opens the phone's three dialogs and reports their answers; also makes delayed calls of its own and listens
/// for the four-text record.
class PopupTestPanel : public TestPanelBase {
 public:
  static constexpr std::string_view kTitle = "Popups";
  static constexpr std::string_view kStartMessage = "The popup panel started";
  static constexpr std::string_view kThreeChoiceLabel = "Three choices";
  static constexpr std::string_view kTwoChoiceLabel = "Two choices";
  static constexpr std::string_view kMessageLabel = "Message";
  static constexpr std::string_view kDelayedLabel = "Message, then a call";
  static constexpr std::string_view kPrepareLabel = "Prepare texts";
  static constexpr std::string_view kRequestLabel = "Ask, then a call";
  static constexpr std::string_view kOtherRequestLabel = "Ask again";
  static constexpr std::string_view kListenLabel = "Listen for texts";
  // Passed to the three kinds of dialog runner, the plain message included, so a change shows in
  // each of them.
  static constexpr std::string_view kDialogTitle = "A question";
  static constexpr std::string_view kThreeChoiceMessage = "Pick one of three";
  static constexpr std::string_view kTwoChoiceMessage = "Pick one of two";
  // Used by two buttons: the plain message and the one that also sets off a delayed call.
  static constexpr std::string_view kMessage = "Just so you know";
  static constexpr std::string_view kChoiceTitle = "Chosen";
  // The leading space is needed, because `ChoiceMessage` joins the name and this suffix with
  // nothing between them.
  static constexpr std::string_view kChoiceSuffix = " was chosen";
  static constexpr std::string_view kThreeChoiceLog = "Popups: the three-choice dialog answered";
  static constexpr std::string_view kTwoChoiceLog = "Popups: the two-choice dialog answered";
  static constexpr std::string_view kClosedLog = "Popups: the message was closed";
  static constexpr std::string_view kRecordLog = "Popups: four texts arrived";
  static constexpr std::string_view kRecordTitle = "Four texts";
  static constexpr std::string_view kFirstPairLabel = "First: ";
  static constexpr std::string_view kSecondPairLabel = "; second: ";
  // Used twice in the record popup, once inside each pair, with its own spaces on both sides.
  static constexpr std::string_view kPairSeparator = " and ";
  // The wait before `DelayedStep`, counted from the button press and not from the closing of the
  // message.
  static constexpr float kFirstDelay = 2.0f;
  // The wait before `SecondDelayedStep`, counted from the press that also sends the text request.
  static constexpr float kSecondDelay = 3.0f;

  static void Describe(base::TypeBuilder<PopupTestPanel>& type);

  /// The name of a dialog's answer.
  static std::string_view ChoiceName(DialogChoice choice);
  /// The popup's text for an answer.
  static std::string ChoiceMessage(DialogChoice choice);

  void OnStartup();
  void DrawGui();
  void OnThreeChoice(DialogChoice choice);
  void OnTwoChoice(DialogChoice choice);
  void OnClosed();
  // Handles one record for each time it was added: it removes itself from the event at the end.
  void OnRecordReceived(const FourTextRecord& record);
  /// Reached only by the first delayed call.
  void DelayedStep();
  /// Reached only by the second delayed call; does nothing.
  void SecondDelayedStep() {}

  // Goes up by one for each `DelayedStep` that runs, and the panel does not set it back to zero.
  int delayedSteps = 0;

 private:
  // Forwards to the public method, so the same start-up can also be run by a direct call.
  void Start() override { OnStartup(); }
  void OnGUI() override { DrawGui(); }
};

/// Listens to the connected service's reports, showing them as the phone's popups and log lines, and offers
/// two of its requests.
class ServiceB6TestPanel : public TestPanelBase {
 public:
  static constexpr std::string_view kTitle = "Connected service";
  static constexpr std::string_view kStartMessage = "The connected service's panel started";
  static constexpr std::string_view kAvailablePrefix = "Connected service available: ";
  static constexpr std::string_view kDisconnectLabel = "Disconnect";
  static constexpr std::string_view kConnectLabel = "Connect";
  static constexpr std::string_view kConnectedMessage = "Connected";
  static constexpr std::string_view kFailureTitle = "Failed";
  // Ends in a space, since the error's message is appended directly. It is used for failed connect
  // and operation results alike.
  static constexpr std::string_view kFailurePrefix = "The service answered: ";
  // Logged for a failed connect result; a failed operation result gets a popup and no log line.
  static constexpr std::string_view kFailureLogPrefix = "Connected service failed: ";
  static constexpr std::string_view kDisconnectTitle = "Disconnected";
  static constexpr std::string_view kDisconnectPrefix = "The connection ended: ";
  static constexpr std::string_view kFlagPrefix = "Connected service flag: ";
  static constexpr std::string_view kNoIdsMessage = "The list holds no id";
  static constexpr std::string_view kIdPrefix = "Id: ";
  static constexpr std::string_view kClosedLog = "Connected service: closed";

  static void Describe(base::TypeBuilder<ServiceB6TestPanel>& type);

  void OnStartup();
  void DrawGui();
  void OnShutdown();
  // Can be reached through the closed event only after a flag has arrived, because `OnFlag` is
  // what subscribes it.
  void OnSignal();
  // Receives the disconnect event and shows its message after `kDisconnectPrefix`, without looking
  // at whether the end was asked for.
  void OnError(const CodeMessageResult& error);
  // Hears one connect result and then unsubscribes.
  void OnRequestResult(const CodeMessageResultList& result);
  void OnSecondResult(const CodeMessageResultList& result);
  // Logs the value and then resets the service for true and false alike.
  void OnFlag(bool value);
  void OnTexts(const IdListResult& texts);

 private:
  void Start() override { OnStartup(); }
  void OnGUI() override { DrawGui(); }
  void OnDestroy() override { OnShutdown(); }
};

}  // namespace mobile
