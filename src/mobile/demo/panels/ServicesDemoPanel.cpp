#include "mobile/demo/panels/ServicesDemoPanel.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "engine/application/Debug.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/facade/SdkFacadeHelpers.h"
#include "mobile/hubs/SdkAccountHelper.h"
#include "mobile/hubs/SdkEventHubC.h"

namespace mobile {
namespace {

/// The board texts and the own-score requests read this span and collection.
constexpr int32_t kOwnSpan = 2;
constexpr int32_t kOwnCollection = 1;

base::Ref<SdkEventHubE> Hub() { return SdkEventHubE::Instance(); }

void ShowMessage(std::string_view text) {
  PlatformDialogs::ShowMessage(ServicesDemoPanel::kMessageTitle, text);
}

/// The hub's codes without names of their own show as their number.
std::string CodeName(int32_t code) { return std::to_string(code); }

}  // namespace

void ServicesDemoPanel::Describe(base::TypeBuilder<ServicesDemoPanel>& type) {
  type.Base<SignInStatusBlock>()
      .Field("postCount", &ServicesDemoPanel::postCount)
      .Field("coverTexture", &ServicesDemoPanel::coverTexture)
      .Field("postCountText", &ServicesDemoPanel::postCountText)
      .Field("achievementTexts", &ServicesDemoPanel::achievementTexts)
      .Field("boardIdText", &ServicesDemoPanel::boardIdText)
      .Field("boardNameText", &ServicesDemoPanel::boardNameText)
      .Field("ownScoreText", &ServicesDemoPanel::ownScoreText)
      .Method("OnNativeThenSignOut", &ServicesDemoPanel::OnNativeThenSignOut)
      .Method("OnAlwaysRequest", &ServicesDemoPanel::OnAlwaysRequest)
      .Method("OnRequestF", &ServicesDemoPanel::OnRequestF)
      .Method("OnSendSecondText", &ServicesDemoPanel::OnSendSecondText)
      .Method("OnImageRequest", &ServicesDemoPanel::OnImageRequest)
      .Method("OnAchievementRequestA", &ServicesDemoPanel::OnAchievementRequestA)
      .Method("OnAchievementRequestB", &ServicesDemoPanel::OnAchievementRequestB)
      .Method("OnAchievementRequestC", &ServicesDemoPanel::OnAchievementRequestC)
      .Method("OnLoadAchievements", &ServicesDemoPanel::OnLoadAchievements)
      .Method("OnLoadOwnScore", &ServicesDemoPanel::OnLoadOwnScore)
      .Method("OnBoardRequest", &ServicesDemoPanel::OnBoardRequest)
      .Method("OnResetBoard", &ServicesDemoPanel::OnResetBoard)
      .Method("OnPostSecondBoard", &ServicesDemoPanel::OnPostSecondBoard)
      .Method("OnRequestA", &ServicesDemoPanel::OnRequestA)
      .Method("OnRequestB", &ServicesDemoPanel::OnRequestB)
      .Method("OnRequestC", &ServicesDemoPanel::OnRequestC)
      .Method("OnRequestD", &ServicesDemoPanel::OnRequestD)
      .Method("OnHelperRequest", &ServicesDemoPanel::OnHelperRequest)
      .Method("RefreshBoardTexts", &ServicesDemoPanel::RefreshBoardTexts);
}

void ServicesDemoPanel::Start() {
  ShowSignedOutName();
  TakeDefaultSprite();
  SubscribeBlock();
  SdkEventHubE::TextResultReady() += {this, &ServicesDemoPanel::OnPairResult};
  SdkEventHubE::BoardReady() += {this, &ServicesDemoPanel::OnBoardResult};
  SdkEventHubE::BoardEntriesReady() += {this, &ServicesDemoPanel::OnBoardChanged};
  SdkEventHubE::NumberReady() += {this, &ServicesDemoPanel::OnCodeResult};
  SdkEventHubE::ItemsReady() += {this, &ServicesDemoPanel::OnListEventA};
  SdkEventHubE::ItemsReceived() += {this, &ServicesDemoPanel::OnListEventB};
  SdkEventHubE::TextReady() += {this, &ServicesDemoPanel::OnTextEvent};
  SdkEventHubE::TextsReady() += {this, &ServicesDemoPanel::OnIdListEvent};
  SdkEventHubE::BoardInfosReady() += {this, &ServicesDemoPanel::OnShowAchievement};
  ShowIfSignedIn();
}

void ServicesDemoPanel::OnDestroy() {
  if (!SdkEventHubC::IsMissing()) UnsubscribeBlock();
  if (SdkEventHubE::IsMissing()) return;
  SdkEventHubE::TextResultReady() -= {this, &ServicesDemoPanel::OnPairResult};
  SdkEventHubE::BoardReady() -= {this, &ServicesDemoPanel::OnBoardResult};
  SdkEventHubE::BoardEntriesReady() -= {this, &ServicesDemoPanel::OnBoardChanged};
  SdkEventHubE::NumberReady() -= {this, &ServicesDemoPanel::OnCodeResult};
  SdkEventHubE::ItemsReady() -= {this, &ServicesDemoPanel::OnListEventA};
  SdkEventHubE::ItemsReceived() -= {this, &ServicesDemoPanel::OnListEventB};
  SdkEventHubE::TextReady() -= {this, &ServicesDemoPanel::OnTextEvent};
  SdkEventHubE::TextsReady() -= {this, &ServicesDemoPanel::OnIdListEvent};
  SdkEventHubE::BoardInfosReady() -= {this, &ServicesDemoPanel::OnShowAchievement};
}

void ServicesDemoPanel::Update() {
  RefreshBlock();
  SetLabelText(postCountText, std::string(kPostCountPrefix) + std::to_string(postCount));
}

std::optional<std::string> ServicesDemoPanel::PlayerName() const {
  const auto hub = Hub();
  const auto& profile = hub ? hub->OwnProfile() : nullptr;
  if (!profile) return std::nullopt;
  return profile->Name + std::string(kNameOpen) + hub->OwnProfileExtra() + std::string(kNameClose);
}

void ServicesDemoPanel::OnResultExtra(const SdkStateResult& result) {
  if (result.Code == 0) {
    engine::Debug::Log(kResultSuccessLine);
  } else {
    engine::Debug::Log(std::string(kResultFailurePrefix) + CodeName(result.Code));
  }
}

// Buttons. The board hub sends most requests only while signed in; the panel's texts show regardless.

void ServicesDemoPanel::OnNativeThenSignOut() {
  if (const auto helper = SdkAccountHelper::Instance()) helper->NativeThenSignOut();
}

void ServicesDemoPanel::OnAlwaysRequest() {
  if (const auto hub = Hub()) hub->CallA();
}

void ServicesDemoPanel::OnRequestF() {
  if (const auto hub = Hub()) hub->RequestH();
}

void ServicesDemoPanel::OnSendSecondText() {
  if (const auto hub = Hub()) hub->SendOwnProfileExtra();
}

void ServicesDemoPanel::OnImageRequest() {
  const auto hub = Hub();
  if (!hub) return;
  if (!coverTexture) {
    engine::Debug::Log(kNoCoverLine);
    return;
  }
  hub->SendPicture(1, 1, *coverTexture, std::string(kPictureTextA), std::string(kPictureTextB));
}

void ServicesDemoPanel::OnAchievementRequestA() {
  const auto hub = Hub();
  if (!hub) return;
  hub->RequestTextF(std::string(kAchievementId));
  ShowMessage(kAchievementShownText);
}

void ServicesDemoPanel::OnAchievementRequestB() {
  const auto hub = Hub();
  if (!hub) return;
  hub->RequestG();
  ShowMessage(kAchievementShownText);
}

void ServicesDemoPanel::OnAchievementRequestC() {
  const auto hub = Hub();
  if (!hub) return;
  hub->RequestTextIntA(std::string(kAchievementId), 1);
  SetDebugTexts(kAchievementStepText);
}

void ServicesDemoPanel::OnLoadAchievements() {
  const auto hub = Hub();
  if (!hub) return;
  SdkEventHubE::BoardInfosReady() += {this, &ServicesDemoPanel::OnAchievementsLoaded};
  hub->RequestF();
  SetDebugTexts(kAchievementsLoadingText);
}

void ServicesDemoPanel::OnLoadOwnScore() {
  const auto hub = Hub();
  if (!hub) return;
  if (ShowOwnScore(hub->GetOrCreateBoard(kFirstBoardId))) return;
  SdkEventHubE::OwnEntriesReady() += {this, &ServicesDemoPanel::OnOwnScoreLoaded};
  hub->RequestE();
  SetDebugTexts(kOwnScoreWaitingText);
}

bool ServicesDemoPanel::ShowOwnScore(const base::Shared<SdkBoard>& board) {
  const base::Shared<SdkBoardEntry> own = board ? board->FindOwnEntry(kOwnSpan, kOwnCollection) : nullptr;
  if (!own) return false;
  SetDebugTexts(std::string(kOwnScorePrefix) + std::to_string(own->Value));
  ShowMessage(std::string(kOwnScoreMessagePrefix) + std::to_string(own->Value));
  RefreshBoardTexts();
  return true;
}

void ServicesDemoPanel::OnBoardRequest() {
  const auto hub = Hub();
  if (!hub) return;
  hub->RequestTextC(std::string(kFirstBoardId));
  SetDebugTexts(kBoardRequestText);
}

void ServicesDemoPanel::OnResetBoard() {
  const auto hub = Hub();
  if (!hub) return;
  hub->RemoveBoard(kFirstBoardId);
  RefreshBoardTexts();
}

void ServicesDemoPanel::OnPostSecondBoard() {
  const auto hub = Hub();
  if (!hub) return;
  // The counter grows before the post, so the first post sends 101.
  ++postCount;
  hub->RequestTextLongTextA(std::string(kSecondBoardId), postCount, std::string(kPostTag));
  SetDebugTexts(std::string(kPostPrefix) + std::to_string(postCount) + std::string(kPostSuffix));
}

void ServicesDemoPanel::OnRequestA() {
  const auto hub = Hub();
  if (!hub) return;
  hub->RequestTextD(std::string(kRequestIdA));
  SetDebugTexts(kRequestAText);
}

void ServicesDemoPanel::OnRequestB() {
  const auto hub = Hub();
  if (!hub) return;
  hub->RequestTextE(std::string(kRequestIdB));
  SetDebugTexts(kRequestBText);
}

void ServicesDemoPanel::OnRequestC() {
  const auto hub = Hub();
  if (!hub) return;
  hub->RequestC();
  SetDebugTexts(kRequestCText);
}

void ServicesDemoPanel::OnRequestD() {
  const auto hub = Hub();
  if (!hub) return;
  hub->RequestD();
  SetDebugTexts(kRequestDText);
}

void ServicesDemoPanel::OnHelperRequest() {
  const auto helper = SdkValueRequestHelper::Instance();
  if (!helper) return;
  SdkValueRequestHelper::ValueResultReceived() += {this, &ServicesDemoPanel::OnHelperResult};
  helper->Request();
}

void ServicesDemoPanel::OnHelperResult(const SdkTextFlagResult& result) {
  SdkValueRequestHelper::ValueResultReceived() -= {this, &ServicesDemoPanel::OnHelperResult};
  if (!result.Result) {
    MessageDialogRunner::Create(std::string(kHelperTitle), std::string(kHelperPrefix) + result.Value);
  } else {
    MessageDialogRunner::Create(std::string(kHelperErrorTitle), std::string(kHelperFailedText));
  }
}

// The hub's answers

void ServicesDemoPanel::OnPairResult(const SdkStatusTextResult& result) {
  const std::string pair = result.Text() + std::string(kPairSeparator) + result.CodeName();
  SetDebugTexts(std::string(kPairPrefix) + pair);
  ShowMessage(std::string(kPairMessagePrefix) + pair);
}

void ServicesDemoPanel::OnBoardResult(const SdkBoardResult& result) {
  if (result.IsFailure()) {
    SetDebugTexts(std::string(kBoardFailedPrefix) + result.CodeName());
    return;
  }
  const base::Shared<SdkBoardEntry> own =
      result.Board ? result.Board->FindOwnEntry(kOwnSpan, kOwnCollection) : nullptr;
  if (!own) return;
  SetDebugTexts(std::string(kBoardPrefix) + result.CodeName() + std::string(kBoardIdPart) +
                result.Board->Key + std::string(kBoardScorePart) + std::to_string(own->Value));
}

void ServicesDemoPanel::OnBoardChanged(const SdkBoardResult&) { RefreshBoardTexts(); }

void ServicesDemoPanel::OnCodeResult(const SdkHubENumber& result) {
  SetDebugTexts(std::string(kCodePrefix) + CodeName(result.Value));
  ShowMessage(std::string(kCodeMessagePrefix) + CodeName(result.Value));
}

void ServicesDemoPanel::OnListEventA(const std::vector<SdkHubEItem>&) {
  ConfirmDialogRunner& dialog =
      ConfirmDialogRunner::Create(std::string(kListDialogTitle), std::string(kListDialogText));
  dialog.answered += {this, &ServicesDemoPanel::OnListDialog};
}

void ServicesDemoPanel::OnListDialog(DialogChoice choice) {
  if (choice != DialogChoice::ConfirmFirst) return;
  if (const auto hub = Hub()) hub->RequestH();
}

void ServicesDemoPanel::OnListEventB(const std::vector<SdkHubEItem>& items) {
  for (const SdkHubEItem& item : items) ShowMessage(item.TextB + std::string(kItemSuffix));
}

void ServicesDemoPanel::OnIdListEvent(const std::vector<std::string>&) {
  const auto hub = Hub();
  if (!hub) return;
  std::string text(kIdDialogPrefix);
  for (const std::string& id : hub->Texts()) text += id + std::string(kIdSeparator);
  ConfirmDialogRunner& dialog = ConfirmDialogRunner::CreateWithButtons(
      std::string(kIdDialogTitle), text, std::string(kIdDialogFirst), std::string(kIdDialogSecond));
  dialog.answered += {this, &ServicesDemoPanel::OnIdDialog};
}

void ServicesDemoPanel::OnIdDialog(DialogChoice choice) {
  if (choice != DialogChoice::ConfirmFirst) return;
  const auto hub = Hub();
  // With no id listed there is no one to start with, so nothing is asked.
  if (!hub || hub->Texts().empty()) {
    engine::Debug::Log(kNoFirstIdLine);
    return;
  }
  if (const auto service = SdkEventHubC::Instance()) service->RequestIfIdleWithText(hub->Texts().front());
}

void ServicesDemoPanel::OnTextEvent(const std::string&) {
  if (const auto hub = Hub()) ShowMessage(hub->LastText());
}

void ServicesDemoPanel::OnShowAchievement(const SdkStatusResult&) {
  const base::Shared<SdkBoardInfo> info = SdkEventHubE::FindBoardInfo(kAchievementId);
  if (!info) return;
  const std::string values[] = {info->Key,
                                info->Name,
                                info->TextC,
                                SdkEnumEName(info->Format),
                                std::to_string(info->Order),
                                std::to_string(info->NumberA),
                                std::to_string(info->NumberB)};
  for (size_t i = 0; i < achievementTexts.size() && i < std::size(values); ++i) {
    SetLabelText(achievementTexts[i], std::string(kAchievementPrefixes[i]) + values[i]);
  }
}

void ServicesDemoPanel::OnAchievementsLoaded(const SdkStatusResult& result) {
  SdkEventHubE::BoardInfosReady() -= {this, &ServicesDemoPanel::OnAchievementsLoaded};
  if (result.IsFailure()) {
    SetDebugTexts(result.CodeName());
    PlatformDialogs::ShowMessage(kAchievementsTitle, result.CodeName());
    return;
  }
  const auto& infos = SdkEventHubE::GetBoardInfos();
  for (const base::Shared<SdkBoardInfo>& info : infos) {
    engine::Debug::Log(info->Key + ", " + info->Name + ", " + info->TextC + ", " +
                       SdkEnumEName(info->Format) + ", " + std::to_string(info->Order) + ", " +
                       std::to_string(info->NumberA) + ", " + std::to_string(info->NumberB));
  }
  const std::string count = std::string(kAchievementsCountPrefix) + std::to_string(infos.size());
  SetDebugTexts(count);
  ShowMessage(count);
}

void ServicesDemoPanel::OnOwnScoreLoaded(const SdkStatusResult& result) {
  SdkEventHubE::OwnEntriesReady() -= {this, &ServicesDemoPanel::OnOwnScoreLoaded};
  if (result.IsFailure()) {
    SetDebugTexts(result.CodeName());
    PlatformDialogs::ShowMessage(kOwnScoreTitle, result.CodeName());
    RefreshBoardTexts();
    return;
  }
  const auto hub = Hub();
  const base::Shared<SdkBoard> board = hub ? hub->GetOrCreateBoard(kFirstBoardId) : nullptr;
  if (!board) {
    ShowMessage(kOwnScoreFailedText);
    return;
  }
  ShowOwnScore(board);
}

void ServicesDemoPanel::RefreshBoardTexts() {
  const auto hub = Hub();
  const base::Shared<SdkBoard> board = hub ? hub->GetOrCreateBoard(kFirstBoardId) : nullptr;
  if (!board) {
    SetLabelText(ownScoreText, kNoBoardText);
    return;
  }
  SetLabelText(boardIdText, std::string(kBoardIdPrefix) + board->Key);
  SetLabelText(boardNameText, std::string(kBoardNamePrefix) + board->Name);
  const base::Shared<SdkBoardEntry> own = board->FindOwnEntry(kOwnSpan, kOwnCollection);
  SetLabelText(ownScoreText,
               own ? std::string(kOwnScorePrefix) + std::to_string(own->Value) : std::string(kNoScoreText));
}

}  // namespace mobile
