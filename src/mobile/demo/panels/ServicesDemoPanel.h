#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "engine/render/Texture.h"
#include "mobile/demo/panels/SignInDemoPanel.h"
#include "mobile/hubs/BoardRecords.h"
#include "mobile/hubs/SdkEventHubE.h"
#include "mobile/services/wrappers/DialogRunners.h"

namespace mobile {

class SdkTextFlagResult;

/// The broadest account panel: besides signing in, a button for nearly every request of the board hub, and
/// the hub's answers turned into status lines, phone message boxes and phone dialogs.
class ServicesDemoPanel : public SignInStatusBlock {
 public:
  // The fixed ids of the requests. The first board is the score table's.
  static constexpr std::string_view kFirstBoardId = "lantern-lighters";
  static constexpr std::string_view kSecondBoardId = "night-watch";
  static constexpr std::string_view kAchievementId = "first-beacon";
  static constexpr std::string_view kRequestIdA = "valley-gate";
  static constexpr std::string_view kRequestIdB = "river-bridge";
  // Texts of the sign-in block that are this panel's own.
  static constexpr std::string_view kSignedInLabel = "Leave the services";
  static constexpr std::string_view kNameOpen = " (";
  static constexpr std::string_view kNameClose = ")";
  static constexpr std::string_view kResultPrefix = "Services sign-in answered: ";
  static constexpr std::string_view kResultSuccessLine = "The services signed in";
  static constexpr std::string_view kResultFailurePrefix = "The services did not sign in: ";
  // Status lines, message titles and texts.
  static constexpr std::string_view kMessageTitle = "Services";
  static constexpr std::string_view kAchievementShownText = "The achievement's page opens on the phone";
  static constexpr std::string_view kAchievementStepText = "One step towards the achievement";
  static constexpr std::string_view kAchievementsLoadingText = "Loading the achievements...";
  static constexpr std::string_view kBoardRequestText = "Opening the board...";
  static constexpr std::string_view kPostPrefix = "Posted ";
  static constexpr std::string_view kPostSuffix = " to the night watch";
  static constexpr std::string_view kPostCountPrefix = "Next post: ";
  static constexpr std::string_view kPostTag = "demo";
  static constexpr std::string_view kRequestAText = "Asked for the valley gate";
  static constexpr std::string_view kRequestBText = "Asked for the river bridge";
  static constexpr std::string_view kRequestCText = "Asked for the first list";
  static constexpr std::string_view kRequestDText = "Asked for the second list";
  static constexpr std::string_view kPictureTextA = "Cover";
  static constexpr std::string_view kPictureTextB = "A valley at dusk";
  static constexpr std::string_view kNoCoverLine = "No picture to send: the panel has no cover texture";
  static constexpr std::string_view kPairPrefix = "Pair: ";
  static constexpr std::string_view kPairSeparator = " / ";
  static constexpr std::string_view kPairMessagePrefix = "The hub paired ";
  static constexpr std::string_view kBoardFailedPrefix = "The board failed: ";
  static constexpr std::string_view kBoardPrefix = "Board answered ";
  static constexpr std::string_view kBoardIdPart = " for ";
  static constexpr std::string_view kBoardScorePart = ", own score ";
  static constexpr std::string_view kCodePrefix = "Code: ";
  static constexpr std::string_view kCodeMessagePrefix = "The hub sent the code ";
  static constexpr std::string_view kListDialogTitle = "New items";
  static constexpr std::string_view kListDialogText = "Ask for the next page of items?";
  static constexpr std::string_view kItemSuffix = " has arrived";
  static constexpr std::string_view kIdDialogTitle = "Players";
  static constexpr std::string_view kIdDialogPrefix = "Start with: ";
  static constexpr std::string_view kIdSeparator = "; ";
  static constexpr std::string_view kIdDialogFirst = "Start";
  static constexpr std::string_view kIdDialogSecond = "Not now";
  static constexpr std::string_view kNoFirstIdLine = "No player to start with";
  static constexpr std::string_view kOwnScorePrefix = "Own score: ";
  static constexpr std::string_view kOwnScoreMessagePrefix = "Your score on the board: ";
  static constexpr std::string_view kOwnScoreWaitingText = "Loading the own score...";
  static constexpr std::string_view kOwnScoreTitle = "Own score";
  static constexpr std::string_view kOwnScoreFailedText = "The board is not known";
  static constexpr std::string_view kAchievementsTitle = "Achievements";
  static constexpr std::string_view kAchievementsCountPrefix = "Achievements loaded: ";
  static constexpr std::string_view kHelperTitle = "Helper";
  static constexpr std::string_view kHelperPrefix = "The helper answered ";
  static constexpr std::string_view kHelperErrorTitle = "Helper failed";
  static constexpr std::string_view kHelperFailedText = "The helper could not answer";
  // The prefixes of the board and achievement texts.
  static constexpr std::string_view kBoardIdPrefix = "Board: ";
  static constexpr std::string_view kBoardNamePrefix = "Name: ";
  static constexpr std::string_view kNoScoreText = "No own score yet";
  static constexpr std::string_view kNoBoardText = "No board";
  static constexpr std::string_view kAchievementPrefixes[] = {
      "Id: ", "Name: ", "About: ", "State: ", "Type: ", "Steps: ", "Of: "};

