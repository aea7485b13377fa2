#include "mobile/demo/panels/MiscServicesTestPanel.h"

#include <fmt/format.h>

#include "engine/application/Debug.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/receivers/CodedCallbackRegistry.h"
#include "mobile/receivers/DatePickers.h"
#include "mobile/services/ServiceLog.h"
#include "mobile/services/wrappers/DialogRunners.h"
#include "mobile/services/wrappers/ServiceInfoRecords.h"

namespace mobile {
namespace {

using engine::Rect;

void Log(std::string text) { ServiceLog::Write(std::move(text)); }

void Popup(std::string_view title, std::string message) {
  MessageDialogRunner::Create(std::string(title), std::move(message));
}

/// Writes the request number of the callback with the code it received.
template <int32_t kNumber>
void OnCoded(int32_t code) {
  engine::Debug::Log(std::string(MiscServicesTestPanel::kCodedPrefix) + std::to_string(kNumber) +
                     std::string(MiscServicesTestPanel::kCodedSeparator) + std::to_string(code));
}

void IgnoreDate(base::DateTime) {}

/// The start-up handlers keep no panel, so their callbacks are made once a world and each start adds the same
/// ones again.
struct StartupHandlers {
  base::Callback<SdkEnumQ> phoneState{&MiscServicesTestPanel::OnPhoneState};
  base::Callback<> firstSignal{&MiscServicesTestPanel::OnFirstSignal};
  base::Callback<const ServiceRecordH1&> pair{&MiscServicesTestPanel::OnPair};
  base::Callback<> secondSignal{&MiscServicesTestPanel::OnSecondSignal};
  base::Callback<const std::string&> phoneText{&MiscServicesTestPanel::OnPhoneText};
};

}  // namespace

void MiscServicesTestPanel::Describe(base::TypeBuilder<MiscServicesTestPanel>& type) {
  type.Base<TestPanelBase>().Field("RequestText", &MiscServicesTestPanel::RequestText);
}

void MiscServicesTestPanel::OnStartup() {
  // Worked out from the calendar once, not at every start.
  static const base::DateTime kInitialDate(1997, 5, 11);
  InitialDate = kInitialDate;
  engine::Debug::Log(kStartedLog);
  const StartupHandlers& handlers = engine::WorldState<StartupHandlers>();
  if (const base::Ref<ServiceWrapperC3> states = ServiceWrapperC3::Instance())
    states->enumEvent.Add(handlers.phoneState);
  const base::Ref<ServiceWrapperC1> phone = ServiceWrapperC1::Instance();
  if (!phone) return;
  {
    // Nothing before the log line can end the service, so it is checked once for these.
    ServiceWrapperC1& service = *phone;
    service.Init(0.5f, 1.0f, 2.5f);
    service.firstEvent.Add(handlers.firstSignal);
    service.pairEvent.Add(handlers.pair);
    service.secondEvent.Add(handlers.secondSignal);
  }
  engine::Debug::Log("");
  phone->textEvent.Add(handlers.phoneText);
}

void MiscServicesTestPanel::OnPhoneState(SdkEnumQ state) {
  engine::Debug::Log(std::string(kStatePrefix) + std::to_string(static_cast<int32_t>(state)));
}

void MiscServicesTestPanel::OnFirstSignal() { engine::Debug::Log(kFirstSignalLog); }

void MiscServicesTestPanel::OnPair(const ServiceRecordH1& pair) {
  engine::Debug::Log(fmt::format("{}{}{}{}", kPairPrefix, pair.first, kPairSeparator, pair.second));
}

void MiscServicesTestPanel::OnSecondSignal() { engine::Debug::Log(kSecondSignalLog); }

void MiscServicesTestPanel::OnPhoneText(const std::string& text) {
  engine::Debug::Log(std::string(kTextPrefix) + text + std::string(kTextSuffix));
}

Rect MiscServicesTestPanel::GapRow(PanelLayout& layout) {
  layout.cursorX = layout.startX;
  layout.cursorY += layout.rowStep + layout.titleStep;
  return layout.ButtonAtCursor();
}

// A click is rare: marked so, its handlers lie apart from the controls, and the first pass of a new panel
// reads fewer lines of code.
void MiscServicesTestPanel::DrawGui() {
  using engine::GUI::Button;
  PanelLayout at = StartLayout();
  engine::GUI::Label(at.Title(), kTitle, LabelStyle);
  if (Button(at.FirstRow(), kFeatureLabel)) [[unlikely]] {
    const base::Ref<ServiceWrapperC3> phone = ServiceWrapperC3::Instance();
    if (phone && phone->HasFeature(kFeatureName)) {
      Popup(kSuccessTitle, std::string(kFeatureYes));
    } else if (phone) {
      Popup(kFailureTitle, std::string(kFeatureNo));
    }
  }
  if (Button(at.NextColumn(), kOpenLabel)) [[unlikely]] {
    if (const base::Ref<ServiceWrapperC3> phone = ServiceWrapperC3::Instance()) phone->OpenPage(kPageName);
  }
  if (Button(at.NextColumn(), kShareLabel)) [[unlikely]] {
    if (const base::Ref<ServiceWrapperC3> phone = ServiceWrapperC3::Instance()) phone->SharePage(kPageName);
  }
  if (Button(at.NextColumn(), kGreetingLabel)) [[unlikely]]
    Popup(kGreetingTitle, ServiceInfoRecord::GetFixedText());
  if (Button(at.NextRow(), kNumberLabel)) [[unlikely]]
    FourTextService::RequestWithNumber(10);
  if (Button(at.NextColumn(), kNothingLabel)) [[unlikely]]
    FourTextService::RequestOther(std::nullopt);
  if (Button(at.NextColumn(), kInfoLabel)) [[unlikely]]
    ShowServiceInfo();
  if (Button(GapRow(at), kSecondListLabel)) [[unlikely]] {
    if (const base::Ref<ItemListService> lists = ItemListService::Instance())
      lists->secondCompleted.Add({&MiscServicesTestPanel::OnSecondList});
  }
  if (Button(at.NextColumn(), kFirstListLabel)) [[unlikely]] {
    if (const base::Ref<ItemListService> lists = ItemListService::Instance())
      lists->firstCompleted.Add({&MiscServicesTestPanel::OnFirstList});
  }
  engine::GUI::Label(at.SectionHeading(), kListsHeading, LabelStyle);
  for (int kind = 1; kind <= 4; ++kind) {
    if (Button(kind == 1 ? at.FirstRow() : at.NextColumn(), kDateLabels[kind - 1])) [[unlikely]]
      DatePickerB::Show(kind, {&IgnoreDate});
  }
  if (Button(at.NextRow(), kDateFromLabel)) [[unlikely]]
    DatePickerB::Show(2, InitialDate, {&IgnoreDate});
  if (Button(at.NextRow(), kCallbacksLabel)) [[unlikely]] {
    DatePickerA::Show({&MiscServicesTestPanel::OnDatePicked});
    CodedCallbackRegistry::Register(kCodedNumbers[0], {&OnCoded<kCodedNumbers[0]>});
    CodedCallbackRegistry::Register(kCodedNumbers[1], {&OnCoded<kCodedNumbers[1]>});
    CodedCallbackRegistry::Register(kCodedNumbers[2], {&OnCoded<kCodedNumbers[2]>});
  }
  engine::GUI::Label(at.SectionHeading(), kRequestsHeading, LabelStyle);
  if (Button(at.FirstRow(), kTrackLabel)) [[unlikely]] {
    if (const base::Ref<ServiceWrapperC4> requests = ServiceWrapperC4::Instance())
      requests->Track(kTrackText);
  }
  if (Button(at.NextColumn(), kReportLabel)) [[unlikely]] {
    if (const base::Ref<ServiceWrapperC4> requests = ServiceWrapperC4::Instance())
      requests->Report(kReportText);
  }
  engine::GUI::Label(at.SectionHeading(), kPicturesHeading, LabelStyle);
  at.cursorY += at.titleStep;
  // The one control wider than the others.
  if (Button({at.cursorX, at.cursorY, static_cast<float>(ButtonWidth + 10), at.buttonHeight}, kCaptureLabel))
      [[unlikely]] {
    if (const base::Ref<ServiceWrapperB3> pictures = ServiceWrapperB3::Instance()) {
      ServiceWrapperB3::ResultReceived().Add({this, &MiscServicesTestPanel::OnResultB3});
      pictures->StartCapture();
    }
  }
  if (Button(at.NextColumn(), kTextRequestLabel)) [[unlikely]] {
    if (const base::Ref<ServiceWrapperB3> pictures = ServiceWrapperB3::Instance()) {
      ServiceWrapperB3::ResultReceived().Add({this, &MiscServicesTestPanel::OnResultB3});
      pictures->MarkStarted();
    }
  }
  if (Button(at.NextColumn(), kGalleryLabel)) [[unlikely]] {
    if (const base::Ref<ServiceWrapperB3> pictures = ServiceWrapperB3::Instance()) {
      ServiceWrapperB3::ImageReceived().Add({this, &MiscServicesTestPanel::OnImageResult});
      pictures->RequestFromGallery();
    }
  }
  if (Button(at.NextColumn(), kCameraLabel)) [[unlikely]] {
    if (const base::Ref<ServiceWrapperB3> pictures = ServiceWrapperB3::Instance()) {
      ServiceWrapperB3::ImageReceived().Add({this, &MiscServicesTestPanel::OnImageResult});
      pictures->RequestFromCamera();
    }
  }
  if (Button(at.NextColumn(), kPictureListLabel)) [[unlikely]] {
    if (const base::Ref<ServiceWrapperB11> lists = ServiceWrapperB11::Instance()) {
      ServiceWrapperB11::ImagesEvent().Add({this, &MiscServicesTestPanel::OnImageListResult});
      lists->RequestImages();
    }
  }
  engine::GUI::Label(at.SectionHeading(), kShownHeading, LabelStyle);
  at.cursorY += at.titleStep;
  if (ShownImage) {
    const float side = static_cast<float>(ButtonWidth);
    engine::GUI::DrawTexture({at.cursorX, at.cursorY, side, side}, ShownImage);
  }
  KeepLayout(at);
}

std::string MiscServicesTestPanel::ServiceInfoText() {
  const ServiceInfoRecord& info = ServiceInfoRecord::Instance();
  const std::string values[10] = {info.name.value_or(""),
                                  info.vendor.value_or(""),
                                  info.channel.value_or(""),
                                  info.fallbackChannel.value_or(""),
                                  info.region.value_or(""),
                                  std::to_string(info.number),
                                  ServiceInfoRecord::GetShortCode(),
                                  info.code,
                                  ServiceInfoKindName(info.kind),
                                  info.detail.text};
  static constexpr std::string_view kLabels[10] = {"Service information\nName: ",
                                                   "\nVendor: ",
                                                   "\nChannel: ",
                                                   "\nFallback channel: ",
                                                   "\nRegion: ",
                                                   "\nNumber: ",
                                                   "\nShort code: ",
                                                   "\nCode: ",
                                                   "\nKind: ",
                                                   "\nDetail: "};
  std::string joined;
  for (int i = 0; i < 10; ++i) joined += std::string(kLabels[i]) + values[i];
  return joined;
}

void MiscServicesTestPanel::ShowServiceInfo() {
  Popup(kInfoTitle, ServiceInfoText());
  const ServiceInfoRecordA& first = ServiceInfoRecordA::Instance();
  const ServiceInfoRecordB& second = ServiceInfoRecordB::Instance();
  engine::Debug::Log(std::string(kInfoTextPrefix) + first.text);
  engine::Debug::Log(std::string(kInfoNumberPrefix) + std::to_string(first.number));
  engine::Debug::Log(std::string(kInfoTextPrefix) + second.text);
  engine::Debug::Log(std::string(kInfoTextPrefix) + std::to_string(second.number));
}

void MiscServicesTestPanel::OnSecondList(const ItemListResult& result) {
  if (result.Error()) {
    Popup(kListTitle, std::to_string(result.Error()->Code()) + std::string(kListFailureSeparator) +
                          result.Error()->Message());
    return;
  }
  const std::string count =
      std::string(kSecondCountPrefix) + std::to_string(result.Items().size()) + std::string(kCountSuffix);
  engine::Debug::Log(count);
  Popup(kSuccessTitle, count);
  for (const ServiceItem& item : result.Items()) {
    engine::Debug::Log(std::string(kItemPrefix) + item.primaryText);
    if (!item.pairs.empty()) engine::Debug::Log(std::string(kSubItemPrefix) + item.pairs.front().key);
    if (!item.values.empty()) engine::Debug::Log(std::string(kValuePrefix) + item.values.front());
  }
}

void MiscServicesTestPanel::OnFirstList(const ItemListResult& result) {
  if (result.Error()) {
    Popup(kListTitle, std::to_string(result.Error()->Code()) + std::string(kListFailureSeparator) +
                          result.Error()->Message());
    return;
  }
  const std::string count =
      std::string(kFirstCountPrefix) + std::to_string(result.Items().size()) + std::string(kCountSuffix);
  engine::Debug::Log(count);
  Popup(kSuccessTitle, count);
  for (const ServiceItem& item : result.Items()) {
    if (!item.pairs.empty())
      engine::Debug::Log(item.primaryText + std::string(kItemPairSeparator) + item.pairs.front().key);
  }
}

void MiscServicesTestPanel::OnDatePicked(base::DateTime date) {
  Log(std::string(kDatePrefix) + date.ToString());
}

void MiscServicesTestPanel::OnFirstDate(base::DateTime date) {
  Log(std::string(kFirstDatePrefix) + date.ToString());
}

void MiscServicesTestPanel::OnSecondDate(base::DateTime date) {
  Log(std::string(kSecondDatePrefix) + date.ToString());
}

void MiscServicesTestPanel::OnResultB3(const CodeMessageResultList& result) {
  ServiceWrapperB3::ResultReceived().Remove({this, &MiscServicesTestPanel::OnResultB3});
  if (result.IsSuccess()) {
    Popup(kSuccessTitle, std::string(kResultSucceeded));
  } else {
    Popup(kFailureTitle, std::string(kResultFailed));
  }
}

void MiscServicesTestPanel::ReplaceShownImage(base::Ref<engine::Texture2D> image) {
  if (ShownImage && ShownImage != image) engine::Destroy(ShownImage);
  ShownImage = image;
}

void MiscServicesTestPanel::OnImageResult(const ImageReplyResult& result) {
  if (result.IsSuccess() && result.image) {
    ReplaceShownImage(result.image);
    Popup(kSuccessTitle, std::string(kImageSizePrefix) + std::to_string(ShownImage->Width()) +
                             std::string(kImageSizeSeparator) + std::to_string(ShownImage->Height()));
  } else {
    Popup(kFailureTitle, std::string(kImageFailed));
  }
  ServiceWrapperB3::ImageReceived().Remove({this, &MiscServicesTestPanel::OnImageResult});
}

void MiscServicesTestPanel::OnImageListResult(const ReceivedImages& images) {
  engine::Debug::Log(std::string(kPictureCountPrefix) + std::to_string(images.textures.size()) +
                     std::string(kPictureCountSuffix));
  if (!images.textures.empty()) ReplaceShownImage(images.textures.front());
}

}  // namespace mobile
