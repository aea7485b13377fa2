#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DateTime.h"
#include "base/Describe.h"
#include "base/Ref.h"
#include "engine/render/Texture.h"
#include "mobile/demo/panels/TestPanelBase.h"
#include "mobile/receivers/ItemListService.h"
#include "mobile/records/CodeMessageResult.h"
#include "mobile/services/wrappers/MiscServices.h"
#include "mobile/services/wrappers/PayloadReceivers.h"
#include "mobile/services/wrappers/ReplyServices.h"

namespace mobile {

/// Drives the phone's small services by hand: a feature question, the information record, two item lists,
/// the date pickers, the coded callbacks, the picture exchange and the picture lists. Results show as log
/// lines, popups and one picture at the bottom.
class MiscServicesTestPanel : public TestPanelBase {
 public:
  static constexpr std::string_view kTitle = "Miscellaneous services";
  static constexpr std::string_view kListsHeading = "Dates and codes";
  static constexpr std::string_view kRequestsHeading = "Requests with a text";
  static constexpr std::string_view kPicturesHeading = "Pictures";
  static constexpr std::string_view kShownHeading = "Picture received";

  static constexpr std::string_view kFeatureLabel = "Has feature";
  static constexpr std::string_view kOpenLabel = "Open page";
  static constexpr std::string_view kShareLabel = "Share page";
  static constexpr std::string_view kGreetingLabel = "Greeting";
  static constexpr std::string_view kNumberLabel = "Ask with 10";
  static constexpr std::string_view kNothingLabel = "Ask with nothing";
  static constexpr std::string_view kInfoLabel = "Service info";
  static constexpr std::string_view kSecondListLabel = "Listen: second list";
  static constexpr std::string_view kFirstListLabel = "Listen: first list";
  static constexpr std::string_view kDateLabels[4] = {"Date", "Time", "Date and time", "Duration"};
  static constexpr std::string_view kDateFromLabel = "Time from 1997";
  static constexpr std::string_view kCallbacksLabel = "Date and codes";
  static constexpr std::string_view kTrackLabel = "Track";
  static constexpr std::string_view kReportLabel = "Report";
  static constexpr std::string_view kCaptureLabel = "Capture screen";
  static constexpr std::string_view kTextRequestLabel = "Send the text";
  static constexpr std::string_view kGalleryLabel = "From gallery";
  static constexpr std::string_view kCameraLabel = "From camera";
  static constexpr std::string_view kPictureListLabel = "Picture list";

  static constexpr std::string_view kSuccessTitle = "Done";
  static constexpr std::string_view kFailureTitle = "Failed";
  static constexpr std::string_view kFeatureName = "sharing";
  static constexpr std::string_view kFeatureYes = "The phone offers sharing";
  static constexpr std::string_view kFeatureNo = "The phone does not offer sharing";
  static constexpr std::string_view kPageName = "news";
  static constexpr std::string_view kGreetingTitle = "Greeting";
  static constexpr std::string_view kInfoTitle = "Service info";
  static constexpr std::string_view kTrackText = "panel opened";
  static constexpr std::string_view kReportText = "panel report";
  static constexpr std::string_view kResultSucceeded = "The request succeeded";
  static constexpr std::string_view kResultFailed = "The request failed";
  static constexpr std::string_view kImageFailed = "No picture came";
  static constexpr std::string_view kImageSizePrefix = "Picture ";
  static constexpr std::string_view kImageSizeSeparator = " x ";
  static constexpr std::string_view kListTitle = "List failed";
  static constexpr std::string_view kListFailureSeparator = ": ";

  static constexpr std::string_view kStartedLog = "Miscellaneous services: started";
  static constexpr std::string_view kStatePrefix = "Phone state: ";
  static constexpr std::string_view kFirstSignalLog = "Phone: started";
  static constexpr std::string_view kPairPrefix = "Phone pair: ";
  static constexpr std::string_view kPairSeparator = " and ";
  static constexpr std::string_view kSecondSignalLog = "Phone: stopped";
  static constexpr std::string_view kTextPrefix = "Phone text: \"";
  static constexpr std::string_view kTextSuffix = "\"";
  static constexpr std::string_view kSecondCountPrefix = "The second list holds ";
  static constexpr std::string_view kFirstCountPrefix = "The first list holds ";
  static constexpr std::string_view kCountSuffix = " items";
  static constexpr std::string_view kItemPrefix = "Item: ";
  static constexpr std::string_view kSubItemPrefix = "  pair: ";
  static constexpr std::string_view kValuePrefix = "  value: ";
  static constexpr std::string_view kItemPairSeparator = " -> ";
  static constexpr std::string_view kDatePrefix = "Date picked: ";
  static constexpr std::string_view kCodedPrefix = "Coded reply ";
  static constexpr std::string_view kCodedSeparator = ": ";
  static constexpr std::string_view kPictureCountPrefix = "Pictures received: ";
  static constexpr std::string_view kPictureCountSuffix = " in the list";
  static constexpr std::string_view kInfoTextPrefix = "Limit: ";
  static constexpr std::string_view kInfoNumberPrefix = "Limit value: ";
  static constexpr std::string_view kFirstDatePrefix = "First date: ";
  static constexpr std::string_view kSecondDatePrefix = "Second date: ";
  /// The coded callbacks' request numbers, in the order they are registered.
  static constexpr int32_t kCodedNumbers[3] = {4, 7, 3};

  static void Describe(base::TypeBuilder<MiscServicesTestPanel>& type);

  void OnStartup();
  void DrawGui();
  void OnResultB3(const CodeMessageResultList& result);
  void OnImageResult(const ImageReplyResult& result);
  void OnImageListResult(const ReceivedImages& images);
  static void ShowServiceInfo();
  /// The twenty texts of the information popup, joined.
  static std::string ServiceInfoText();

  // Handlers that keep no panel.
  static void OnPhoneState(SdkEnumQ state);
  static void OnFirstSignal();
  static void OnPair(const ServiceRecordH1& pair);
  static void OnSecondSignal();
  static void OnPhoneText(const std::string& text);
  static void OnSecondList(const ItemListResult& result);
  static void OnFirstList(const ItemListResult& result);
  static void OnDatePicked(base::DateTime date);
  static void OnFirstDate(base::DateTime date);
  static void OnSecondDate(base::DateTime date);

  /// The text of the picture request that sends one.
  std::string RequestText;
  base::Ref<engine::Texture2D> ShownImage;
  base::DateTime InitialDate;

 private:
  void Start() override { OnStartup(); }
  void OnGUI() override { DrawGui(); }
  void ReplaceShownImage(base::Ref<engine::Texture2D> image);
  /// The gap row: down a row and a title, back to the margin.
  static engine::Rect GapRow(PanelLayout& layout);
};

}  // namespace mobile
