#include "ui/story/StoryCutsceneDriver.h"

#include "base/Describe.h"
#include "core/AssetPath.h"
#include "core/EventName.h"
#include "core/ui/UiUtil.h"
#include "cutscene/core/CutscenePlayer.h"
#include "engine/ui/Text.h"
#include "services/AudioManager.h"
#include "ui/framework/ClickListener.h"
#include "ui/framework/UIPanelManager.h"

namespace game {
namespace {

constexpr int kSkipTextId = 80280001;
constexpr int kOpeningStoryStep = 75000002;

}  // namespace

void StoryCutsceneDriver::Describe(TypeBuilder<StoryCutsceneDriver>& type) {
  type.Base<GameBehaviour>()
      .Field("skipLabel", &StoryCutsceneDriver::skipLabel)
      .Field("skipButton", &StoryCutsceneDriver::skipButton);
}

void StoryCutsceneDriver::Begin() {
  skipLabel->SetText(GameRoot::GetText(kSkipTextId));
  ClickListener::Attach(*skipButton).onClick = {this, &StoryCutsceneDriver::OnSkipClicked};
  if (const Ref<AudioManager> audio = Root().GetAudioManager()) audio->FadeMusic();
  DispatchEvent(EventName::LoadingScreenShowEvent);
  LoadAsset(UiUtil::LocalizeAssetName(AssetPath::OpeningStory), nullptr,
            {this, &StoryCutsceneDriver::OnCutsceneLoaded});
}

void StoryCutsceneDriver::OnCutsceneLoaded(GameObject& loaded) {
  story = loaded.GetComponentInChildren<cutscene::CutscenePlayer>();
  if (!story) return;
  DispatchEvent(EventName::ProgressStepEvent, {kOpeningStoryStep});
  story->PlayAll({this, &StoryCutsceneDriver::OnCutsceneFinished});
  DispatchEvent(EventName::LoadingScreenHideEvent);
}

void StoryCutsceneDriver::OnSkipClicked() {
  if (story) story->JumpToAdjacentSection();
}

void StoryCutsceneDriver::OnCutsceneFinished() {
  skipButton->SetActive(false);
  if (UIPanelManager::HasInstance()) UIPanelManager::CloseAllPanels();
  Root().handedOver = true;
  GameRoot::OpenPendingPanel();
  DispatchEvent(EventName::LoadingScreenShowEvent);
}

}  // namespace game
