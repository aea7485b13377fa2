/*
 * Declares a scene behaviour whose public methods ask bridge services for something and whose
 * private handlers show what comes back. The texts are constants, and the formatting is static, so
 * it needs no live object. Requests and handlers are not always paired one to one: both picture
 * requests end in OnPicture and both share requests in OnShare. No field records that a request is
 * pending; the handler's place on its event is the only trace of it.
 */
#pragma once

#include <string_view>

#include "base/Describe.h"
#include "base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "mobile/receivers/SdkNativeMessageHub.h"
#include "mobile/receivers/SdkPictureService.h"
#include "mobile/receivers/SdkSmallReceivers.h"

namespace mobile {

/// The demo of the bridge services: the native message hub, the line list, the pictures, the state query and
/// the flag hub. Each request button listens once for the answer and then asks; the answers go to native
/// dialogs, the log and the debug texts.
class BridgeServicesDemo : public engine::Behaviour {
 public:
  // This is the text RequestResult sends; the payload shown later is taken from the answer.
  static constexpr std::string_view kResultText = "bridge-demo";
  static constexpr std::string_view kPlainText = "bridge-plain";
  static constexpr std::string_view kSharePrefix = "demo-share-";

  static constexpr std::string_view kRecordLead = "Record B:";
  // The entries follow the order of the values in RecordText, which indexes this table by value:
  // fewer labels than values would make it read past the end.
  static constexpr std::string_view kLabels[] = {"a: ", "c: ", "b: ", "d: ", "e: ", "m: ", "n: "};
  static constexpr std::string_view kLineEnd = "\n";
  static constexpr std::string_view kResultTitle = "Text result";
  static constexpr std::string_view kResultPrefix = "Payload ";
  static constexpr std::string_view kSuccessWord = " succeeded";
  static constexpr std::string_view kFailureWord = " failed";
  static constexpr std::string_view kTextATitle = "Message A";
  static constexpr std::string_view kTextBTitle = "Message B";
  static constexpr std::string_view kTextCTitle = "Message C";
  static constexpr std::string_view kPartsTitle = "Record A";
  // X joins the two fields inside a pair and Y stands between the pairs.
  static constexpr std::string_view kSeparatorX = " / ";
  static constexpr std::string_view kSeparatorY = " | ";
  static constexpr std::string_view kLineListTitle = "Line list";
  static constexpr std::string_view kLineListPrefix = "The list holds ";
  static constexpr std::string_view kLineListSuffix = " records";
  static constexpr std::string_view kEntriesTitle = "Detail";
  static constexpr std::string_view kEntriesLead = "Detail record:\n";
  // EntriesText takes the first five by loop and the last by its fixed index 5, so a label added
  // in between moves that index.
  static constexpr std::string_view kEntryLabels[] = {"a: ", "b: ", "c: ", "number: ", "d: ", "e: "};
  static constexpr std::string_view kPictureLine = "A picture answer arrived";
  static constexpr std::string_view kPictureTitle = "Picture";
  static constexpr std::string_view kPicturePrefix = "Picture text: ";
  static constexpr std::string_view kFailureText = "The phone gave no picture";
  static constexpr std::string_view kShareTitle = "Shared";
  static constexpr std::string_view kSharePayloadPrefix = "Shared as ";
  static constexpr std::string_view kShareDoneLine = "The share went through";
  static constexpr std::string_view kShareFailedLine = "The share failed";
  static constexpr std::string_view kFlagTitle = "Flag";
  static constexpr std::string_view kQueryLine = "Asked the phone for its state";
  static constexpr std::string_view kStatePrefix = "State: ";
  static constexpr std::string_view kStateTitle = "State answer";
  static constexpr std::string_view kStateSeparator = " is ";

  static void Describe(base::TypeBuilder<BridgeServicesDemo>& type);

  void RequestRecord();
  void RequestResult();
  void RequestTextA();
  void RequestTextB();
  void RequestTextC();
  void RequestParts();
  void RequestLineList();
  void RequestEntries();
  void RequestPictureA();
  void RequestPictureB();
  void ShareScreen();
  void SharePicture();
  void RequestFlag();
  void QueryState();
  // These two expect no answer and so have no handler below.
  void CallPlainA();
  void CallPlainB();

  /// The texts that the handlers hand over, without the dialog.
  static std::string RecordText(const HubRecordB& record);
  static std::string PartsText(const HubRecordA& record);
  static std::string EntriesText(const SdkDetailRecord& record);

  // Receives the picture of a successful answer in OnPicture, which throws a NullError if this is
  // not set.
  base::Ref<engine::GameObject> pictureObject;
  // Used by SharePicture alone; ShareScreen hands over just a name.
  base::Ref<engine::Texture2D> sharePicture;

 private:
  // Each handler except OnState takes itself off its event. Its signature has to match the event
  // it is put on, since the same object and method pair is used for adding and removing.
  void OnRecord(const HubRecordB& record);
  void OnResult(const HubTextResult& result);
  void OnTextA(const std::string& text);
  void OnTextB(const std::string& text);
  void OnTextC(const std::string& text);
  void OnParts(const HubRecordA& record);
  void OnLineList();
  void OnEntries(const SdkDetailRecord& record);
  void OnPicture(const PictureResult& result);
  void OnShare(const PictureTextResult& result);
  void OnFlag();
  void OnState(const SdkStatePair& pair);
};

}  // namespace mobile
