/*
 * Holds the state of the banner and request demo. Buttons reach the public methods through the
 * names registered in Describe, while touches and hub answers come back through the handlers whose
 * names start with On. The banner list and the single banner are filled independently of each
 * other.
 */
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

/// Puts four banners at fixed places and one of random size, shows and destroys them, and sends the social
/// hub's two kinds of request, whose answers go to the log and to phone message boxes.
class BannerRequestDemoPanel : public engine::Behaviour {
 public:
  static constexpr std::string_view kClickedTitle = "Banner";
  static constexpr std::string_view kClickedText = "A banner was touched";
  static constexpr std::string_view kListSuccessLine = "The list request succeeded";
  // In the order in which OnListResult reads the record: TextA, TextB, Flag.
  static constexpr std::string_view kListPrefixes[3] = {"List name: ", "List detail: ", "List flag: "};
  static constexpr std::string_view kListFailureLine = "The list request failed";
  // The first goes to the request's constructor, the others to CallNative3, CallNative2 and
  // CallNative1 in that order.
  static constexpr std::string_view kRequestTexts[4] = {"invite", "Come and play", "A friend invites you",
                                                        "tactics"};
  // Opens both the success and the failure text; the suffix follows only a success.
  static constexpr std::string_view kResultPrefix = "Request answered: ";
  static constexpr std::string_view kResultSuffix = " sent";
  static constexpr std::string_view kSuccessTitle = "Request sent";
  static constexpr std::string_view kFailureTitle = "Request failed";
  static constexpr std::string_view kNativeValueLine = "Reading the phone's value";

  static void Describe(base::TypeBuilder<BannerRequestDemoPanel>& type);

  void CreateBanners();
  void ShowBanners();
  void DestroyBanners();
  void CreateSingleBanner();
  void ResizeSingleBanner();
  void OnBannerClicked();
  void OnDestroy() override;
  void RequestList();
  void OnListResult(const SdkHubBRecordResult& result);
  void SendRequest();
  void OnRequestResult(const SdkPartsResult& result);
  void LogNativeValue();

  const std::vector<base::Shared<BannerView>>& Banners() const { return banners; }
  const base::Shared<BannerView>& SingleBanner() const { return singleBanner; }

  // Read when a banner is made, so a change does not reach banners that already exist.
  std::string unitId = "demo-banner";

 private:
  // Empty until CreateBanners, then in the order of its table.
  std::vector<base::Shared<BannerView>> banners;
  // Null until CreateSingleBanner has run.
  base::Shared<BannerView> singleBanner;
};

}  // namespace mobile
