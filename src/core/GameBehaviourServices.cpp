/*
 * Passes a component's requests on to the events, the audio manager, the panels and the tables.
 * Nothing is stored in the component: what has to outlast a call is left in the shared `UiState`.
 * Questions about the player are answered by `PlayerDataCache`.
 */
#include "base/Parse.h"
#include "core/GameBehaviour.h"
#include "core/PanelKey.h"
#include "core/UiState.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"
#include "data/rows/SystemRows.h"
#include "model/PlayerDataCache.h"
#include "services/AudioManager.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UIPanelManager.h"

namespace game {

void GameBehaviour::ShowHint(int textId) { DispatchEvent(EventName::ShowHint, {textId}); }

void GameBehaviour::AnnouncePanelOpened(int headerMode, Callback<> onBack, UIPanel& panel, int helpRowId,
                                        bool homeButton) {
  DispatchEvent(EventName::PanelOpened, {headerMode, panel, helpRowId, homeButton});
  // The way back is not among the event's arguments. `UiState` has one place for it, so each
  // announcement replaces the callback of the one before.
  GetUiState().openedPanelCallback = std::move(onBack);
}

void GameBehaviour::OpenTaskDetail(const StageConfigRow& stage) {
  // `OpenPanel` is not told the stage, so both ids are written before the panel opens.
  GetUiState().currentEntryId = stage.groupId;
  GetUiState().selectedEntryId = stage.id;
  UIPanelManager::OpenPanel(PanelKey::StagePreparation, nullptr, nullptr, /*closeAll=*/true);
}

void GameBehaviour::PlaySound(int soundId) {
  if (const Ref<AudioManager> audio = Root().GetAudioManager()) audio->PlaySound(soundId);
}

void GameBehaviour::PlaySoundByConstant(int constantId) {
  // The constant's value is text that holds the sound's id. An unknown constant plays nothing and
  // logs nothing here.
  if (const auto constant = ConfigTables::FindRow<ConstantRow>(constantId))
    PlaySound(ParseInt(constant->value));
}

Shared<UnitTemplate> GameBehaviour::GetPlayerRecord(int characterId) {
  return PlayerDataCache::Instance()->units.GetOr(characterId);
}

Shared<LevelExpRow> GameBehaviour::TryGetIndexedRow(int level) {
  return Root().GetIndexedRows().GetOr(level);
}

bool GameBehaviour::HasConditionState(int stageId) {
  return PlayerDataCache::Instance()->IsStateOne(stageId);
}

bool GameBehaviour::HasEntry(int stageId) { return PlayerDataCache::Instance()->IsStageOpen(stageId); }

}  // namespace game
