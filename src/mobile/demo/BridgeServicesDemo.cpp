/*
 * Sends requests to several native bridge services and turns their answers into dialogs, log lines
 * and debug texts. A request method makes sure that the receiving object exists, puts a handler on
 * the matching event and calls the service; the answer later arrives in that handler. Handlers for
 * single answers leave the event again, so the next press starts afresh. Static formatting methods
 * build the longer texts from the records.
 */
#include "mobile/demo/BridgeServicesDemo.h"

#include <string>

#include "engine/application/Debug.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/hubs/SdkEventHubI.h"
#include "mobile/native/FeatureNativeCalls.h"
#include "mobile/native/ReceiverNativeCalls.h"
#include "mobile/receivers/SdkDialogs.h"
#include "mobile/receivers/SdkLineParser.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {

namespace {

// The constants are string views, which do not convert to std::string by themselves, so they pass
// through here before being joined or handed to a call that takes a string.
std::string Text(std::string_view text) { return std::string(text); }

void ShowDialog(std::string_view title, const std::string& text) {
  DialogNativeCalls::CallWith4Default(Text(title), text, 0);
}

}  // namespace

void BridgeServicesDemo::Describe(base::TypeBuilder<BridgeServicesDemo>& type) {
  // Scenes and prefabs find these members by the strings, so a string that changes here must
  // change there too.
  type.Base<engine::Behaviour>()
      .Field("pictureObject", &BridgeServicesDemo::pictureObject)
      .Field("sharePicture", &BridgeServicesDemo::sharePicture)
      .Method("RequestRecord", &BridgeServicesDemo::RequestRecord)
      .Method("RequestResult", &BridgeServicesDemo::RequestResult)
      .Method("RequestTextA", &BridgeServicesDemo::RequestTextA)
      .Method("RequestTextB", &BridgeServicesDemo::RequestTextB)
      .Method("RequestTextC", &BridgeServicesDemo::RequestTextC)
      .Method("RequestParts", &BridgeServicesDemo::RequestParts)
      .Method("RequestLineList", &BridgeServicesDemo::RequestLineList)
      .Method("RequestEntries", &BridgeServicesDemo::RequestEntries)
      .Method("RequestPictureA", &BridgeServicesDemo::RequestPictureA)
      .Method("RequestPictureB", &BridgeServicesDemo::RequestPictureB)
      .Method("ShareScreen", &BridgeServicesDemo::ShareScreen)
      .Method("SharePicture", &BridgeServicesDemo::SharePicture)
      .Method("RequestFlag", &BridgeServicesDemo::RequestFlag)
      .Method("QueryState", &BridgeServicesDemo::QueryState)
      .Method("CallPlainA", &BridgeServicesDemo::CallPlainA)
      .Method("CallPlainB", &BridgeServicesDemo::CallPlainB);
}

// The hub's operations are class calls, but its answers reach its object: it must stand before one is sent.

void BridgeServicesDemo::RequestRecord() {
  SdkNativeMessageHub::Instance();
  // The handler goes on the event before the command is sent, so an answer raised during the call
  // is not lost. The same order serves the other hub requests below.
  SdkNativeMessageHub::RecordBReceived() += {this, &BridgeServicesDemo::OnRecord};
  SdkNativeMessageHub::Command6();
}

void BridgeServicesDemo::RequestResult() {
  SdkNativeMessageHub::Instance();
  SdkNativeMessageHub::TextResultReceived() += {this, &BridgeServicesDemo::OnResult};
  // The answer comes back as a HubTextResult with a payload and a result flag, which OnResult puts
  // into words.
  SdkNativeMessageHub::RequestA1(Text(kResultText));
}

// Each command has its own event: Command1 goes with MessageA, Command2 with MessageB, Command3
// with MessageC. A handler leaves only the event it was put on, so command, event and handler must
// be changed together.
void BridgeServicesDemo::RequestTextA() {
  SdkNativeMessageHub::Instance();
  SdkNativeMessageHub::MessageAReceived() += {this, &BridgeServicesDemo::OnTextA};
  SdkNativeMessageHub::Command1();
}

void BridgeServicesDemo::RequestTextB() {
  SdkNativeMessageHub::Instance();
  SdkNativeMessageHub::MessageBReceived() += {this, &BridgeServicesDemo::OnTextB};
  SdkNativeMessageHub::Command2();
}

void BridgeServicesDemo::RequestTextC() {
  SdkNativeMessageHub::Instance();
  SdkNativeMessageHub::MessageCReceived() += {this, &BridgeServicesDemo::OnTextC};
  SdkNativeMessageHub::Command3();
}

