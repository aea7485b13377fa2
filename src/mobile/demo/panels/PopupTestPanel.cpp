/*
 * Implements two test panels that redraw their buttons in each GUI pass and report results as
 * popups and log lines. In the popup panel a press creates a dialog runner or calls the four-text
 * service, and the answer arrives later in a handler. The connection panel subscribes to its
 * service's events at start, so its buttons merely send requests. Some subscriptions are one-shot:
 * the handler removes itself, and the order of subscribing and requesting matters for them.
 */
#include "mobile/demo/panels/PopupTestPanel.h"

#include <string>

#include "engine/gui/Gui.h"
#include "mobile/services/ServiceLog.h"

namespace mobile {
namespace {

void Log(std::string text) { ServiceLog::Write(std::move(text)); }

}  // namespace

void PopupTestPanel::Describe(base::TypeBuilder<PopupTestPanel>& type) { type.Base<TestPanelBase>(); }

// There is no default case; a value outside the five named ones falls through to "Unknown". The
// returned views point at string literals, so they stay valid.
std::string_view PopupTestPanel::ChoiceName(DialogChoice choice) {
  switch (choice) {
    case DialogChoice::ConfirmFirst: return "ConfirmFirst";
    case DialogChoice::ConfirmSecond: return "ConfirmSecond";
    case DialogChoice::ChoiceFirst: return "ChoiceFirst";
    case DialogChoice::ChoiceSecond: return "ChoiceSecond";
    case DialogChoice::ChoiceThird: return "ChoiceThird";
  }
  return "Unknown";
}

// `DialogChoice::ChoiceThird`, for instance, gives "ChoiceThird was chosen".
std::string PopupTestPanel::ChoiceMessage(DialogChoice choice) {
  return std::string(ChoiceName(choice)) + std::string(kChoiceSuffix);
}

void PopupTestPanel::OnStartup() {
  PlatformDialogs::ShowMessage(PanelPopupTexts::kStartTitle, kStartMessage);
}

void PopupTestPanel::DrawGui() {
  using engine::GUI::Button;
  // The layout is restarted in each pass, before a rectangle is asked for. The helpers below run
  // whether or not a button is pressed, and their order fixes the places, so moving a button in
  // the code moves it on screen.
  ResetLayout();
  engine::GUI::Label(Title(), kTitle, LabelStyle);
  if (Button(FirstRow(), kThreeChoiceLabel)) {
    // The runner is created first and the handler added to its `answered` event in the same
    // statement; the answer reaches the panel through `OnThreeChoice`.
    ChoiceDialogRunner::Create(std::string(kDialogTitle), std::string(kThreeChoiceMessage))
        .answered.Add({this, &PopupTestPanel::OnThreeChoice});
  }
  if (Button(NextColumn(), kTwoChoiceLabel)) {
    ConfirmDialogRunner::Create(std::string(kDialogTitle), std::string(kTwoChoiceMessage))
        .answered.Add({this, &PopupTestPanel::OnTwoChoice});
  }
  if (Button(NextColumn(), kMessageLabel)) {
    MessageDialogRunner::Create(std::string(kDialogTitle), std::string(kMessage))
        .dismissed.Add({this, &PopupTestPanel::OnClosed});
  }
  if (Button(NextRow(), kDelayedLabel)) {
    // The delayed call is set going before the message appears and does not depend on its being
    // closed: nothing here listens to this dialog's `dismissed` event.
    Invoke({this, &PopupTestPanel::DelayedStep}, kFirstDelay);
    MessageDialogRunner::Create(std::string(kDialogTitle), std::string(kMessage));
  }
  if (Button(NextColumn(), kPrepareLabel)) FourTextService::Prepare();
  if (Button(NextRow(), kRequestLabel)) {
    FourTextService::RequestWithText(std::nullopt);
    Invoke({this, &PopupTestPanel::SecondDelayedStep}, kSecondDelay);
  }
  if (Button(NextColumn(), kOtherRequestLabel)) FourTextService::RequestOther(std::nullopt);
  if (Button(NextColumn(), kListenLabel)) {
    // Listening starts before the request, so a record raised during `Request` is not missed. With
    // no service instance the request is skipped, but the handler stays added and hears a record
    // from another source.
    FourTextService::RecordReceived().Add({this, &PopupTestPanel::OnRecordReceived});
    if (const base::Ref<FourTextService> service = FourTextService::Instance()) service->Request();
  }
}

void PopupTestPanel::DelayedStep() {
  ++delayedSteps;
  FourTextService::RequestWithText(std::nullopt);
}

void PopupTestPanel::OnThreeChoice(DialogChoice choice) {
  Log(std::string(kThreeChoiceLog));
  PlatformDialogs::ShowMessage(kChoiceTitle, ChoiceMessage(choice));
}

void PopupTestPanel::OnTwoChoice(DialogChoice choice) {
  Log(std::string(kTwoChoiceLog));
  PlatformDialogs::ShowMessage(kChoiceTitle, ChoiceMessage(choice));
}

void PopupTestPanel::OnClosed() { Log(std::string(kClosedLog)); }

// Joins the four texts in pairs: a, b, c and d give "First: a and b; second: c and d". The second
// text is also logged by itself.
void PopupTestPanel::OnRecordReceived(const FourTextRecord& record) {
  Log(std::string(kRecordLog));
  Log(record.textB);
  PlatformDialogs::ShowMessage(kRecordTitle, std::string(kFirstPairLabel) + record.textA +
                                                 std::string(kPairSeparator) + record.textB +
                                                 std::string(kSecondPairLabel) + record.textC +
                                                 std::string(kPairSeparator) + record.textD);
  // Ends the listening after this record; the listen button has to be pressed again for another.
  FourTextService::RecordReceived().Remove({this, &PopupTestPanel::OnRecordReceived});
}

void ServiceB6TestPanel::Describe(base::TypeBuilder<ServiceB6TestPanel>& type) { type.Base<TestPanelBase>(); }

// The handlers are in place before the service is asked anything. The availability line is logged
// only when a service instance exists, so its absence from the log differs from "false".
void ServiceB6TestPanel::OnStartup() {
  ServiceWrapperB6::ConnectEvent().Add({this, &ServiceB6TestPanel::OnRequestResult});
  ServiceWrapperB6::OperationEvent().Add({this, &ServiceB6TestPanel::OnSecondResult});
  ServiceWrapperB6::DisconnectEvent().Add({this, &ServiceB6TestPanel::OnError});
  ServiceWrapperB6::IdListEvent().Add({this, &ServiceB6TestPanel::OnTexts});
  ServiceWrapperB6::FlagEvent().Add({this, &ServiceB6TestPanel::OnFlag});
  PlatformDialogs::ShowMessage(PanelPopupTexts::kStartTitle, kStartMessage);
  if (const base::Ref<ServiceWrapperB6> service = ServiceWrapperB6::Instance())
    Log(std::string(kAvailablePrefix) + (service->IsAvailable() ? "true" : "false"));
}

void ServiceB6TestPanel::OnShutdown() {
  ServiceWrapperB6::ConnectEvent().Remove({this, &ServiceB6TestPanel::OnRequestResult});
  ServiceWrapperB6::OperationEvent().Remove({this, &ServiceB6TestPanel::OnSecondResult});
  ServiceWrapperB6::DisconnectEvent().Remove({this, &ServiceB6TestPanel::OnError});
}

void ServiceB6TestPanel::DrawGui() {
  using engine::GUI::Button;
  ResetLayout();
  engine::GUI::Label(Title(), kTitle, LabelStyle);
  if (Button(FirstRow(), kDisconnectLabel)) {
    // With no service instance the press has no effect and shows nothing.
    if (const base::Ref<ServiceWrapperB6> service = ServiceWrapperB6::Instance()) service->Disconnect();
  }
  if (Button(NextColumn(), kConnectLabel)) {
    if (const base::Ref<ServiceWrapperB6> service = ServiceWrapperB6::Instance()) service->Connect();
  }
}

// Reports one connect result, then removes itself whether that was a success or a failure. The
// error is read in the failure branch alone.
void ServiceB6TestPanel::OnRequestResult(const CodeMessageResultList& result) {
  if (result.IsSuccess()) {
    PlatformDialogs::ShowMessage(PanelPopupTexts::kSuccessTitle, kConnectedMessage);
  } else {
    Log(std::string(kFailureLogPrefix) + result.Error()->Message());
    PlatformDialogs::ShowMessage(kFailureTitle, std::string(kFailurePrefix) + result.Error()->Message());
  }
  ServiceWrapperB6::ConnectEvent().Remove({this, &ServiceB6TestPanel::OnRequestResult});
}

// A failure is shown and stops here; a success goes on to reset the service without a popup.
void ServiceB6TestPanel::OnSecondResult(const CodeMessageResultList& result) {
  if (!result.IsSuccess()) {
    PlatformDialogs::ShowMessage(kFailureTitle, std::string(kFailurePrefix) + result.Error()->Message());
    return;
  }
  if (const base::Ref<ServiceWrapperB6> service = ServiceWrapperB6::Instance()) service->Reset();
}

void ServiceB6TestPanel::OnError(const CodeMessageResult& error) {
  PlatformDialogs::ShowMessage(kDisconnectTitle, std::string(kDisconnectPrefix) + error.Message());
}

void ServiceB6TestPanel::OnFlag(bool value) {
  Log(std::string(kFlagPrefix) + (value ? "true" : "false"));
  // `OnSignal` is subscribed before `Reset`, so a closed event raised during that call is heard.
  ServiceWrapperB6::ClosedEvent().Add({this, &ServiceB6TestPanel::OnSignal});
  if (const base::Ref<ServiceWrapperB6> service = ServiceWrapperB6::Instance()) service->Reset();
}

// Shows one popup per id, so three ids give three popups; an empty list gives a single failure
// popup instead.
void ServiceB6TestPanel::OnTexts(const IdListResult& texts) {
  if (texts.ids.empty()) {
    PlatformDialogs::ShowMessage(kFailureTitle, kNoIdsMessage);
    return;
  }
  for (const std::string& id : texts.ids)
    PlatformDialogs::ShowMessage(PanelPopupTexts::kSuccessTitle, std::string(kIdPrefix) + id);
}

void ServiceB6TestPanel::OnSignal() { Log(std::string(kClosedLog)); }

}  // namespace mobile
