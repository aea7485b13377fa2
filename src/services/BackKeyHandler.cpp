/*
 * Turns the release of the escape key into the step back that suits the screen, and shows notices
 * that interrupt or end a session. OnBackKey runs through checks that can use up the key, then
 * GoBack closes a popup, opens the battle's panel or leaves the screen. Leaving goes to the top
 * bar if it can go back, otherwise to ConfirmQuit. Start also subscribes to events, the store and
 * scene loading. Store errors are sent on as events, one of which comes back to OnSdkError.
 */
#include "services/BackKeyHandler.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Describe.h"
#include "content/ServiceUtil.h"
#include "content/StoreService.h"
#include "core/UiState.h"
#include "core/settings/GameSettingsAsset.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"
#include "engine/assets/SceneManager.h"
#include "engine/input/Input.h"
#include "model/PlatformService.h"
#include "model/RequestChannel.h"
#include "model/SettingsDocument.h"
#include "protocol/ResponseEnvelope.h"
#include "services/BackKeyTargets.h"
#include "services/android/AndroidBridge.h"
#include "services/android/ExitConfirmDialog.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/framework/UIPanelManager.h"
#include "util/diagnostics/AppUtil.h"

namespace game {
namespace {

constexpr int kExitTitleText = 80140038;
constexpr int kQuitQuestionText = 80300004;
constexpr int kQuitText = 80110031;
constexpr int kStayText = 80170004;
constexpr int kAcknowledgeText = 80250005;
constexpr int kUpdateInStoreText = 80310004;
constexpr int kMustQuitText = 80310023;
constexpr int kStoreErrorText = 80320036;
constexpr int kDeliveredByMailText = 80320061;
constexpr int kDeliveredText = 80320024;

constexpr char kStoreAddressKey[] = "storeAddress";
constexpr int kStoryStageKind = 3;
/// The platform that is told of a purchase, and what it is told.
constexpr int kReportingPlatform = 1001;
constexpr int kPurchaseReport = 2;

/// Closing one of these would stall the battle, the reward queue or a claim.
constexpr const char* kBlockingPanels[] = {
    PanelKey::BattleResult,   PanelKey::BattleEnd,    PanelKey::BattleOutcome,   PanelKey::MarchTransition,
    PanelKey::RewardSequence, PanelKey::RewardNotice, PanelKey::ChestOpen,       PanelKey::StoryDialogue,
    PanelKey::LevelUp,        PanelKey::FieldResult,  PanelKey::EquipmentReveal,
};

/// Null unless that panel is open.
template <class Role>
Role* FindOpen(std::string_view key) {
  // The cast also gives null when the open panel does not have the wanted role.
  return dynamic_cast<Role*>(UIPanelManager::FindOpenPanel(key).Get());
}

template <class Role>
Role* FindVisible(std::string_view key) {
  const Ref<UIPanel> panel = UIPanelManager::FindOpenPanel(key);
  return panel && panel->IsVisible() ? dynamic_cast<Role*>(panel.Get()) : nullptr;
}

bool IsBackBlocked() {
  const Ref<UIPanel> guide = UIPanelManager::FindOpenPanel(PanelKey::Guide);
  // The guide blocks only while its flag says visible, whereas a panel of the list blocks as soon
  // as it is open, even hidden.
  return (guide && guide->IsVisibleFlag()) || std::ranges::any_of(kBlockingPanels, FindOpen<UIPanel>);
}

/// False when neither the item tip nor the message box shows.
bool DismissOverlay() {
  // One press removes one thing: the tip goes first, and a message box waits for the next press.
  if (auto* tip = FindVisible<UIPanelBase>(PanelKey::ItemTip)) {
    tip->CloseSelf();
    return true;
  }
  auto* box = FindVisible<IMessageBox>(PanelKey::MessageBox);
  if (box) box->Dismiss();
  return box != nullptr;
}

bool IsLoading() {
  const auto* overlay = FindOpen<ILoadingOverlay>(PanelKey::LoadingOverlay);
  return overlay && overlay->IsBusy();
}

bool IsStoryStage() {
  const auto stage = ConfigTables::FindRow<StageConfigRow>(GameBehaviour::GetUiState().selectedEntryId);
  return stage && stage->typeCode == kStoryStageKind;
}

void LeaveScreen() {
  const auto* topBar = FindOpen<ITopBar>(PanelKey::Main);
  if (topBar && topBar->IsBackAvailable()) {
    GameRoot::DispatchEvent(EventName::TopBarBackEvent);
  } else {
    BackKeyHandler::ConfirmQuit();
  }
}

void GoBack(UIPanel& top) {
  const bool inBattle = SceneManager::GetActiveScene().name == SceneName::RecordScene;
  // In a battle on a story stage nothing below happens, not even to a popup.
  if (inBattle && IsStoryStage()) return;
  if (top.Layer() != UiLayer::Screen) {
    if (auto* popup = dynamic_cast<UIPanelBase*>(&top)) popup->OnHeaderAction();
  } else if (inBattle) {
    UIPanelManager::OpenPanel(PanelKey::BattleInfo);
  } else {
    LeaveScreen();
  }
}

void LogPurchaseResult(const StoreResult& result) { Log::Info("Purchase: {}", result.ToString()); }

void LogFinishResult(const StoreResult& result) {
  Log::Info("Finished purchase: {}", result.ToString());
  PlatformService::Instance();
}

/// 0 when the answer delivers none.
int FindProduct(const GameMessage& answer) {
  // The values may hold other ids too, so the first one that is a row of UsageLimit is taken.
  return FirstOrDefault(answer.values.Keys(), [](int id) {
    return ConfigTables::Store().IsRowOfTable(id, DataTableName::UsageLimit);
  });
}

/// False for a product that was announced before.
bool AcknowledgeProduct(int productId) {
  // Sent before the check for a repeat, so a product that comes twice is acknowledged twice. The
  // count added below marks it as announced, and only the first time goes on to the report.
  RequestChannel::Instance()->Send(GameMessage(RequestKind::AcknowledgeProduct, productId));
  if (!GameBehaviour::GetUiState().countsByIdA.TryAdd(productId, 1)) return false;
  if (GameRoot::IsSettingsValueB(kReportingPlatform)) ReceivedValueSlot::SetValue(kPurchaseReport);
  return true;
}

}  // namespace

void BackKeyHandler::Describe(TypeBuilder<BackKeyHandler>& type) { type.Base<GameBehaviour>(); }

void BackKeyHandler::Start() {
  AddEventListener(EventName::StoreNotice, {this, &BackKeyHandler::OnOpenStoreNotice});
  AddEventListener(EventName::QuitNotice, {this, &BackKeyHandler::OnQuitNotice});
  AddEventListener(EventName::CodePushed, {this, &BackKeyHandler::OnCodeNotice});
  AddEventListener(EventName::ActivityRecordsChangedEvent, {this, &BackKeyHandler::OnSpecialRows});
  AddEventListener(EventName::SdkError, {this, &BackKeyHandler::OnSdkError});

  StoreProvider& store = StoreService::Instance()->Provider();
  store.purchaseResult.Add(LogPurchaseResult);
  store.error.Add({this, &BackKeyHandler::OnServiceError});
  store.finishResult.Add(LogFinishResult);
  SceneManager::SceneLoaded().Add({this, &BackKeyHandler::OnSceneLoaded});
}

// Undoes the store and scene subscriptions, whose sources can outlive this object. Each Remove
// names the same function, or object and method, as its Add in Start, so a new one there needs its
// match here.
void BackKeyHandler::OnDestroy() {
  GameBehaviour::OnDestroy();
  if (StoreService::HasInstance()) {
    StoreProvider& store = StoreService::Instance()->Provider();
    store.purchaseResult.Remove(LogPurchaseResult);
    store.error.Remove({this, &BackKeyHandler::OnServiceError});
    store.finishResult.Remove(LogFinishResult);
  }
  SceneManager::SceneLoaded().Remove({this, &BackKeyHandler::OnSceneLoaded});
}

void BackKeyHandler::OnApplicationPause(bool paused) {
  if (paused) Root().OnAppPaused();
}

void BackKeyHandler::OnSceneLoaded(const Scene& scene) {
  const bool showsWorld = scene.name == SceneName::RecordScene || scene.name == SceneName::Other;
  UIPanelManager::SetBackdropImageActive(!showsWorld);
  // The object is only ever hidden here; other scenes bring back the image but not the object.
  if (showsWorld) UIPanelManager::ShowBackdropObject(false);
}

// The key

void BackKeyHandler::OnBackKey() {
  if (!Input::GetKeyUp(KeyCode::Escape)) return;
  const Ref<UIPanel> top = UIPanelManager::FindTopInteractivePanel();
  // The order matters, because DismissOverlay acts as it checks. Blocking panels keep the tip and
  // box from being dismissed, while loading does not and stops only GoBack.
  if (!top || IsBackBlocked() || DismissOverlay() || IsLoading()) return;
  GoBack(*top);
}

// Asks through ExitConfirmDialog on Android and through the message box elsewhere. There, nothing
// happens if the box's panel is not open.
void BackKeyHandler::ConfirmQuit() {
  if (AndroidBridge::IsAndroid()) {
    ExitConfirmDialog::ShowIfPresent();
  } else if (auto* box = FindVisible<IMessageBox>(PanelKey::MessageBox)) {
    // Asking again takes the question back, while any other message stays. A key press does not
    // get here with the box showing, as DismissOverlay has used it up.
    if (box->ShownTextId() == kQuitQuestionText) box->Dismiss();
  } else if (UIPanelManager::FindOpenPanel(PanelKey::MessageBox)) {
    ShowMessage(kQuitQuestionText, kQuitText, &AppUtil::Quit, kStayText);
  }
}

// Gives the dialog its texts, which ConfirmQuit does not, so it has to run before the first
// question on Android.
void BackKeyHandler::PrepareExitDialog() {
  if (!AndroidBridge::IsAndroid()) return;
  Log::Info("Preparing the exit dialog");
  ExitConfirmDialog::Instance()->SetTexts(GameRoot::GetText(kExitTitleText),
                                          GameRoot::GetText(kQuitQuestionText), GameRoot::GetText(kQuitText),
                                          GameRoot::GetText(kStayText));
}

// Notices

void BackKeyHandler::OnOpenStoreNotice() {
  const auto openStore = [this] {
    const std::string address = SettingsLookup::GetText(kStoreAddressKey).value_or("");
    if (!address.empty()) Application::OpenURL(address);
    // The game cannot go on without the update.
    OnOpenStoreNotice();
  };
  ShowMessage(kUpdateInStoreText, kAcknowledgeText, {this, openStore});
}

void BackKeyHandler::OnQuitNotice() { ShowMessage(kMustQuitText, kAcknowledgeText, &AppUtil::Quit); }

// The first argument is the id of the text to show; a notice without one is ignored.
void BackKeyHandler::OnCodeNotice(const EventArgs& args) {
  if (args.Count() > 0) ShowMessage(args.Get<int>(0), kDefaultLabel, &GameRoot::RestartToTitle);
}

void BackKeyHandler::OnSdkError(const EventArgs& args) {
  if (args.Count() >= 2) ShowMessage(kStoreErrorText, {args[1].TryAs<std::string>()});
}

// The second event comes back to OnSdkError, which shows the text, so a message shown here as well
// would double it.
void BackKeyHandler::OnServiceError(int code, const std::string& text) {
  DispatchEvent(EventName::ServiceError);
  DispatchEvent(EventName::SdkError, {code, text});
}

void BackKeyHandler::OnSpecialRows(const EventArgs& args) {
  // The argument may be a GameMessage, which can name a product, or a ResponseEnvelope, which
  // leaves the id at 0.
  const auto message = args[0].TryAs<Shared<GameMessage>>();
  const int productId = message ? FindProduct(**message) : 0;
  Log::Info("The product {} has come", productId);
  // Id 0 skips the acknowledgement but is still announced. If product 501 comes twice, the first
  // call adds its count and goes on, and the second finds it and ends here.
  if (productId != 0 && !AcknowledgeProduct(productId)) return;

  // In this variant the message takes the place of both the hint and the popups below.
  if (GameRoot::IsSettingsValueA(BuildVariant::Regional)) {
    ShowMessage(kDeliveredByMailText);
    return;
  }
  ShowHint(kDeliveredText);
  if (message) {
    GameRoot::QueueMessagePopups(**message);
  } else if (const auto envelope = args[0].TryAs<Shared<ResponseEnvelope>>()) {
    GameRoot::QueueAnswerPopups(**envelope);
  }
}

}  // namespace game
