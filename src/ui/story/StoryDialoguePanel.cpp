#include "ui/story/StoryDialoguePanel.h"

#include "base/Collections.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "core/EventName.h"
#include "core/SceneName.h"
#include "core/UiState.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/MediaRows.h"
#include "data/rows/RowsForward.h"
#include "data/rows/StoryRows.h"
#include "engine/assets/SceneManager.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"
#include "services/AudioManager.h"
#include "ui/story/StoryReport.h"
#include "views/StoryDialoguePanelPrefabView.h"

namespace game {
namespace {

/// A line's `typeCode`.
enum class LineKind { LeftSpeaker = 0, Narration = 1, RightSpeaker = 2 };

constexpr float kAutoAdvanceSeconds = 1;

void ShowBattleHud(bool shown) {
  if (SceneManager::GetActiveScene().name == SceneName::RecordScene) {
    GameRoot::DispatchEvent(EventName::BattleHudVisibleEvent, {shown});
  }
}

/// None at all when one of them has not been recorded.
std::vector<int> VoicesOf(const DialogueLineRow& line) {
  std::vector<int> voices;
  for (const std::string& id : Split(line.voiceSounds, '|', EmptyParts::Drop)) {
    const auto sound = ConfigTables::GetRow<SoundRow>(ParseInt(id));
    if (!sound || sound->clipName.empty()) return {};
    voices.push_back(sound->id);
  }
  return voices;
}

}  // namespace

void StoryDialoguePanel::BeginOpen() {
  DispatchEvent(EventName::LoadingScreenHideEvent);
  GetGameObject().SetActive(true);
  UIPanelBase::BeginOpen();
}

void StoryDialoguePanel::Initialise() {
  BindClick(GetGameObject(), &StoryDialoguePanel::OnNextClicked, false);
  BindClick(View().SkipButton(), &StoryDialoguePanel::OnSkipClicked, false);
  BindClick(View().AutoOnButton(), [this] { SetAutoMode(true); }, false);
  BindClick(View().AutoOffButton(), [this] { SetAutoMode(false); }, false);
  AddEventListener(EventName::VoiceQueueFinishedEvent, {this, &StoryDialoguePanel::OnVoiceDone});
  SetAutoMode(false);
  ShowBattleHud(false);
  ShowLine(GetUiState().promptValue);
}

void StoryDialoguePanel::ShowLine(int id) {
  StopLine();
  line = ConfigTables::GetRow<DialogueLineRow>(id);
  // The missing row has been logged; whoever waits for the dialogue should not wait for ever.
  if (!line) return Finish(StoryReport::kSkipped);
  PlayVoices();
  ShowModel();
  ShowText();
}

void StoryDialoguePanel::StopLine() {
  textDone = false;
  if (autoRoutine) std::exchange(autoRoutine, std::nullopt)->Stop();
  if (const Ref<AudioManager> audio = Root().GetAudioManager()) audio->UnloadVoice();
}

void StoryDialoguePanel::PlayVoices() {
  const Ref<AudioManager> audio = Root().GetAudioManager();
  const std::vector<int> voices = VoicesOf(*line);
  voiceDone = voices.empty() || !audio;
  if (voiceDone) return;
  audio->voiceQueue.assign(voices.begin() + 1, voices.end());
  PlaySound(voices.front());
}

void StoryDialoguePanel::ShowModel() {
  const std::string path = line->modelPrefab;
  if (model && model->Name() != path) DestroyDetached(std::exchange(model, nullptr));
  if (model) {
    PlaceModel();
  } else if (!path.empty()) {
    LoadAsset(path, View().ModelParent()->GetTransform(),
              {this, [this, path](GameObject& loaded) { OnModelLoaded(loaded, path); }});
  }
}

void StoryDialoguePanel::OnModelLoaded(GameObject& loaded, const std::string& path) {
  // The dialogue may have moved on while it was loading.
  if (model || !line || line->modelPrefab != path) return DestroyDetached(loaded);
  model = loaded;
  loaded.SetActive(true);
  loaded.SetName(path);
  PlaceModel();
}

void StoryDialoguePanel::PlaceModel() {
  if (!PlayGraphicAnimation(model, 0, line->animation, true))
    PlaySkeletonAnimation(model, 0, line->animation, true);
  RectTransform& anchor = *View().ModelAnchor()->GetRectTransform();
  anchor.SetAnchoredPosition(ParseVector(line->modelPosition));
  anchor.SetLocalScale({line->modelScale, line->modelScale, 1});
}

void StoryDialoguePanel::ShowText() {
  const auto kind = static_cast<LineKind>(line->typeCode);
  const bool isSpoken = kind == LineKind::LeftSpeaker || kind == LineKind::RightSpeaker;
  View().DialogueBox()->GetGameObject()->SetActive(isSpoken);
  View().NarrationBox()->GetGameObject()->SetActive(kind == LineKind::Narration);
  if (!isSpoken && kind != LineKind::Narration) return;

  if (isSpoken) {
    View().LeftPlate()->GetGameObject()->SetActive(kind == LineKind::LeftSpeaker);
    View().RightPlate()->GetGameObject()->SetActive(kind == LineKind::RightSpeaker);
    const auto plate = kind == LineKind::LeftSpeaker ? View().LeftPlate() : View().RightPlate();
    View().SpeakerName()->GetTransform()->SetParent(plate->GetTransform(), false);
    UiUtil::SetTextById(View().SpeakerName()->GetText(), line->speakerTextId);
  }
  const auto label = isSpoken ? View().DialogueText() : View().NarrationText();
  UiUtil::AnimateText(label->GetText(), GameRoot::GetText(line->descTextId))
      .OnComplete({this, &StoryDialoguePanel::OnTextDone});
}

void StoryDialoguePanel::OnTextDone() {
  textDone = true;
  AdvanceWhenDone();
}

void StoryDialoguePanel::OnVoiceDone() {
  voiceDone = true;
  AdvanceWhenDone();
}

void StoryDialoguePanel::SetAutoMode(bool on) {
  autoMode = on;
  View().AutoOnButton()->GetGameObject()->SetActive(!on);
  View().AutoOffButton()->GetGameObject()->SetActive(on);
  AdvanceWhenDone();
}

void StoryDialoguePanel::AdvanceWhenDone() {
  if (autoMode && textDone && voiceDone && !autoRoutine)
    autoRoutine = StartTrackedCoroutine(AutoAdvanceRoutine());
}

Routine StoryDialoguePanel::AutoAdvanceRoutine() {
  co_await WaitForSeconds(kAutoAdvanceSeconds);
  OnNextClicked();
}

void StoryDialoguePanel::OnNextClicked() {
  if (!textDone) return;
  if (line->nextLineId > 0) {
    ShowLine(line->nextLineId);
  } else {
    Finish(StoryReport::kWatched);
  }
}

void StoryDialoguePanel::OnSkipClicked() { Finish(StoryReport::kSkipped); }

void StoryDialoguePanel::Finish(int outcome) {
  if (std::exchange(finished, true)) return;
  if (line) GameRoot::StartWebRequestWithDevice(outcome, line->id);
  StopLine();
  Tweens::Kill(*View().DialogueText()->GetText());
  Tweens::Kill(*View().NarrationText()->GetText());
  View().ModelAnchor()->GetGameObject()->SetActive(false);
  View().Boxes()->GetGameObject()->SetActive(false);

  std::exchange(GetUiState().promptCallback, {})();
  UIPanelManager::ClosePanel(this);
  ShowBattleHud(true);
}

}  // namespace game
