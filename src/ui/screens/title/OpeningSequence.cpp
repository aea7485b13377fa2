/*
 * Runs as a chain of listeners: the end of the video sends the first request, and each handler
 * sends the next one until the run's panels open. `Start` adds the three listeners before it opens
 * the video, so no answer can arrive unheard.
 */
#include "ui/screens/title/OpeningSequence.h"

#include <algorithm>

#include "core/RowIds.h"
#include "core/SceneName.h"
#include "core/UiState.h"
#include "data/ConfigTables.h"
#include "data/rows/StageRows.h"
#include "engine/assets/SceneManager.h"
#include "model/PlayerDataCache.h"
#include "model/PlayerRequests.h"
#include "protocol/RequestKind.h"
#include "ui/framework/UIPanelManager.h"

namespace game {
namespace {

// Gives the lowest `areaId` among the areas this build lists, whatever the order of the table, or
// nothing when none is listed. The first match is compared with itself: ids 7, 3 and 5 give 7,
// then 3, then 3 again.
std::optional<int> FindFirstArea() {
  std::optional<int> first;
  for (const auto& area : ConfigTables::GetTable<AreaRow>()) {
    if (GameRoot::IsInListSetting(area->channelList))
      first = std::min(first.value_or(area->areaId), area->areaId);
  }
  return first;
}

}  // namespace

void OpeningSequence::Describe(TypeBuilder<OpeningSequence>& type) { type.Base<GameBehaviour>(); }

void OpeningSequence::Start() {
  AddResponseListener(RequestKind::MarkSeen, {this, &OpeningSequence::OnVideoRecorded});
  AddResponseListener(RequestKind::SelectRunDifficulty, {this, &OpeningSequence::OnRunStarted});
  AddResponseListener(RequestKind::RefreshRun, {this, &OpeningSequence::OnRunResumed});
  GetUiState().OpenVideoGallery(VideoId::Opening, {this, &OpeningSequence::OnVideoFinished});
}

void OpeningSequence::OnVideoFinished() { PlayerRequests::Request142(VideoId::Opening); }

void OpeningSequence::OnVideoRecorded() {
  if (const std::optional<int> area = FindFirstArea()) return PlayerRequests::Request141(*area);
  Log::Error("This build offers no run to begin with");
  // The video counts as seen by now, so this leads to the hub.
  GameRoot::OpenPendingPanel();
}

void OpeningSequence::OnRunStarted() { PlayerRequests::Request94(); }

void OpeningSequence::OnRunResumed() {
  // An answer that leaves no progress snapshot has no run to show, so the chain ends here without
  // opening a panel.
  if (!PlayerDataCache::Instance()->progressSnapshot) return;
  UIPanelManager::OpenPanel(PanelKey::Main);
  UIPanelManager::OpenPanel(
      PanelKey::FieldScreen, [] { SceneManager::LoadScene(SceneName::Secondary); }, nullptr,
      /*closeAll=*/true);
}

}  // namespace game
