/*
 * Opens panels that need some preparation and feeds the popup queue. The openers share uiState
 * with the panels: they write the values first and then ask UIPanelManager for the panel. Scene
 * loads are attached to a panel's callbacks instead of being started directly. The three queueing
 * methods unwrap an answer step by step until its notices reach the popup queue.
 */
#include "base/Collections.h"
#include "base/Numbers.h"
#include "core/ObjectNames.h"
#include "core/PanelKey.h"
#include "core/SceneName.h"
#include "core/UiState.h"
#include "core/root/GameRoot.h"
#include "core/ui/UiUtilRows.h"
#include "core/ui/UiUtilSkeletons.h"
#include "engine/assets/SceneManager.h"
#include "model/PlayerDataCache.h"
#include "protocol/ResponseEnvelope.h"
#include "services/IndexedPairTable.h"
#include "ui/framework/PopupQueue.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/screens/title/OpeningSequence.h"

namespace game {
namespace {

// An unknown pose falls back to Idle, so a new pose name needs its own line here to be animated
// differently.
CharacterAnimationKind AnimationOfPose(std::string_view pose) {
  if (pose == PoseKind::Stand) return CharacterAnimationKind::Stand;
  if (pose == PoseKind::Run) return CharacterAnimationKind::Run;
  if (pose == PoseKind::Entrance) return CharacterAnimationKind::Entrance;
  return CharacterAnimationKind::Idle;
}

}  // namespace

void GameRoot::OpenPanelWithCallback(int firstLineId, Callback<> onEnded) {
  UiState& state = *Instance().uiState;
  // Both prompt fields are set before the panel opens, so that it finds them ready. A second call
  // overwrites the line and the callback of the first.
  state.promptValue = firstLineId;
  state.promptCallback = std::move(onEnded);
  UIPanelManager::OpenPanel(PanelKey::StoryDialogue);
}

void GameRoot::OpenPendingPanel() {
  // With the switch off, no panel is opened here; a new object carrying OpeningSequence takes over
  // instead.
  if (!PlayerDataCache::Instance()->serverSwitch1) {
    GameObject::Create(ObjectName::PendingRunner).AddComponent<OpeningSequence>();
    return;
  }
  UIPanelManager::OpenPanel(PanelKey::Main);
  UIPanelManager::OpenPanel(PanelKey::Hub, [] { SceneManager::LoadScene(SceneName::Secondary); });
}

void GameRoot::OpenInfoPanel() { UIPanelManager::OpenPanel(PanelKey::SupportPrompt); }

void GameRoot::OpenRecordPanel() {
  UiState& state = *Instance().uiState;
  state.selectedEntryId = Instance().GetDefaultSquads().GetFirst();
  state.recordMode = true;
  state.recordOptionFlag = false;
  UIPanelManager::OpenPanel(PanelKey::BattleTransition, [](UIPanel& panel) {
    // The scene load is tied to the start of the panel's showing, so the transition panel is there
    // before the scene changes.
    panel.showBegan += [] { SceneManager::LoadScene(SceneName::RecordScene); };
  });
}

void GameRoot::ShowNextListEntry(const CharacterAnimationRow& art, Ref<GameObject> figure) {
  // A missing figure returns before the index moves, so no pose is skipped.
  if (!figure) return;
  UiState& state = *Instance().uiState;
  const std::vector<std::string>& poses = state.GetAnimationKinds();
  // Steps to the next pose and wraps at the end: with three poses, index 2 becomes 3 and then 0.
  // The list must not be empty.
  state.animationKindIndex = Remainder(state.animationKindIndex + 1, Count(poses));
  const CharacterAnimationKind kind = AnimationOfPose(At(poses, state.animationKindIndex));
  UiUtil::PlaySpineAnimationOn(*figure, 0, UiUtil::GetAnimationName(art, kind), /*loop=*/true);
}

void GameRoot::QueuePopups(const std::vector<NoticeRecord>& rewards, bool mode) {
  // An empty list does not start the queue at all, so answers without notices can be passed in
  // freely.
  if (!rewards.empty()) Instance().popupQueue->Start(rewards, mode);
}

void GameRoot::QueueMessagePopups(const GameMessage& answer, bool mode) { QueuePopups(answer.notices, mode); }

void GameRoot::QueueAnswerPopups(const ResponseEnvelope& answer, bool mode) {
  QueueMessagePopups(answer.message, mode);
}

}  // namespace game
