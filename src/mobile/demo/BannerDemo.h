#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Shared.h"
#include "engine/scene/Behaviour.h"
#include "mobile/hubs/BannerViews.h"
#include "mobile/hubs/SdkEventHubB.h"

namespace mobile {

/// The demo of banner views and of hub B's two requests: a set of four banners made once, one banner of
/// random size, and the two requests, whose answers go to the log and to native dialogs.
class BannerDemo : public engine::Behaviour {
 public:
  static constexpr std::string_view kDefaultUnitId = "demo-banner";
  static constexpr std::string_view kBannerTitle = "Banner";
  static constexpr std::string_view kBannerText = "The banner was touched";
  static constexpr std::string_view kRequestText = "demo-request";
  static constexpr std::string_view kRequestText3 = "demo-third";
  static constexpr std::string_view kRequestText2 = "demo-second";
  static constexpr std::string_view kRequestText1 = "demo-first";
  static constexpr std::string_view kFirstFailedLine = "The first request failed";
  static constexpr std::string_view kFirstDoneLine = "The first request succeeded";
  static constexpr std::string_view kFirstTextPrefix = "First text: ";
  static constexpr std::string_view kSecondTextPrefix = "Second text: ";
  static constexpr std::string_view kFlagPrefix = "Flag: ";
  static constexpr std::string_view kCountPrefix = "The second request brought ";
  static constexpr std::string_view kCountSuffix = " entries";
  static constexpr std::string_view kSecondFailedPrefix = "The second request failed: ";
  static constexpr std::string_view kSecondDoneTitle = "Request done";
  static constexpr std::string_view kSecondFailedTitle = "Request failed";
  static constexpr std::string_view kNotifyLine = "Telling the native side";

  /// The constructor values and the position of each banner of the set, in the order they are made.
  struct SetBanner {
    int32_t kindA;
    int32_t kindB;
    int32_t position;
  };
  static constexpr SetBanner kBannerSet[] = {{2, 1, 0}, {0, 2, 2}, {1, 2, 1}, {3, 2, 3}};
  static constexpr int32_t kSingleKindA = 3;
  static constexpr int32_t kSingleKindB = 1;

  static void Describe(base::TypeBuilder<BannerDemo>& type);

  void CreateBannerSet();
  void HideBannerSet();
  void ShowBannerSet();
  void CreateSingleBanner();
  void ResizeSingleBanner();
  void SendRequestA();
  void SendRequestB();
  void NotifyNative();
  void Teardown();

  std::vector<base::Shared<BannerView>> banners;
  base::Shared<BannerView> singleBanner;
  std::string unitId = std::string(kDefaultUnitId);

 private:
  void OnBanner();
  void OnFirstResult(const SdkHubBRecordResult& result);
  void OnSecondResult(const SdkPartsResult& result);
  static void SetRandomSize(BannerView& view);
};

}  // namespace mobile
