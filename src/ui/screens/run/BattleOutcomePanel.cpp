/*
 * Plays the win or end intro of a battle, then decides where the player goes next. Begin loads the
 * intro, its end shows the continue button and sends a request, and the answer or failure of the
 * run refresh sets canLeave. The buttons and Space all go through LeaveTo, which does nothing
 * until then. If the run is finished, the first attempt to leave opens the run's summary instead,
 * and Update waits for it to close before going to the hub.
 */
#include "ui/screens/run/BattleOutcomePanel.h"

#include "core/ConstantId.h"
#include "core/RowIds.h"
#include "core/SceneName.h"
#include "core/SkeletonClips.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/TextListParser.h"
#include "engine/assets/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/ResponseEnvelope.h"
#include "services/AudioManager.h"
#include "ui/screens/run/RunState.h"
#include "views/BattleOutcomePanelPrefabView.h"

namespace game {
namespace {

constexpr int kWinSound = 86001002;
constexpr int kLossSound = 86001003;

// The constant holds a difficulty and a depth counted from 1, while resultDepth counts from 0.
// With a point of "2,5", the interlude is due after a won battle at difficulty 2 with resultDepth
// 4.
bool IsInterludeDue(const ProgressSnapshot& run) {
  if (PlayerDataCache::Instance()->serverSwitch2) return false;
  const std::vector<int> point =
      TextListParser::ParseIntList(ConfigTables::GetConstant(ConstantId::RunVideoPoint));
  return BattleOutcomePanel::IsWin() && run.difficulty == At(point, 0) && run.resultDepth + 1 == At(point, 1);
}

}  // namespace

bool BattleOutcomePanel::IsWin() {
  const Shared<ResponseEnvelope>& answer = GetUiState().battleSetup;
  // A missing answer or report counts as a loss.
  return answer && answer->message.report && answer->message.report->won;
}

std::string BattleOutcomePanel::WinIntroPath() {
  return UiUtil::LocalizeAssetName(AssetPath::ResultIntroPrefab);
}

std::string BattleOutcomePanel::EndIntroPath() {
  return UiUtil::LocalizeAssetName(AssetPath::EndIntroPrefab);
}

void BattleOutcomePanel::Begin() {
  AddResponseListener(RequestKind::RefreshRun, {this, &BattleOutcomePanel::OnOutcomeAnswer});
  AddEventListener(EventName::RequestFailed, {this, &BattleOutcomePanel::OnRequestFailed});
  BindClick(View().FirstButton(), &BattleOutcomePanel::LeaveToHub);
  BindClick(View().SecondButton(), &BattleOutcomePanel::Leave);
  View().ContinueButton()->SetActive(false);
  View().SpecialBannerPrefab()->SetActive(false);
  LoadAsset(IsWin() ? WinIntroPath() : EndIntroPath(), View().IntroHolder()->GetTransform(),
            {this, &BattleOutcomePanel::OnIntroLoaded});
}

// Needs introObject, so it may be called only after OnIntroLoaded has stored it.
AnimationState& BattleOutcomePanel::IntroState() const {
  return *introObject->GetComponent<SkeletonGraphic>()->State();
}

void BattleOutcomePanel::OnIntroLoaded(GameObject& intro) {
  introObject = intro;
  LocalizeLabels(intro);
  // Added before the animation starts, so that its end cannot be missed.
  IntroState().complete.Add({this, &BattleOutcomePanel::OnIntroFinished});
  PlayGraphicAnimation(intro, 0, AnimationName::Intro, /*loop=*/false, AnimationName::Loop);
  PlaySound(IsWin() ? kWinSound : kLossSound);
}

void BattleOutcomePanel::OnIntroFinished(TrackEntry& track) {
  // The loop queued behind the intro completes on the same track too; only the intro's own end
  // counts, and the handler is then removed so the request goes out once.
  if (track.GetAnimation().name != AnimationName::Intro) return;
  IntroState().complete.Remove({this, &BattleOutcomePanel::OnIntroFinished});
  View().ContinueButton()->SetActive(true);
  View().SpecialBannerPrefab()->SetActive(true);
  PlayerRequests::Request94();
}

void BattleOutcomePanel::OnOutcomeAnswer() {
  runFinished = CurrentRunPhase() == RunPhase::Finished;
  canLeave = true;
}

// The battle's own outcome stays in front until the player has seen it; the run's sum comes after it.
void BattleOutcomePanel::ShowRunResult() {
  // Blocks LeaveTo while the summary is up; Update sets it again once the summary has closed.
  canLeave = false;
  resultAsked = true;
  UIPanelManager::OpenPanel(PanelKey::FieldResult);
  if (IsInterludeDue(*RunRecord()))
    GetUiState().OpenVideoGallery(VideoId::RunInterlude,
                                  [] { PlayerRequests::Request142(VideoId::RunInterlude); });
}

// After a failure runFinished is still false, so the player leaves without a summary.
void BattleOutcomePanel::OnRequestFailed(const EventArgs& args) {
  // There is no other way out of this screen.
  if (args.Get<Shared<ResponseEnvelope>>(0)->message.kind == RequestKind::RefreshRun) canLeave = true;
}

void BattleOutcomePanel::Update() {
  UIPanelBase::Update();
  if (resultAsked) {
    const bool resultOpen = bool(UIPanelManager::FindOpenPanel(PanelKey::FieldResult));
    // The summary may not be found in the first frames after it was asked for. Only closed after
    // having been seen open means that the player is done: not found, found, not found again leads
    // to the hub.
    resultShown |= resultOpen;
    if (resultShown && !resultOpen && !isLeaving) {
      canLeave = true;
      LeaveTo(PanelKey::Hub);
    }
    // Once the summary has been asked for, Space no longer leaves.
    return;
  }
  if (Input::GetKeyUp(KeyCode::Space)) Leave();
}

void BattleOutcomePanel::Leave() {
  if (UIPanelManager::FindOpenPanel(PanelKey::FieldResult)) return;
  LeaveTo(PlayerDataCache::Instance()->counterValue39 > 0 ? PanelKey::FieldScreen : PanelKey::Hub);
}

void BattleOutcomePanel::LeaveToHub() { LeaveTo(PanelKey::Hub); }

void BattleOutcomePanel::LeaveTo(std::string panelKey) {
  if (!canLeave || isLeaving) return;
  if (runFinished) {
    // Cleared so that the summary opens once. The panel key of this first attempt is dropped,
    // since the hub always follows the summary.
    runFinished = false;
    return ShowRunResult();
  }
  StartCoroutine(LeaveRoutine(std::move(panelKey)));
}

// Takes the key by value, because the routine goes on after its caller has returned. isLeaving is
// not cleared again, so further clicks during the load start no second routine.
Routine BattleOutcomePanel::LeaveRoutine(std::string panelKey) {
  isLeaving = true;
  DispatchEvent(EventName::LoadingScreenShowEvent);
  if (const Ref<AudioManager> audio = Root().GetAudioManager()) audio->StopAll();
  DispatchEvent(EventName::TopBarBackAreaShownEvent, {true});

  const Shared<AsyncOperation> load = SceneManager::LoadSceneAsync(SceneName::Secondary);
  while (!load->IsDone()) co_await WaitForEndOfFrame();
  // Waits for the scene to be loaded, so that the next panel opens in it and not in the one being
  // left.
  UIPanelManager::OpenPanel(panelKey, nullptr, nullptr, /*closeAll=*/true);
}

}  // namespace game
