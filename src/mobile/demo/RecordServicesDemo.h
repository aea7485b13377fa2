#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "base/Ref.h"
#include "base/Shared.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/promo/PromoRecords.h"
#include "mobile/promo/PromoRequests.h"

namespace mobile {

/// The demo of the promo services: each button sends one request with fixed values and listens for its
/// answer, which goes to the log line by line; the connection's answer also sets the status text and the
/// look of the demo objects.
class RecordServicesDemo : public engine::Behaviour {
 public:
  static constexpr std::string_view kIdleText = "Not connected to the promo service";
  static constexpr std::string_view kSignedInText = "Connected to the promo service";
  static constexpr std::string_view kRecentCText = "demo-recent";
  static constexpr std::string_view kSubmitTarget = "demo-target";
  static constexpr std::string_view kSubmitSecond = "demo-second";
  static constexpr std::string_view kSubmitData = "demo-data";
  static constexpr std::string_view kTargetCText = "demo-board";
  /// The places, counted from 0, of the table values that the requests carry.
  static constexpr int kFirstIds[] = {0, 1, 2, 3};
  static constexpr int kSecondIds[] = {2, 3, 0, 1, 4, 5, 6, 7};
  static constexpr int kListItems[] = {26, 27, 32, 22};
  static constexpr int kTarget = 32;
  static constexpr int kSecondItem = 11;
  static constexpr int kSubmitExtra = 108;
  static constexpr int32_t kListNumbers[] = {0, 1};
  static constexpr int kRecentCDays = 5;
  static constexpr int kRecentADays = 7;
  static constexpr int32_t kRangeCount = 3;
  static constexpr int32_t kDetailPair = 5;

  static void Describe(base::TypeBuilder<RecordServicesDemo>& type);

  void ShowIdleText();
  int RefreshTextures();
  void InitStartService();
  void RequestItemList();
  void RequestItemDetails();
  void RequestOwnerList();
  void RequestTargetB1();
  void RequestTargetB2();
  void RequestRecentC();
  void SubmitC();
  void RequestTargetC();
  void RequestRecentA();
  void RequestTargetA();
  void CallA2();
  void CallA3();
  void CallA1();

  /// Whole seconds since 1970 in universal time, `days` before now.
  static int64_t SecondsBeforeNow(int days);

  // The scene may set these, in their places among the fields; nothing reads them.
  base::Ref<engine::GameObject> sceneReference1;
  base::Ref<engine::GameObject> sceneReference2;
  base::Ref<engine::GameObject> sceneReference3;
  base::Ref<engine::GameObject> sceneReference4;
  base::Ref<engine::GameObject> statusText;
  std::vector<base::Ref<DemoObject>> textureObjects;
  base::Ref<engine::GameObject> sceneReference7;
  base::Ref<engine::GameObject> sceneReference8;
  base::Ref<engine::GameObject> sceneReference9;
  base::Ref<engine::GameObject> sceneReference10;
  base::Ref<engine::GameObject> sceneReference11;
  base::Ref<engine::GameObject> sceneReference12;
  base::Ref<engine::GameObject> sceneReference13;
  base::Ref<engine::GameObject> sceneReference14;
  base::Ref<engine::GameObject> sceneReference15;
  base::Ref<engine::GameObject> sceneReference16;
  std::vector<base::Shared<PromoSource>> storedItems;

 private:
  void OnStartResult(const PromoConnectResult& result);
  void OnItemListResult(const PromoResultE& result);
  void OnItemCountA(int32_t number);
  void OnItemCountB(int32_t number);
  void OnItemDetail(int32_t number, const PromoPoint& detail);
  void OnOwnerListResult(const PromoResultJ& result);
  void OnTargetB1Result(const CodeMessageResultList& result);
  void OnTargetB2Result(const CodeMessageResultList& result);
  void OnSubmitCResult(const CodeMessageResultList& result);
  void OnTargetAResult(const PromoResultA& result);
  void OnRecentAResult(const PromoResultB& result);
  void OnRecentCResult(const PromoSpanResult& result);
  void OnTargetCResult(const PromoSpanResult& result);
};

}  // namespace mobile
