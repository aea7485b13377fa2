#pragma once

#include <string_view>

#include "base/Describe.h"
#include "mobile/demo/panels/SignInDemoPanel.h"
#include "mobile/hubs/SdkItemReceiver.h"
#include "mobile/hubs/SdkRecordListHub.h"
#include "mobile/records/StatusResults.h"

namespace mobile {

/// The sign-in block, and fixed requests to the record list hub and the item hub whose answers come back in
/// the log, the status line and phone message boxes. Its subscriptions to those two hubs outlive it: their
/// handlers only log and show texts.
class HubTestPanelA : public SignInStatusBlock {
 public:
  static constexpr std::string_view kTextM = "featured";
  static constexpr std::string_view kTextL = "friends";
  static constexpr std::string_view kListPrefix = "Records listed: ";
  static constexpr std::string_view kListTitle = "Records";
  static constexpr std::string_view kListStatusPrefix = "Record list: ";
  static constexpr std::string_view kEventM1Title = "Item";
  static constexpr std::string_view kEventM1Prefix = "Item answered for ";
  static constexpr std::string_view kEventM1StatusPrefix = "Item answer: ";
  static constexpr std::string_view kEventM2Prefix = "Item picture: ";
  static constexpr std::string_view kEventM2Title = "Item picture";
  static constexpr std::string_view kEventM2StatusPrefix = "Item picture answer: ";
  static constexpr std::string_view kEventM3Prefix = "Items known: ";
  static constexpr std::string_view kEventM3Title = "Items";
  static constexpr std::string_view kEventM3StatusPrefix = "Item list answer: ";

  static void Describe(base::TypeBuilder<HubTestPanelA>& type);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SendTextM();
  void SendStoredListM();
  void SendStoredListM2();
  void SendKind2();
  void SendKind3();
  void SendKind4();
  void SendTextL();
  void SendPlainL();
  void OnListL(const SdkStatusResult& result);
  void OnEventM1(const SdkItemResult& result);
  void OnEventM2(const SdkItemResult& result);
  void OnEventM3(const SdkItemResult& result);

 private:
  static void SendKind(SdkEnumH kind);
};

}  // namespace mobile
