#pragma once

#include <string>
#include <vector>

#include "ui/framework/Panel.h"

namespace engine {
class Slider;
}

namespace game {

/// The language, the volumes and the frame rate. Each change is stored at once.
class GameSettingsPanel : public PanelOf<class GameSettingsPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<GameSettingsPanel>& type);

  int HeaderMode() const override { return kTitleText; }
  std::string BackdropSpriteName() const override { return "BackdropValley"; }
  std::vector<std::string> PreloadAssetPaths() override { return BuildLanguageOptions(); }
  void Initialise() override;
  void OnAssetsReady() override;
  /// Back to the hub.
  void CloseSelf() override;

  static void OpenLanguagePanel();
  Ref<Slider> MusicSlider() const;
  Ref<Slider> SoundSlider() const;

 private:
  static constexpr int kTitleText = 80250001;

  /// Gives the names of their flags.
  std::vector<std::string> BuildLanguageOptions();
  void FillLanguageDropdown();
  void OnLanguageSelected(int index);
  static void OnMusicVolumeChanged(float volume);
  static void OnSoundVolumeChanged(float volume);
  void ToggleFrameRate();
  void RefreshFrameRateButtons();

  std::vector<Language> languages;
  int currentLanguageIndex = 0;
};

}  // namespace game
