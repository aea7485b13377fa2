#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mobile/demo/panels/RequestRows.h"
#include "mobile/demo/panels/SignInDemoPanel.h"
#include "mobile/hubs/SdkEventHubD.h"
#include "mobile/hubs/SdkRequestCallbackHub.h"
#include "mobile/records/StatusResults.h"
#include "mobile/services/wrappers/DialogRunners.h"

namespace mobile {

/// The sign-in block, and a mirror of the request callback hub: its state and count lines, one row per
/// request, controls that its state allows, and buttons for its requests. The entry hub's offers are put to
/// the user in two dialogs and the answers go back to the hub.
class HubTestPanelB : public SignInStatusBlock {
 public:
  static constexpr std::string_view kStatusPrefix = "Roster: ";
  static constexpr std::string_view kCountPrefix = "Requests: ";
  static constexpr std::string_view kEntryALine = "An entry came";
  static constexpr std::string_view kEntryAOpenLine = "The entry is open: asking for it";
  static constexpr std::string_view kOfferTitle = "An offer";
  static constexpr std::string_view kOfferPrefix = "Offer: ";
  static constexpr std::string_view kOfferButtons[2] = {"Look", "Decline"};
  static constexpr std::string_view kConfirmTexts[4] = {"Take it?", "Take or pass the offer", "Take", "Pass"};
  static constexpr std::string_view kHubStatusPrefix = "Roster status: ";
  static constexpr std::string_view kPairPrefix = "Roster pair: ";
  static constexpr std::string_view kPairSeparator = ", unset: ";
  static constexpr std::string_view kTextListPrefix = "Texts answered: ";
  static constexpr std::string_view kTextListLine = "Texts listed";

  static void Describe(base::TypeBuilder<HubTestPanelB>& type);

  void Start() override;
  void Update() override;

  void SetHubStatusText(const std::string& text);
  void RequestPair12();
  void RequestPair12b();
  void RequestPlain1();
  void RequestPlain2();
  void OnSignedIn() override;
  void OnEventD1(const SdkEntryRecord& entry);
  void OnEventD2(const SdkEntryRecord& entry);
  void OnDialogChoice(DialogChoice index);
  void OnConfirmChoice(DialogChoice index);
  void OnHubStatus(SdkStatusCode code);
  void OnHubPair(const SdkIntPair& pair);
  void OnTextList(const SdkStatusResult& result);

  /// Whether an entry is done: the native side sets its second number.
  static bool IsDone(const SdkEntryRecord& entry) { return entry.NumberB != 0; }

  base::Ref<engine::GameObject> signedInObject;
  base::Ref<engine::TextGraphic> hubStatusText;
  base::Ref<engine::TextGraphic> hubCountText;
  base::Ref<engine::Selectable> stateControlA;
  base::Ref<engine::Selectable> stateControlB;
  base::Ref<engine::Selectable> stateControlC;
  std::vector<base::Ref<SdkRequestRow>> requestRows;
  std::vector<base::Ref<SdkTextRow>> textRows;
  std::string pendingId;

 private:
  void SignedInExtras();
  void RefreshHubView();
  void RefreshStateControls();
};

}  // namespace mobile
