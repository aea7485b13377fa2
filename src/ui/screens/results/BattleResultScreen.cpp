/*
 * Holds what the screens of victory and defeat build on. The battle's answer comes from the UI
 * state, the stage's mode decides which banner is made, and the first completion of the intro
 * hands control to the derived screen through OnIntroFinished. Leaving stops the sound, loads the
 * scene to return to, closes the panels and picks the screen to open there. The stage must be set
 * by OnInitPanel before any of this asks for the mode.
 */
#include "ui/screens/results/BattleResultScreen.h"

#include <utility>

#include "base/Describe.h"
#include "battle/controller/BattleController.h"
#include "core/EventName.h"
#include "core/FunctionNavigator.h"
#include "core/MessageName.h"
#include "core/SkeletonClips.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"
#include "engine/assets/SceneManager.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "protocol/ResponseEnvelope.h"
#include "services/AudioManager.h"
#include "ui/screens/results/ResultBanners.h"

namespace game {
namespace {

constexpr char kStandardBannerPrefab[] = "StandardBanner";
constexpr char kSpecialBannerPrefab[] = "SpecialBanner";

}  // namespace

Shared<StageConfigRow> GetPlayedStage() {
  // A running battle knows its own stage; without a controller the entry selected in the UI state
  // is looked up instead.
  if (const Ref<BattleController> battle = GameRoot::Instance().GetGameplayController())
    return battle->GetStageConfig();
  return ConfigTables::GetRow<StageConfigRow>(GameBehaviour::GetUiState().selectedEntryId);
}

void BattleResultScreen::Describe(TypeBuilder<BattleResultScreen>& type) {
  // LeaveResult is virtual, so the banner's message reaches an override such as the one in
  // BattleResultPanel.
  type.Base<UIPanelBase>().Method(MessageName::CloseMessage, &BattleResultScreen::LeaveResult);
}

Shared<ResponseEnvelope> BattleResultScreen::GetBattleResult() { return GetUiState().battleSetup; }

int BattleResultScreen::GetCounter(int flag) {
  const Shared<ResponseEnvelope> result = GetBattleResult();
  return result ? result->message.FindValue(flag).value_or(0) : 0;
}

int BattleResultScreen::GetResultMode() const { return stage->resultMode; }

std::string BattleResultScreen::BannerPath() const {
  return ResultMode::IsStandard(GetResultMode()) ? kStandardBannerPrefab : kSpecialBannerPrefab;
}

void BattleResultScreen::CreateBanner() {
  bannerObject = InstantiateUnder(BannerPath(), GetTransform());
  // The object is made inactive before it gets its component, so that the banner's Awake waits for
  // ShowBanner.
  bannerObject->SetActive(false);
  if (ResultMode::IsStandard(GetResultMode())) {
    bannerObject->AddComponent<StandardResultBanner>();
  } else {
    bannerObject->AddComponent<SpecialResultBanner>();
  }
}

void BattleResultScreen::CreateIntro(const ViewNode& holder) {
  introObject = InstantiateUnder(IntroPath(), holder.GetTransform());
  LocalizeLabels(*introObject);
  introObject->GetComponent<SkeletonGraphic>()->State()->complete.Add(
      {this, &BattleResultScreen::OnIntroComplete});
}

void BattleResultScreen::PlayIntro(int soundId) {
  PlayGraphicAnimation(introObject, 0, AnimationName::Intro, false, AnimationName::Loop);
  PlaySound(soundId);
}

void BattleResultScreen::OnIntroComplete() {
  // The loop that follows the intro completes as well, so the handler has to go after the first
  // call or OnIntroFinished would run again.
  introObject->GetComponent<SkeletonGraphic>()->State()->complete.Remove(
      {this, &BattleResultScreen::OnIntroComplete});
  OnIntroFinished();
}

void BattleResultScreen::ShowGain(ViewNode& label, int amount) {
  UiUtil::SetText(label.GetText(), Format("+{0}", amount));
}

void BattleResultScreen::LeaveResult(bool reopen) {
  DispatchEvent(EventName::LoadingScreenShowEvent);
  if (const Ref<AudioManager> audio = Root().GetAudioManager()) audio->StopAll();
  SceneManager::LoadScene(GetUiState().returnSceneName);
  DispatchEvent(EventName::TopBarBackAreaShownEvent, {true});
  UIPanelManager::CloseAllPanels();
  // This comes after CloseAllPanels, which would otherwise close the screen just opened.
  if (reopen) OpenReturnScreen();
}

void BattleResultScreen::OpenReturnScreen() {
  UiState& ui = GetUiState();
  // A panel key goes before a callback, and with neither the link of the stage's group is
  // followed. Each exchange clears the value as it is taken, so it serves for one return only.
  if (!ui.returnPanelKey.empty()) {
    UIPanelManager::OpenPanel(std::exchange(ui.returnPanelKey, {}));
  } else if (ui.pendingScreenCallback) {
    std::exchange(ui.pendingScreenCallback, {})();
  } else {
    Root().GetFunctionNavigator().FollowLinkById(stage->groupId);
  }
}

}  // namespace game