void BridgeServicesDemo::RequestParts() {
  SdkNativeMessageHub::Instance();
  SdkNativeMessageHub::RecordAReceived() += {this, &BridgeServicesDemo::OnParts};
  // Command4 is answered with record A, while Command6 in RequestRecord is answered with record B.
  SdkNativeMessageHub::Command4();
}

void BridgeServicesDemo::RequestLineList() {
  SdkLineParser::Instance();
  SdkLineParser::RequestList();
  SdkLineParser::ListLoaded() += {this, &BridgeServicesDemo::OnLineList};
}

void BridgeServicesDemo::RequestEntries() {
  SdkDetailReceiver& receiver = *SdkDetailReceiver::Instance();
  // The event belongs to the class, but the request is made on the object, hence the reference
  // taken first.
  SdkDetailReceiver::DetailReceived() += {this, &BridgeServicesDemo::OnEntries};
  receiver.RequestDetail();
}

void BridgeServicesDemo::RequestPictureA() {
  SdkPictureService& service = *SdkPictureService::Instance();
  // This event is a member of the service object, not of its class, so OnPicture has to fetch the
  // same instance to leave it.
  service.PictureReceived += {this, &BridgeServicesDemo::OnPicture};
  service.SetOption();
}

void BridgeServicesDemo::RequestPictureB() {
  SdkPictureService& service = *SdkPictureService::Instance();
  service.PictureReceived += {this, &BridgeServicesDemo::OnPicture};
  // Differs from RequestPictureA in this call alone; both answers end in OnPicture.
  service.RequestPicture();
}

void BridgeServicesDemo::ShareScreen() {
  SdkPictureService& service = *SdkPictureService::Instance();
  service.PictureTextReceived += {this, &BridgeServicesDemo::OnShare};
  // A fresh id goes into the name on each press: an id of "42" would give "demo-share-42".
  service.ShareScreen(Text(kSharePrefix) + SdkPictureService::NewUniqueId());
}

void BridgeServicesDemo::SharePicture() {
  SdkPictureService& service = *SdkPictureService::Instance();
  service.PictureTextReceived += {this, &BridgeServicesDemo::OnShare};
  service.SharePicture(sharePicture, Text(kSharePrefix) + SdkPictureService::NewUniqueId());
}

void BridgeServicesDemo::RequestFlag() {
  // The request goes out through SocialNativeCalls, but the answer is raised by this hub, so the
  // hub has to exist first.
  SdkEventHubI::Instance();
  SdkEventHubI::Changed() += {this, &BridgeServicesDemo::OnFlag};
  SocialNativeCalls::RequestSocial();
}

// The state handler stays: every press adds it once more, and every later answer shows once for each.
void BridgeServicesDemo::QueryState() {
  SdkStateQuery& query = *SdkStateQuery::Instance();
  SdkStateQuery::StateReceived() += {this, &BridgeServicesDemo::OnState};
  // The value is read from the settings asset at each press, so a changed setting counts from the
  // next query on.
  query.Request(SdkSettingsAsset::Instance().StateQueryValue);
  SetDebugTexts(kQueryLine);
}

// The two plain calls put no handler on an event: they send and are finished.
void BridgeServicesDemo::CallPlainA() { SdkNativeMessageHub::SendText1(Text(kPlainText)); }

void BridgeServicesDemo::CallPlainB() { AuxNativeCallsA::Call0(); }

std::string BridgeServicesDemo::RecordText(const HubRecordB& record) {
  // The order is that of kLabels, with c ahead of b. The two numbers become strings here so that
  // one loop can join all seven values.
  const std::string values[] = {
      record.a, record.c, record.b, record.d, record.e, std::to_string(record.m), std::to_string(record.n)};
  std::string text = Text(kRecordLead);
  // With a = "x" and c = "y" the text begins "Record B:a: x", and the next line is "c: y".
  for (size_t i = 0; i < std::size(values); ++i) text += Text(kLabels[i]) + values[i] + Text(kLineEnd);
  return text;
}

// Fields "1", "2", "3" and "4" give "1 / 2 | 3 / 4".
std::string BridgeServicesDemo::PartsText(const HubRecordA& record) {
  return record.a + Text(kSeparatorX) + record.b + Text(kSeparatorY) + record.c + Text(kSeparatorX) +
         record.d;
}

std::string BridgeServicesDemo::EntriesText(const SdkDetailRecord& record) {
  const std::string values[] = {record.a, record.b, record.c, std::to_string(record.number), record.d};
  std::string text = Text(kEntriesLead);
  for (size_t i = 0; i < std::size(values); ++i) text += Text(kEntryLabels[i]) + values[i] + Text(kLineEnd);
  // The sixth field is joined outside the loop because it ends the text and takes no line end.
  return text + Text(kEntryLabels[5]) + record.e;
}

