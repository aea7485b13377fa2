/*
 * Runs the settings screen for language, music and sound volume, and frame rate. PreloadAssetPaths
 * builds the language list and returns the flags to load, and OnAssetsReady turns that same list
 * into dropdown options, so the list has to be built first. Slider moves go straight to the audio
 * manager and the frame rate to the local settings, while a new language is switched only through
 * a message box.
 */
#include "ui/screens/hub/GameSettingsPanel.h"

#include <algorithm>

#include "base/Collections.h"
#include "content/ContentTask.h"
#include "core/assets/AssetLoader.h"
#include "core/settings/LocalSettingsStore.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "services/AudioManager.h"
#include "ui/screens/hub/OfferedLanguages.h"
#include "views/GameSettingsPanelPrefabView.h"

namespace game {
namespace {

constexpr int kRestartQuestionText = 80250040;
constexpr float kOptionHeight = 58;
/// All that the sound slider drives.
constexpr int kSoundChannels[] = {AudioChannel::Effects, 2, 4};

AudioManager& Audio() { return *GameRoot::Instance().GetAudioManager(); }

// A muted channel shows as 0 whatever volume it still holds, which matches the slider handlers:
// they mute at 0.
float SliderValueOf(int channel) {
  return Audio().IsChannelMuted(channel) ? 0 : Audio().GetChannelVolume(channel);
}

Dropdown::OptionData OptionFor(Language language) {
  const Shared<ContentTask> flag = GameRoot::Instance().GetAssetLoader()->TryGetEntry(FlagSpriteOf(language));
  // Without a flag entry the language is still offered, by name only.
  return {OwnNameOf(language), flag ? flag->Asset().As<Sprite>() : nullptr};
}

}  // namespace

void GameSettingsPanel::Describe(TypeBuilder<GameSettingsPanel>& type) { type.Base<UIPanelBase>(); }

Ref<Slider> GameSettingsPanel::MusicSlider() const { return View().MusicSlider()->GetComponent<Slider>(); }

Ref<Slider> GameSettingsPanel::SoundSlider() const { return View().SoundSlider()->GetComponent<Slider>(); }

void GameSettingsPanel::Initialise() {
  // The values are set before the handlers are added, so filling in the sliders does not write the
  // volumes back.
  MusicSlider()->SetValue(SliderValueOf(AudioChannel::Music));
  // Effects stands for all the sound channels, since the handler gives them one common volume.
  SoundSlider()->SetValue(SliderValueOf(AudioChannel::Effects));
  MusicSlider()->onValueChanged += &GameSettingsPanel::OnMusicVolumeChanged;
  SoundSlider()->onValueChanged += &GameSettingsPanel::OnSoundVolumeChanged;
  // Both buttons toggle, since only the one for the current rate is visible.
  BindClick(View().HighFrameRateButton(), &GameSettingsPanel::ToggleFrameRate);
  BindClick(View().LowFrameRateButton(), &GameSettingsPanel::ToggleFrameRate);
}

void GameSettingsPanel::OnAssetsReady() {
  FillLanguageDropdown();
  RefreshFrameRateButtons();
}

void GameSettingsPanel::CloseSelf() { ReturnToHub(); }

// The language

std::vector<std::string> GameSettingsPanel::BuildLanguageOptions() {
  languages = ListOfferedLanguages();
  // A language that is not in the list gives a negative index, which becomes 0, the first option.
  currentLanguageIndex = std::max(IndexOf(languages, Root().GetLanguage()), 0);
  return Select(languages, FlagSpriteOf);
}

void GameSettingsPanel::FillLanguageDropdown() {
  Dropdown& dropdown = *View().LanguageDropdown()->GetComponent<Dropdown>();
  dropdown.ClearOptions();
  dropdown.AddOptions(Select(languages, OptionFor));
  // Set before the listener is added below, so showing the current language raises no restart
  // question.
  dropdown.SetValue(currentLanguageIndex);
  const Ref<RectTransform> list = dropdown.Template();
  // Makes the list tall enough for one option per language: three languages give 58 * 3 = 174.
  list->SetSizeDelta({list->SizeDelta().x, kOptionHeight * static_cast<float>(Count(languages))});
  dropdown.onValueChanged.Add({this, &GameSettingsPanel::OnLanguageSelected});
}

void GameSettingsPanel::OnLanguageSelected(int index) {
  // Picking the current language again changes nothing, so no question is asked.
  if (index == currentLanguageIndex) return;
  ShowMessage(kRestartQuestionText, kDefaultLabel,
              ValuesOnly([language = At(languages, index)] { SwitchLanguage(language); }));
}

void GameSettingsPanel::OpenLanguagePanel() { UIPanelManager::OpenPanel(PanelKey::Language); }

// Sound and picture

void GameSettingsPanel::OnMusicVolumeChanged(float volume) {
  Audio().SetChannelMute(AudioChannel::Music, volume == 0);
  Audio().SetChannelVolume(AudioChannel::Music, volume);
}

void GameSettingsPanel::OnSoundVolumeChanged(float volume) {
  for (const int channel : kSoundChannels) Audio().SetChannelMute(channel, volume == 0);
  for (const int channel : kSoundChannels) Audio().SetChannelVolume(channel, volume);
}

void GameSettingsPanel::ToggleFrameRate() {
  LocalSettingsStore::SetHighFrameRate(!LocalSettingsStore::GetHighFrameRate());
  GameRoot::ApplyFrameRate();
  RefreshFrameRateButtons();
}

void GameSettingsPanel::RefreshFrameRateButtons() {
  const bool high = LocalSettingsStore::GetHighFrameRate();
  View().HighFrameRateButton()->SetActive(high);
  View().LowFrameRateButton()->SetActive(!high);
}

}  // namespace game
