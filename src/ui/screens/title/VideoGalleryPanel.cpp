/*
 * Plays one video with timed captions and tells its opener when it is over. `Refresh` resets the
 * state and loads the clip; from there the player's events lead on, with "prepared" starting
 * playback and "started" setting the clock for the captions. `Update` moves through the caption
 * queue while a video plays. The natural end, an error, a skip and a missing row or clip all meet
 * in `StopPlayback`, which restores the music, hides the picture and takes the waiting callback.
 */
#include "ui/screens/title/VideoGalleryPanel.h"

#include "base/Collections.h"
#include "content/ContentTask.h"
#include "core/UiState.h"
#include "core/assets/AssetLoader.h"
#include "core/ui/UiUtil.h"
#include "data/ConfigTables.h"
#include "data/rows/StoryRows.h"
#include "engine/ui/Image.h"
#include "engine/video/VideoPlayer.h"
#include "services/AudioManager.h"
#include "views/VideoGalleryPanelPrefabView.h"

namespace game {
namespace {

// Values of `VideoCueRow::typeCode`.
constexpr int kDialogue = 0;
constexpr int kNarration = 1;

std::deque<Shared<VideoCueRow>> ListCues(int videoId) {
  std::deque<Shared<VideoCueRow>> cues;
  for (const auto& cue : ConfigTables::GetTable<VideoCueRow>()) {
    if (cue->videoId == videoId) cues.push_back(cue);
  }
  // The queue is read only from its front, so the order must be by time: starts of 5, 2 and 9
  // become 2, 5 and 9.
  SortBy(cues, [](const Shared<VideoCueRow>& cue) { return cue->startTime; });
  return cues;
}

}  // namespace

void VideoGalleryPanel::Describe(TypeBuilder<VideoGalleryPanel>& type) { type.Base<UIPanelBase>(); }

void VideoGalleryPanel::BindSkipButton() {
  BindClick(View().SkipButton(), &VideoGalleryPanel::OnSkipClicked);
}

void VideoGalleryPanel::Initialise() {
  SetUpPlayer();
  // There may be no row yet; `Refresh` then applies the settings itself.
  if (row) ApplyRowSettings();
}

void VideoGalleryPanel::OnCloseBegin() {
  UIPanelBase::OnCloseBegin();
  if (!playing) return;
  RestoreMusic();
  HideVideo();
}

void VideoGalleryPanel::Update() {
  UIPanelBase::Update();
  UpdateCues();
}

// Playback

void VideoGalleryPanel::SetUpPlayer() {
  // Both `Initialise` and `Refresh` call this, in either order. Without the guard the player's
  // events would be bound twice and each handler would run twice.
  if (player) return;
  player = View().Video()->GetComponent<VideoPlayer>();
  player->SetPlayOnAwake(false);
  RegisterPlayerEvents();
  display = View().Video()->GetComponent<RawImage>();
  display->SetEnabled(false);
}

void VideoGalleryPanel::RegisterPlayerEvents() {
  player->loopPointReached.Add({this, &VideoGalleryPanel::OnPlaybackEnded});
  player->started.Add({this, &VideoGalleryPanel::OnStarted});
  player->prepareCompleted.Add({this, &VideoGalleryPanel::OnPrepared});
  player->errorReceived.Add({this, &VideoGalleryPanel::OnPlayerError});
}

void VideoGalleryPanel::Refresh(int videoId) {
  SetUpPlayer();
  row = ConfigTables::GetRow<VideoRow>(videoId);
  if (!row) return StopPlayback();

  // The captions of this video must not run on the clock of the one before.
  player->Stop();
  playing = false;
  cueShown = false;
  HideCaptions();
  cues = ListCues(videoId);
  NextCue();

  View().VideoFrame()->SetActive(true);
  display->SetEnabled(false);
  ApplyRowSettings();
  LoadClip();
}

void VideoGalleryPanel::ApplyRowSettings() {
  if (row->stopMusic == 1) Root().GetAudioManager()->StopMusic();
  View().SkipButton()->SetActive(row->showSkip == 1);
}

void VideoGalleryPanel::LoadClip() {
  // Each load remembers its own serial. If two calls of `Refresh` take 1 and 2, the clip of the
  // first finds 1 against 2 and is dropped. `StopPlayback` raises the number too, so a clip that
  // arrives after a skip does not start.
  const auto onLoaded = [this, serial = ++playbackSerial](AssetRequest& request) {
    if (serial == playbackSerial) OnClipLoaded(request);
  };
  // The loader never answers for an empty name.
  if (row->clipPath.empty()) return OnClipLoaded(AssetRequest());
  Root().GetAssetLoader()->Load(row->clipPath, {this, onLoaded}, LoadPriority::Prefab, &TypeOf<VideoClip>());
}

void VideoGalleryPanel::OnClipLoaded(const AssetRequest& request) {
  if (const Ref<VideoClip> clip = request.GetAsset<VideoClip>()) {
    request.GetTask()->AddOwner(this);
    player->SetClip(clip);
    player->Prepare();
  } else {
    Log::Error("There is no video named {}", row->clipPath);
    StopPlayback();
  }
}

void VideoGalleryPanel::OnPrepared() {
  isDataReady = true;
  player->Play();
}

void VideoGalleryPanel::OnStarted() {
  display->SetEnabled(true);
  // The clock starts with the picture and not with `Refresh`, so the time spent loading does not
  // make the captions run ahead.
  startTime = Time::Now();
  playing = true;
}

void VideoGalleryPanel::OnSkipClicked() {
  if (row) StopPlayback();
}

void VideoGalleryPanel::StopPlayback() {
  ++playbackSerial;
  // Later panels wait for this, also when there was nothing to play.
  isDataReady = true;
  // There is no player if a stop comes before `SetUpPlayer`; the rest still has to happen.
  if (player) {
    player->Stop();
    player->SetClip(nullptr);
    player->TargetTexture()->Release();
  }
  playing = false;
  Root().GetAudioManager()->StopAll();
  // Follows `StopAll`, so that resuming the music is the last word on sound.
  RestoreMusic();
  HideVideo();
  // Comes last, so that the opener's callback meets a panel that is already stopped and hidden.
  GetUiState().TakeGalleryCallback();
}

void VideoGalleryPanel::RestoreMusic() {
  HideCaptions();
  Root().GetAudioManager()->UnmuteMusic();
  Root().GetAudioManager()->ResumeMusic();
}

void VideoGalleryPanel::HideVideo() {
  View().VideoFrame()->SetActive(false);
  if (display) display->SetEnabled(false);
}

// Captions

void VideoGalleryPanel::UpdateCues() {
  if (!playing || !currentCue) return;
  const float elapsed = Time::Now() - startTime;
  // Both tests can pass in one frame: after a stall, a cue from 2 to 4 seconds seen at 5 is shown,
  // sounds and is hidden at once. The next cue waits for the next frame. Cues never overlap on
  // screen, so one that starts at 3 while another lasts until 4 appears only after 4.
  if (!cueShown && elapsed >= currentCue->startTime) ShowCue();
  if (cueShown && elapsed >= currentCue->endTime) HideCue();
}

void VideoGalleryPanel::ShowCue() {
  cueShown = true;
  if (currentCue->soundId > 0) PlaySound(currentCue->soundId);
  // Each box is switched by its own test, so showing one hides the other; a cue of another type
  // shows neither but still plays its sound.
  View().Dialogue()->SetActive(currentCue->typeCode == kDialogue);
  View().Narration()->SetActive(currentCue->typeCode == kNarration);
  if (currentCue->typeCode == kNarration) {
    UiUtil::SetTextById(View().NarrationLine()->GetText(), currentCue->descTextId);
  } else if (currentCue->typeCode == kDialogue) {
    UiUtil::SetTextById(View().Speaker()->GetText(), currentCue->nameTextId);
    UiUtil::SetTextById(View().DialogueLine()->GetText(), currentCue->descTextId);
  }
}

void VideoGalleryPanel::HideCue() {
  cueShown = false;
  HideCaptions();
  NextCue();
}

// The current cue is no longer in the queue. Once the queue is empty it becomes null, which makes
// `UpdateCues` return early for the rest of the video.
void VideoGalleryPanel::NextCue() {
  currentCue = cues.empty() ? nullptr : cues.front();
  if (currentCue) cues.pop_front();
}

void VideoGalleryPanel::HideCaptions() {
  View().Dialogue()->SetActive(false);
  View().Narration()->SetActive(false);
}

}  // namespace game