  static void Describe(base::TypeBuilder<ServicesDemoPanel>& type);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Buttons.
  void OnNativeThenSignOut();
  void OnAlwaysRequest();
  void OnRequestF();
  void OnSendSecondText();
  void OnImageRequest();
  void OnAchievementRequestA();
  void OnAchievementRequestB();
  void OnAchievementRequestC();
  void OnLoadAchievements();
  void OnLoadOwnScore();
  void OnBoardRequest();
  void OnResetBoard();
  void OnPostSecondBoard();
  void OnRequestA();
  void OnRequestB();
  void OnRequestC();
  void OnRequestD();
  void OnHelperRequest();

  // The hub's answers.
  void OnPairResult(const SdkStatusTextResult& result);
  void OnBoardResult(const SdkBoardResult& result);
  void OnBoardChanged(const SdkBoardResult& result);
  void OnCodeResult(const SdkHubENumber& result);
  void OnListEventA(const std::vector<SdkHubEItem>& items);
  void OnListDialog(DialogChoice choice);
  void OnListEventB(const std::vector<SdkHubEItem>& items);
  void OnIdListEvent(const std::vector<std::string>& ids);
  void OnIdDialog(DialogChoice choice);
  void OnTextEvent(const std::string& text);
  void OnShowAchievement(const SdkStatusResult& result);
  void OnAchievementsLoaded(const SdkStatusResult& result);
  void OnOwnScoreLoaded(const SdkStatusResult& result);
  void OnHelperResult(const SdkTextFlagResult& result);

  void RefreshBoardTexts();

  int32_t postCount = 100;
  base::Ref<engine::Texture2D> coverTexture;
  base::Ref<engine::TextGraphic> postCountText;
  /// Id, name, description, state, type, current steps and total steps of the achievement.
  std::vector<base::Ref<engine::TextGraphic>> achievementTexts;
  base::Ref<engine::TextGraphic> boardIdText;
  base::Ref<engine::TextGraphic> boardNameText;
  base::Ref<engine::TextGraphic> ownScoreText;

 protected:
  std::string_view SignedInLabel() const override { return kSignedInLabel; }
  void RequestSignOut(SdkEventHubC& hub) override { hub.RequestIfNotState1B(); }
  std::optional<std::string> PlayerName() const override;
  std::string_view ResultPrefix() const override { return kResultPrefix; }
  void OnResultExtra(const SdkStateResult& result) override;

 private:
  /// The own score of the first board's friends for all time, shown in a status line, a message and the board
  /// texts; false when there is none.
  bool ShowOwnScore(const base::Shared<SdkBoard>& board);
};

}  // namespace mobile
