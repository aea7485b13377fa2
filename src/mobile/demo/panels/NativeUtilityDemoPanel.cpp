#include "mobile/demo/panels/NativeUtilityDemoPanel.h"

#include "engine/application/Debug.h"
#include "engine/render/Sprite.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/demo/panels/PanelMessages.h"
#include "mobile/hubs/SdkEventHubI.h"
#include "mobile/receivers/SdkLineParser.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/settings/SdkSettings.h"

namespace mobile {
namespace {

using PanelMessages::Text;

}  // namespace

void NativeUtilityDemoPanel::Describe(base::TypeBuilder<NativeUtilityDemoPanel>& type) {
  type.Base<engine::Behaviour>()
      .Field("resultImage", &NativeUtilityDemoPanel::resultImage)
      .Field("shareTexture", &NativeUtilityDemoPanel::shareTexture)
      .Method("RequestItemA", &NativeUtilityDemoPanel::RequestItemA)
      .Method("RequestItemB", &NativeUtilityDemoPanel::RequestItemB)
      .Method("RequestStatus", &NativeUtilityDemoPanel::RequestStatus)
      .Method("RequestTextC", &NativeUtilityDemoPanel::RequestTextC)
      .Method("RequestTextD", &NativeUtilityDemoPanel::RequestTextD)
      .Method("RequestDetail", &NativeUtilityDemoPanel::RequestDetail)
      .Method("RequestTextF", &NativeUtilityDemoPanel::RequestTextF)
      .Method("SendHubText", &NativeUtilityDemoPanel::SendHubText)
      .Method("RequestImageA", &NativeUtilityDemoPanel::RequestImageA)
      .Method("RequestImageB", &NativeUtilityDemoPanel::RequestImageB)
      .Method("SendImage", &NativeUtilityDemoPanel::SendImage)
      .Method("SendText", &NativeUtilityDemoPanel::SendText)
      .Method("RequestList", &NativeUtilityDemoPanel::RequestList)
      .Method("RequestParser", &NativeUtilityDemoPanel::RequestParser)
      .Method("RequestFlag", &NativeUtilityDemoPanel::RequestFlag)
      .Method("StartListener", &NativeUtilityDemoPanel::StartListener)
      .Method("Query", &NativeUtilityDemoPanel::Query);
}

// The requests of the message hub: each subscribes its one-shot handler first.
void NativeUtilityDemoPanel::RequestItemA() {
  SdkNativeMessageHub::RecordBReceived().Add({this, &NativeUtilityDemoPanel::OnItem});
  SdkNativeMessageHub::Command5();
}
void NativeUtilityDemoPanel::RequestItemB() { RequestItemA(); }
void NativeUtilityDemoPanel::RequestStatus() {
  SdkNativeMessageHub::TextResultReceived().Add({this, &NativeUtilityDemoPanel::OnStatus});
  SdkNativeMessageHub::RequestA1(Text(kStatusRequestText));
}
void NativeUtilityDemoPanel::RequestTextC() {
  SdkNativeMessageHub::MessageAReceived().Add({this, &NativeUtilityDemoPanel::OnTextC});
  SdkNativeMessageHub::Command1();
}
void NativeUtilityDemoPanel::RequestTextD() {
  SdkNativeMessageHub::MessageBReceived().Add({this, &NativeUtilityDemoPanel::OnTextD});
  SdkNativeMessageHub::Command2();
}
void NativeUtilityDemoPanel::RequestDetail() {
  SdkNativeMessageHub::RecordAReceived().Add({this, &NativeUtilityDemoPanel::OnDetail});
  SdkNativeMessageHub::Command4();
}
void NativeUtilityDemoPanel::RequestTextF() {
  SdkNativeMessageHub::MessageCReceived().Add({this, &NativeUtilityDemoPanel::OnTextF});
  SdkNativeMessageHub::Command3();
}
void NativeUtilityDemoPanel::SendHubText() { SdkNativeMessageHub::SendText1(Text(kHubText)); }

void NativeUtilityDemoPanel::RequestImageA() {
  SdkParsedLineRecord::ImageReceived().Add({this, &NativeUtilityDemoPanel::OnImage});
  if (const auto service = SdkParsedLineRecord::Instance()) service->RequestA();
}
void NativeUtilityDemoPanel::RequestImageB() {
  SdkParsedLineRecord::ImageReceived().Add({this, &NativeUtilityDemoPanel::OnImage});
  if (const auto service = SdkParsedLineRecord::Instance()) service->RequestB();
}
void NativeUtilityDemoPanel::SendImage() {
  SdkParsedLineRecord::SendFinished().Add({this, &NativeUtilityDemoPanel::OnSendResult});
  if (const auto service = SdkParsedLineRecord::Instance())
    service->SendImage(shareTexture, Text(kSendPrefix) + SdkTime::NowText());
}
void NativeUtilityDemoPanel::SendText() {
  SdkParsedLineRecord::SendFinished().Add({this, &NativeUtilityDemoPanel::OnSendResult});
  if (const auto service = SdkParsedLineRecord::Instance())
    service->SendText(Text(kSendPrefix) + SdkTime::NowText());
}
void NativeUtilityDemoPanel::RequestList() {
  SdkLineRecordList::RecordReceived().Add({this, &NativeUtilityDemoPanel::OnList});
  if (const auto service = SdkLineRecordList::Instance()) service->Request();
}
// The parser is asked first and listened to after.
void NativeUtilityDemoPanel::RequestParser() {
  SdkLineParser::RequestList();
  SdkLineParser::ListLoaded().Add({this, &NativeUtilityDemoPanel::OnParsed});
}
void NativeUtilityDemoPanel::RequestFlag() {
  SdkEventHubI::Changed().Add({this, &NativeUtilityDemoPanel::OnFlag});
  SdkEventHubI::Request();
}

// The listener's one callback field keeps what it held and gains this panel's handler for good.
void NativeUtilityDemoPanel::StartListener() {
  base::Callback<const SdkListenerRecord&>& heard = SdkMessageListener::Heard();
  const base::Callback<const SdkListenerRecord&> previous = heard;
  const base::Callback<const SdkListenerRecord&> mine{this, &NativeUtilityDemoPanel::OnListenerRecord};
  heard = base::ValuesOnly([previous, mine](const SdkListenerRecord& record) {
    if (previous) previous(record);
    mine(record);
  });
  if (const auto listener = SdkMessageListener::Instance())
    listener->Start(SdkSettingsAsset::Instance().ListenerText);
  SetDebugTexts(kListenerStatus);
}

void NativeUtilityDemoPanel::Query() {
  if (const auto hub = SdkQueryHub::Instance()) (void)hub->Request();
}

void NativeUtilityDemoPanel::OnItem(const HubRecordB& record) {
  const std::string fields[] = {
      record.a, record.b, record.c, record.d, record.e, std::to_string(record.m), std::to_string(record.n)};
  std::string line;
  for (size_t i = 0; i < std::size(fields); ++i) line += Text(kItemLabels[i]) + fields[i] + Text(kItemEnd);
  engine::Debug::Log(line);
  SdkNativeMessageHub::RecordBReceived().Remove({this, &NativeUtilityDemoPanel::OnItem});
}

void NativeUtilityDemoPanel::OnStatus(const HubTextResult& record) {
  PanelMessages::Show(kStatusTitle, Text(kStatusPrefix) + record.Payload() +
                                        Text(record.Result() ? kStatusFailure : kStatusSuccess));
  SdkNativeMessageHub::TextResultReceived().Remove({this, &NativeUtilityDemoPanel::OnStatus});
}

void NativeUtilityDemoPanel::OnTextC(const std::string& text) {
  PanelMessages::Show(kTextCTitle, text);
  SdkNativeMessageHub::MessageAReceived().Remove({this, &NativeUtilityDemoPanel::OnTextC});
}

void NativeUtilityDemoPanel::OnTextD(const std::string& text) {
  PanelMessages::Show(kTextDTitle, text);
  SdkNativeMessageHub::MessageBReceived().Remove({this, &NativeUtilityDemoPanel::OnTextD});
}

void NativeUtilityDemoPanel::OnTextF(const std::string& text) {
  SdkNativeMessageHub::MessageCReceived().Remove({this, &NativeUtilityDemoPanel::OnTextF});
  MessageDialogRunner::Create(Text(kTextFTitle), text);
}

void NativeUtilityDemoPanel::OnDetail(const HubRecordA& record) {
  PanelMessages::Show(kDetailTitle, record.a + Text(kDetailSeparators[0]) + record.b +
                                        Text(kDetailSeparators[1]) + record.c + Text(kDetailSeparators[0]) +
                                        record.d);
  SdkNativeMessageHub::RecordAReceived().Remove({this, &NativeUtilityDemoPanel::OnDetail});
}

void NativeUtilityDemoPanel::OnImage(const SdkLineImageResult& result) {
  engine::Debug::Log(kImageLine);
  if (result.code == SdkLineImageResult::kSuccess) {
    PanelMessages::Show(kImageTitle, Text(kImagePrefix) + result.text);
    if (result.texture && resultImage) {
      engine::Texture2D& texture = *result.texture;
      resultImage->SetSprite(&engine::Sprite::Create(
          texture, {0, 0, float(texture.Width()), float(texture.Height())}, {0.5f, 0.5f}, 100));
    }
  } else {
    PanelMessages::Show(kImageTitle, Text(kImageFailure));
  }
  SdkParsedLineRecord::ImageReceived().Remove({this, &NativeUtilityDemoPanel::OnImage});
}

void NativeUtilityDemoPanel::OnSendResult(const SdkLineSendResult& result) {
  SdkParsedLineRecord::SendFinished().Remove({this, &NativeUtilityDemoPanel::OnSendResult});
  if (!result.error) {
    PanelMessages::Show(kSendTitle, Text(kSendResultPrefix) + result.text);
    SetDebugTexts(kSendStatus);
  } else {
    PanelMessages::Show(kSendErrorTitle, Text(kSendFailure));
    SetDebugTexts(kSendFailure);
  }
}

void NativeUtilityDemoPanel::OnList(const SdkLineListRecord& record) {
  SdkLineRecordList::RecordReceived().Remove({this, &NativeUtilityDemoPanel::OnList});
  const std::string parts[] = {record.textA, record.textB, record.textC,
                               record.textD, record.textE, std::to_string(record.number)};
  std::string text;
  for (size_t i = 0; i < std::size(parts); ++i) {
    text += Text(kListLabels[i]) + parts[i];
    if (i + 1 < std::size(parts)) text += kListSeparator;
  }
  PanelMessages::Show(kListTitle, text);
}

void NativeUtilityDemoPanel::OnParsed() {
  SdkLineParser::ListLoaded().Remove({this, &NativeUtilityDemoPanel::OnParsed});
  const auto parser = SdkLineParser::Instance();
  const size_t count = parser ? parser->Records().size() : 0;
  PanelMessages::Show(kParsedTitle, Text(kParsedPrefix) + std::to_string(count) + Text(kParsedSuffix));
}

void NativeUtilityDemoPanel::OnFlag() {
  const auto hub = SdkEventHubI::Instance();
  PanelMessages::Show(kFlagTitle, hub && hub->Flag() ? "true" : "false");
  SdkEventHubI::Changed().Remove({this, &NativeUtilityDemoPanel::OnFlag});
}

void NativeUtilityDemoPanel::OnListenerRecord(const SdkListenerRecord& record) {
  SetDebugTexts(Text(kListenerPrefix) + record.ToString());
  MessageDialogRunner::Create(Text(kListenerTitle), Text(kListenerTextPrefix) + StateKindName(record.kind) +
                                                        Text(kListenerSeparator) +
                                                        StateValueName(record.value));
}

}  // namespace mobile
