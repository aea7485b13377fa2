#pragma once

#include <string>
#include <string_view>

#include "base/Describe.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "mobile/receivers/SdkLineServices.h"
#include "mobile/receivers/SdkNativeMessageHub.h"

namespace mobile {

/// Pokes the small services of the native bridge. Most buttons subscribe a handler that goes after its first
/// call and then start a request; the handler shows the answer in a phone message box, a dialog or the log.
class NativeUtilityDemoPanel : public engine::Behaviour {
 public:
  static constexpr std::string_view kStatusRequestText = "status";
  static constexpr std::string_view kHubText = "hello from the demo";
  static constexpr std::string_view kSendPrefix = "Sent from the demo at ";
  static constexpr std::string_view kItemLabels[7] = {
      "id=", " name=", " title=", " kind=", " note=", " count=", " level="};
  static constexpr std::string_view kItemEnd = ";";
  static constexpr std::string_view kStatusTitle = "Status";
  static constexpr std::string_view kStatusPrefix = "Status: ";
  static constexpr std::string_view kStatusSuccess = " (done)";
  static constexpr std::string_view kStatusFailure = " (failed)";
  static constexpr std::string_view kTextCTitle = "Text C";
  static constexpr std::string_view kTextDTitle = "Text D";
  static constexpr std::string_view kTextFTitle = "Text F";
  static constexpr std::string_view kDetailTitle = "Detail";
  static constexpr std::string_view kDetailSeparators[2] = {" / ", " - "};
  static constexpr std::string_view kImageLine = "An image answer came";
  static constexpr std::string_view kImageTitle = "Image";
  static constexpr std::string_view kImagePrefix = "Image received: ";
  static constexpr std::string_view kImageFailure = "No image came";
  static constexpr std::string_view kSendTitle = "Sent";
  static constexpr std::string_view kSendResultPrefix = "Sent: ";
  static constexpr std::string_view kSendStatus = "The line was sent";
  static constexpr std::string_view kSendErrorTitle = "Not sent";
  static constexpr std::string_view kSendFailure = "The line could not be sent";
  static constexpr std::string_view kListTitle = "Line list";
  static constexpr std::string_view kListLabels[6] = {"a: ", "b: ", "c: ", "d: ", "e: ", "number: "};
  static constexpr std::string_view kListSeparator = ", ";
  static constexpr std::string_view kParsedTitle = "Lines";
  static constexpr std::string_view kParsedPrefix = "The parser holds ";
  static constexpr std::string_view kParsedSuffix = " lines";
  static constexpr std::string_view kFlagTitle = "Flag";
  static constexpr std::string_view kListenerStatus = "Listening for messages";
  static constexpr std::string_view kListenerPrefix = "Heard: ";
  static constexpr std::string_view kListenerTitle = "Listener";
  static constexpr std::string_view kListenerTextPrefix = "Heard ";
  static constexpr std::string_view kListenerSeparator = " / ";

  static void Describe(base::TypeBuilder<NativeUtilityDemoPanel>& type);

  void RequestItemA();
  void RequestItemB();
  void RequestStatus();
  void RequestTextC();
  void RequestTextD();
  void RequestDetail();
  void RequestTextF();
  void SendHubText();
  void RequestImageA();
  void RequestImageB();
  void SendImage();
  void SendText();
  void RequestList();
  void RequestParser();
  void RequestFlag();
  void StartListener();
  void Query();

  void OnItem(const HubRecordB& record);
  void OnStatus(const HubTextResult& record);
  void OnTextC(const std::string& text);
  void OnTextD(const std::string& text);
  void OnTextF(const std::string& text);
  void OnDetail(const HubRecordA& record);
  void OnImage(const SdkLineImageResult& result);
  void OnSendResult(const SdkLineSendResult& result);
  void OnList(const SdkLineListRecord& record);
  void OnParsed();
  void OnFlag();
  void OnListenerRecord(const SdkListenerRecord& record);

  base::Ref<engine::Image> resultImage;
  base::Ref<engine::Texture2D> shareTexture;
};

}  // namespace mobile
