#pragma once

#include <string_view>

#include "base/Describe.h"
#include "mobile/demo/panels/SignInDemoPanel.h"
#include "mobile/hubs/SdkEventHubG.h"
#include "mobile/records/StatusResults.h"
#include "mobile/services/wrappers/DialogRunners.h"

namespace mobile {

/// The sign-in block, and the item hub: stores a picture of the screen with a title and a text, lists the
/// hub's items and opens the first one once the user confirms, and answers the hub's choice between two
/// candidates.
class HubTestPanelC : public SignInStatusBlock {
 public:
  static constexpr std::string_view kStoreRequestedText = "The phone asks for a picture to store";
  static constexpr std::string_view kStoreRequestedTitle = "Store";
  static constexpr std::string_view kStoreRequestedMessage = "A picture of the screen is on its way";
  static constexpr std::string_view kListRequestedText = "Asked for the item list";
  static constexpr std::string_view kOptionText = "items";
  static constexpr std::string_view kListFailedTitle = "Items";
  static constexpr std::string_view kListFailedText = "The item list did not come";
  static constexpr std::string_view kItemPrefixes[5] = {
      "Item title: ", "Item text: ", "Item kind: ", "Item size: ", "Item time: "};
  static constexpr std::string_view kOpenTitle = "Open item";
  static constexpr std::string_view kOpenPrefix = "Open ";
  static constexpr std::string_view kOpenedPrefix = "Item answer: ";
  static constexpr std::string_view kOpenedStatusPrefix = "Item: ";
  static constexpr std::string_view kOpenedPrefixes[6] = {
      "Opened title: ", "Opened text: ",    "Opened kind: ",
      "Opened size: ",  "Opened content: ", "Opened bytes: "};
  static constexpr std::string_view kOpenedTitle = "Opened";
  static constexpr std::string_view kOpenedMessagePrefix = "Content: ";
  static constexpr std::string_view kStoredPrefix = "Store answer: ";
  static constexpr std::string_view kStoredStatusPrefix = "Stored: ";
  static constexpr std::string_view kStoreFailedText = "The picture was not stored";
  static constexpr std::string_view kStoredTitle = "Stored";
  static constexpr std::string_view kNoStatusText = "(no status line)";
  static constexpr std::string_view kChoiceLine = "The phone asks to choose between two items";

  static void Describe(base::TypeBuilder<HubTestPanelC>& type);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void CaptureAndStore();
  void OnStoreRequested();
  void RequestItemList();
  void RequestWithOptions();
  void OnItemList(const SdkStatusResult& result);
  void OnOpenConfirmed(DialogChoice index);
  void OnItemOpened(const SdkBlobResult& result);
  void OnStored(const SdkBlobResult& result);
  void OnChoice(const SdkBlobPair& choice);

  /// The candidate `OnChoice` picks: the second when the first's number is smaller, else the first.
  static const SdkBlobRecord& Choose(const SdkBlobPair& choice);
};

}  // namespace mobile
