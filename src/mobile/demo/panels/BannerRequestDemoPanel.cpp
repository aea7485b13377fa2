/*
 * Makes banners on request and sends two kinds of request to an event hub. The banners live in a
 * list of four and a separate single one, and all of them report touches to the same handler. Each
 * request first adds its answer handler to a hub event and then calls the hub; the handler takes
 * itself off again when the answer comes. Answers are logged, and those of SendRequest are also
 * shown in a message box.
 */
#include "mobile/demo/panels/BannerRequestDemoPanel.h"

#include "engine/application/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Screen.h"
#include "mobile/demo/panels/PanelMessages.h"
#include "mobile/receivers/SdkNativeMessageHub.h"
#include "mobile/records/RecordText.h"
#include "mobile/services/wrappers/DialogRunners.h"

namespace mobile {
namespace {

using PanelMessages::Text;

}  // namespace

void BannerRequestDemoPanel::Describe(base::TypeBuilder<BannerRequestDemoPanel>& type) {
  type.Base<engine::Behaviour>()
      .Field("unitId", &BannerRequestDemoPanel::unitId)
      .Method("CreateBanners", &BannerRequestDemoPanel::CreateBanners)
      .Method("ShowBanners", &BannerRequestDemoPanel::ShowBanners)
      .Method("DestroyBanners", &BannerRequestDemoPanel::DestroyBanners)
      .Method("CreateSingleBanner", &BannerRequestDemoPanel::CreateSingleBanner)
      .Method("ResizeSingleBanner", &BannerRequestDemoPanel::ResizeSingleBanner)
      .Method("RequestList", &BannerRequestDemoPanel::RequestList)
      .Method("SendRequest", &BannerRequestDemoPanel::SendRequest)
      .Method("LogNativeValue", &BannerRequestDemoPanel::LogNativeValue);
}

void BannerRequestDemoPanel::CreateBanners() {
  // A filled list makes another press do nothing, so the four are never doubled.
  if (!banners.empty()) return;
  // (first code, second code, position) of each banner, in the order they are made.
  constexpr int32_t kPlaces[4][3] = {{2, 1, 0}, {0, 2, 2}, {1, 2, 1}, {3, 2, 3}};
  for (const auto& place : kPlaces) {
    // The last row, {3, 2, 3}, becomes Create(unitId, 3, 2) followed by SetPosition(3).
    base::Shared<BannerView> banner = BannerView::Create(unitId, place[0], place[1]);
    banners.push_back(banner);
    banner->SetPosition(place[2]);
  }
  for (const base::Shared<BannerView>& banner : banners) {
    banner->Callback.Add({this, &BannerRequestDemoPanel::OnBannerClicked});
  }
}

void BannerRequestDemoPanel::ShowBanners() {
  for (const base::Shared<BannerView>& banner : banners) banner->Show();
}

void BannerRequestDemoPanel::DestroyBanners() {
  for (const base::Shared<BannerView>& banner : banners) banner->Destroy();
}

void BannerRequestDemoPanel::CreateSingleBanner() {
  // One single banner at a time; ResizeSingleBanner gives the existing one a new size instead.
  if (singleBanner) return;
  singleBanner = BannerView::Create(unitId, 3, 1);
  singleBanner->SetSize(engine::Random::Range(0, engine::Screen::Width()),
                        engine::Random::Range(0, engine::Screen::Height()));
  singleBanner->Callback.Add({this, &BannerRequestDemoPanel::OnBannerClicked});
}

void BannerRequestDemoPanel::ResizeSingleBanner() {
  if (!singleBanner) return;
  // The screen is measured at each press, so the limits follow its current size.
  singleBanner->SetSize(engine::Random::Range(0, engine::Screen::Width()),
                        engine::Random::Range(0, engine::Screen::Height()));
}

// Shared by the four banners and the single one. It gets no argument, so it cannot tell which was
// touched.
void BannerRequestDemoPanel::OnBannerClicked() {
  MessageDialogRunner::Create(Text(kClickedTitle), Text(kClickedText));
}

void BannerRequestDemoPanel::OnDestroy() {
  DestroyBanners();
  // DestroyBanners covers just the list, so the single banner needs its own call.
  if (singleBanner) singleBanner->Destroy();
}

void BannerRequestDemoPanel::RequestList() {
  // Added before the call, so that an answer given during the call is not missed.
  SdkEventHubB::RecordReady().Add({this, &BannerRequestDemoPanel::OnListResult});
  if (const auto hub = SdkEventHubB::Instance()) hub->CallNative1(true);
}

void BannerRequestDemoPanel::OnListResult(const SdkHubBRecordResult& result) {
  // Taken off before the outcome is looked at, so the early return on failure leaves no handler
  // behind.
  SdkEventHubB::RecordReady().Remove({this, &BannerRequestDemoPanel::OnListResult});
  if (result.IsFailure()) {
    engine::Debug::Log(kListFailureLine);
    return;
  }
  engine::Debug::Log(kListSuccessLine);
  const SdkHubBRecord& detail = result.Record();
  engine::Debug::Log(Text(kListPrefixes[0]) + detail.TextA());
  engine::Debug::Log(Text(kListPrefixes[1]) + detail.TextB());
  engine::Debug::Log(Text(kListPrefixes[2]) + (detail.Flag() ? "true" : "false"));
}

void BannerRequestDemoPanel::SendRequest() {
  // The texts are handed over in array order, while the numbers in the method names run down from
  // 3 to 1.
  SdkRequest request(Text(kRequestTexts[0]));
  request.CallNative3(Text(kRequestTexts[1]));
  request.CallNative2(Text(kRequestTexts[2]));
  request.CallNative1(Text(kRequestTexts[3]));
  SdkEventHubB::PartsReady().Add({this, &BannerRequestDemoPanel::OnRequestResult});
  if (const auto hub = SdkEventHubB::Instance()) hub->CallNative2(request);
}

// A success carries the number of requests sent as its first field; a failure only its status.
void BannerRequestDemoPanel::OnRequestResult(const SdkPartsResult& result) {
  if (result.IsSuccess()) {
    const std::vector<std::string>& parts = result.Parts();
    // Calling front() on an empty list is undefined, so a success without fields is logged and no
    // box is shown.
    if (parts.empty()) {
      engine::Debug::LogError("BannerRequestDemoPanel.OnRequestResult: the answer carries no count",
                              GetGameObject());
    } else {
      try {
        // A first field of "3" gives "Request answered: 3 sent". If reading it throws, the catch
        // logs the error and the method still goes on to remove its handler.
        const int32_t count = RecordText::Int(parts.front(), "BannerRequestDemoPanel.OnRequestResult");
        const std::string text = Text(kResultPrefix) + std::to_string(count) + Text(kResultSuffix);
        engine::Debug::Log(text);
        PanelMessages::Show(Text(kSuccessTitle), text);
      } catch (const std::exception& error) {
        engine::Debug::LogError(error.what(), GetGameObject());
      }
    }
  } else {
    // A failure puts the name of its status after the same prefix.
    const std::string text = Text(kResultPrefix) + result.CodeName();
    engine::Debug::Log(text);
    PanelMessages::Show(Text(kFailureTitle), text);
  }
  // The success, empty and failure branches all end here, so the next SendRequest starts with its
  // own fresh handler.
  SdkEventHubB::PartsReady().Remove({this, &BannerRequestDemoPanel::OnRequestResult});
}

void BannerRequestDemoPanel::LogNativeValue() {
  engine::Debug::Log(kNativeValueLine);
  // The returned text is dropped on purpose: the call itself is all that is wanted.
  if (const auto hub = SdkNativeMessageHub::Instance()) (void)hub->GetText(HubTextKind::AccountName);
}

}  // namespace mobile