void BridgeServicesDemo::OnRecord(const HubRecordB& record) {
  engine::Debug::Log(RecordText(record));
  SdkNativeMessageHub::RecordBReceived() -= {this, &BridgeServicesDemo::OnRecord};
}

void BridgeServicesDemo::OnResult(const HubTextResult& result) {
  ShowDialog(kResultTitle,
             Text(kResultPrefix) + result.Payload() + Text(result.Result() ? kFailureWord : kSuccessWord));
  SdkNativeMessageHub::TextResultReceived() -= {this, &BridgeServicesDemo::OnResult};
}

void BridgeServicesDemo::OnTextA(const std::string& text) {
  // The handler leaves the event before it opens the dialog, so it is already off while the dialog
  // is being made.
  SdkNativeMessageHub::MessageAReceived() -= {this, &BridgeServicesDemo::OnTextA};
  SdkMessageDialog::Create(Text(kTextATitle), text);
}

void BridgeServicesDemo::OnTextB(const std::string& text) {
  ShowDialog(kTextBTitle, text);
  SdkNativeMessageHub::MessageBReceived() -= {this, &BridgeServicesDemo::OnTextB};
}

void BridgeServicesDemo::OnTextC(const std::string& text) {
  ShowDialog(kTextCTitle, text);
  SdkNativeMessageHub::MessageCReceived() -= {this, &BridgeServicesDemo::OnTextC};
}

void BridgeServicesDemo::OnParts(const HubRecordA& record) {
  ShowDialog(kPartsTitle, PartsText(record));
  SdkNativeMessageHub::RecordAReceived() -= {this, &BridgeServicesDemo::OnParts};
}

void BridgeServicesDemo::OnLineList() {
  SdkLineParser::ListLoaded() -= {this, &BridgeServicesDemo::OnLineList};
  // The event carries no data, so the count is read from the parser's own records, which must be
  // filled by the time the event is raised.
  const size_t count = SdkLineParser::Instance()->Records().size();
  ShowDialog(kLineListTitle, Text(kLineListPrefix) + std::to_string(count) + Text(kLineListSuffix));
}

void BridgeServicesDemo::OnEntries(const SdkDetailRecord& record) {
  SdkDetailReceiver::DetailReceived() -= {this, &BridgeServicesDemo::OnEntries};
  ShowDialog(kEntriesTitle, EntriesText(record));
}

void BridgeServicesDemo::OnPicture(const PictureResult& result) {
  engine::Debug::Log(kPictureLine);
  // In this answer -1 is the value that brings a picture; any other value leads to the failure
  // dialog and leaves the scene object as it was.
  if (result.First() == -1) {
    ShowDialog(kPictureTitle, Text(kPicturePrefix) + result.text);
    if (!pictureObject) throw base::NullError("BridgeServicesDemo: the picture object is missing");
    DemoText::SetPicture(*pictureObject, result.picture);
  } else {
    ShowDialog(kPictureTitle, Text(kFailureText));
  }
  SdkPictureService::Instance()->PictureReceived -= {this, &BridgeServicesDemo::OnPicture};
}

void BridgeServicesDemo::OnShare(const PictureTextResult& result) {
  SdkPictureService::Instance()->PictureTextReceived -= {this, &BridgeServicesDemo::OnShare};
  // As in OnResult, false means success. The payload is optional, and a missing one leaves nothing
  // after "Shared as ".
  if (!result.Result()) {
    ShowDialog(kShareTitle, Text(kSharePayloadPrefix) + result.Payload().value_or(""));
    SetDebugTexts(kShareDoneLine);
  } else {
    ShowDialog(kFailureText, Text(kShareFailedLine));
    SetDebugTexts(kShareFailedLine);
  }
}

void BridgeServicesDemo::OnFlag() {
  // The event says only that something changed, so the flag itself is read from the hub.
  ShowDialog(kFlagTitle, SdkEventHubI::Instance()->Flag() ? "true" : "false");
  SdkEventHubI::Changed() -= {this, &BridgeServicesDemo::OnFlag};
}

void BridgeServicesDemo::OnState(const SdkStatePair& pair) {
  const std::string kind = StateKindName(pair.QueryKind());
  const std::string state = StateValueName(pair.QueryState());
  // The same sentence goes to the debug texts and to the dialog: kind "K" and state "S" give
  // "State: K is S".
  SetDebugTexts(Text(kStatePrefix) + kind + Text(kStateSeparator) + state);
  SdkMessageDialog::Create(Text(kStateTitle), Text(kStatePrefix) + kind + Text(kStateSeparator) + state);
}

}  // namespace mobile
