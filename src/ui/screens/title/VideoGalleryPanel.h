#pragma once

#include <deque>

#include "ui/framework/Panel.h"

namespace engine {
class VideoPlayer;
}

namespace game {

/// Plays a `VideoRow` over the whole screen, with its captions. Ask for it with `UiState::OpenVideoGallery`,
/// whose callback runs once, however the video ends. The panel then stays open but shows nothing, until the
/// next close-all.
class VideoGalleryPanel : public PanelOf<class VideoGalleryPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<VideoGalleryPanel>& type);

  UiLayer Layer() const override { return UiLayer::Overlay; }
  bool WaitsForData() const override { return true; }
  void OnInitPanel() override { BindSkipButton(); }
  void Initialise() override;
  void OnCloseBegin() override;

  /// Starts a video, in place of the one that plays.
  void Refresh(int videoId);
  void StopPlayback();

 protected:
  void Update() override;

 private:
  void BindSkipButton();
  void OnSkipClicked();
  void SetUpPlayer();
  void RegisterPlayerEvents();
  void ApplyRowSettings();
  void RestoreMusic();
  void HideVideo();

  void LoadClip();
  void OnClipLoaded(const AssetRequest& request);
  void OnPrepared();
  void OnStarted();
  void OnPlaybackEnded() { StopPlayback(); }
  void OnPlayerError() { StopPlayback(); }

  void UpdateCues();
  void ShowCue();
  void HideCue();
  void NextCue();
  void HideCaptions();

  Ref<VideoPlayer> player;
  /// Shows the player's texture; enabled only while a video runs.
  Ref<Behaviour> display;
  Shared<VideoRow> row;
  /// Rises with every start and stop, so that a clip which comes too late can be told.
  int playbackSerial = 0;
  bool playing = false;
  float startTime = 0;

  Shared<VideoCueRow> currentCue;  ///< Shown or waited for.
  std::deque<Shared<VideoCueRow>> cues;
  bool cueShown = false;
};

}  // namespace game
