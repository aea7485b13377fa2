/*
 * Drives banner views and two native requests from button presses. The set lives in a vector and
 * the single banner in a pointer, and an empty member is the sign that there is still something to
 * create. Callbacks from both go to OnBanner, which opens a dialog. Each request puts its handler
 * on a static hub event before it calls the native side, and the handler takes itself off again
 * when the answer comes.
 */
#include "mobile/demo/BannerDemo.h"

#include <string>

#include "engine/application/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Screen.h"
#include "mobile/native/FeatureNativeCalls.h"
#include "mobile/receivers/SdkDialogs.h"
#include "mobile/receivers/SdkNativeMessageHub.h"

namespace mobile {

void BannerDemo::Describe(base::TypeBuilder<BannerDemo>& type) {
  // The strings are separate from the C++ names, and the compiler does not tie the two together:
  // after a rename, a scene or prefab still asks for the old string.
  type.Base<engine::Behaviour>()
      .Field("unitId", &BannerDemo::unitId)
      .Method("CreateBannerSet", &BannerDemo::CreateBannerSet)
      .Method("HideBannerSet", &BannerDemo::HideBannerSet)
      .Method("ShowBannerSet", &BannerDemo::ShowBannerSet)
      .Method("CreateSingleBanner", &BannerDemo::CreateSingleBanner)
      .Method("ResizeSingleBanner", &BannerDemo::ResizeSingleBanner)
      .Method("SendRequestA", &BannerDemo::SendRequestA)
      .Method("SendRequestB", &BannerDemo::SendRequestB)
      .Method("NotifyNative", &BannerDemo::NotifyNative)
      .Method("Teardown", &BannerDemo::Teardown);
}

// The set is made once: hiding it keeps the views, so a later press has nothing to make.
void BannerDemo::CreateBannerSet() {
  if (!banners.empty()) return;
  for (const SetBanner& entry : kBannerSet) {
    // The first row of the table, {2, 1, 0}, becomes a view made with kinds 2 and 1 and set to
    // position 0.
    base::Shared<BannerView> view = BannerView::Create(unitId, entry.kindA, entry.kindB);
    view->SetPosition(entry.position);
    banners.push_back(std::move(view));
  }
  for (const base::Shared<BannerView>& view : banners) view->Callback += {this, &BannerDemo::OnBanner};
}

void BannerDemo::HideBannerSet() {
  for (const base::Shared<BannerView>& view : banners) view->Destroy();
}

// Before CreateBannerSet has run the vector is empty, so a press here does nothing.
void BannerDemo::ShowBannerSet() {
  for (const base::Shared<BannerView>& view : banners) view->Show();
}

void BannerDemo::CreateSingleBanner() {
  if (singleBanner) return;
  singleBanner = BannerView::Create(unitId, kSingleKindA, kSingleKindB);
  SetRandomSize(*singleBanner);
  singleBanner->Callback += {this, &BannerDemo::OnBanner};
}

void BannerDemo::ResizeSingleBanner() {
  if (singleBanner) SetRandomSize(*singleBanner);
}

// Width and height are drawn independently, so the proportions change as well as the size. The
// screen is asked on each call, so the ranges follow its current dimensions.
void BannerDemo::SetRandomSize(BannerView& view) {
  const int width = engine::Random::Range(0, engine::Screen::Width());
  const int height = engine::Random::Range(0, engine::Screen::Height());
  view.SetSize(width, height);
}

void BannerDemo::SendRequestA() {
  // Listening starts before the call, so even an answer raised during the call is heard.
  SdkEventHubB::RecordReady() += {this, &BannerDemo::OnFirstResult};
  SdkEventHubB::Instance()->CallNative1(true);
}

void BannerDemo::SendRequestB() {
  const base::Shared<SdkRequest> request = base::MakeShared<SdkRequest>(std::string(kRequestText));
  // The request gets its three further texts before the hub sees it.
  request->CallNative3(std::string(kRequestText3));
  request->CallNative2(std::string(kRequestText2));
  request->CallNative1(std::string(kRequestText1));
  SdkEventHubB::PartsReady() += {this, &BannerDemo::OnSecondResult};
  SdkEventHubB::Instance()->CallNative2(*request);
}

void BannerDemo::NotifyNative() {
  engine::Debug::Log(kNotifyLine);
  SdkNativeMessageHub::Command9();
}

void BannerDemo::Teardown() {
  HideBannerSet();
  if (singleBanner) singleBanner->Destroy();
}

void BannerDemo::OnBanner() { SdkMessageDialog::Create(std::string(kBannerTitle), std::string(kBannerText)); }

void BannerDemo::OnFirstResult(const SdkHubBRecordResult& result) {
  // Leaving the event comes first, so the early return on failure cannot skip it.
  SdkEventHubB::RecordReady() -= {this, &BannerDemo::OnFirstResult};
  if (result.Code() != 0) {
    engine::Debug::Log(kFirstFailedLine);
    return;
  }
  engine::Debug::Log(kFirstDoneLine);
  engine::Debug::Log(std::string(kFirstTextPrefix) + result.Record().TextA());
  engine::Debug::Log(std::string(kSecondTextPrefix) + result.Record().TextB());
  engine::Debug::Log(std::string(kFlagPrefix) + (result.Record().Flag() ? "true" : "false"));
}

void BannerDemo::OnSecondResult(const SdkPartsResult& result) {
  // Code 0 means success: with three parts the text is "The second request brought 3 entries".
  // Another code gives the failure prefix followed by the code's name.
  const bool done = result.Code() == 0;
  const std::string text =
      done ? std::string(kCountPrefix) + std::to_string(result.Parts().size()) + std::string(kCountSuffix)
           : std::string(kSecondFailedPrefix) + result.CodeName();
  engine::Debug::Log(text);
  DialogNativeCalls::CallWith4Default(std::string(done ? kSecondDoneTitle : kSecondFailedTitle), text, 0);
  SdkEventHubB::PartsReady() -= {this, &BannerDemo::OnSecondResult};
}

}  // namespace mobile
