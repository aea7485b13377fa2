/*
 * Builds one toggle per offered language and remembers the one switched on. InitPanel sets
 * selectedLanguage to the present language before BuildOptions, because BindOption compares with
 * it to switch on the matching toggle. The choice takes effect in Confirm alone; until then
 * toggling changes only the visuals and selectedLanguage.
 */
#include "ui/screens/hub/LanguagePanel.h"

#include "base/Collections.h"
#include "core/ui/UiUtil.h"
#include "engine/ui/Toggle.h"
#include "ui/screens/hub/OfferedLanguages.h"
#include "util/pools/PooledSpawner.h"
#include "views/LanguageOptionPrefabView.h"
#include "views/LanguagePanelPrefabView.h"

namespace game {

void LanguagePanel::Describe(TypeBuilder<LanguagePanel>& type) { type.Base<UIPanelBase>(); }

void LanguagePanel::InitPanel() {
  UIPanelBase::InitPanel();
  BindClick(View().ConfirmButton(), &LanguagePanel::Confirm);
  BindClick(View().CancelButton(), &LanguagePanel::OnCloseClicked);
  selectedLanguage = Root().GetLanguage();
  BuildOptions();
}

void LanguagePanel::BuildOptions() {
  const std::vector<Language> languages = ListOfferedLanguages();
  PooledSpawner& spawner = *View().Options()->GetComponent<PooledSpawner>();
  spawner.SetCount(Count(languages));
  options.Clear();
  for (int i = 0; i < Count(languages); ++i)
    BindOption(spawner.GetComponentAt<LanguageOptionPrefabView>(i), At(languages, i));
}

void LanguagePanel::BindOption(LanguageOptionPrefabView& option, Language language) {
  UiUtil::LoadSpriteInto(option.OffFlag()->GetImage(), FlagSpriteOf(language));
  UiUtil::LoadSpriteInto(option.OnFlag()->GetImage(), FlagSpriteOf(language));
  UiUtil::SetText(option.OwnName()->GetText(), OwnNameOf(language));
  // OnToggleChanged looks the option up here, so it must be stored before the toggle can fire.
  options.Set(language, option);

  Toggle& toggle = *option.GetComponent<Toggle>();
  toggle.SetGroup(View().Options()->GetComponent<ToggleGroup>());
  UpdateOptionVisual(option);
  // Spawned options may be reused, so listeners of an earlier language are dropped first.
  toggle.onValueChanged.Clear();
  toggle.onValueChanged.Add({this, [this, language](bool on) { OnToggleChanged(language, on); }});
  // Only for the sound of the click.
  BindClick(option.GetGameObject(), [] {});
  // Comes after the listener is added, so that the change also updates the visuals.
  if (language == selectedLanguage) toggle.SetIsOn(true);
}

void LanguagePanel::UpdateOptionVisual(LanguageOptionPrefabView& option) {
  const bool on = option.GetComponent<Toggle>()->IsOn();
  option.Off()->SetActive(!on);
  option.On()->SetActive(on);
}

void LanguagePanel::OnToggleChanged(Language language, bool on) {
  UpdateOptionVisual(*options.Get(language));
  // The option being switched off reports too; ignoring it keeps the new choice, whichever report
  // comes first.
  if (on) selectedLanguage = language;
}

void LanguagePanel::Confirm() {
  if (selectedLanguage == Root().GetLanguage()) {
    CloseSelf();
  } else {
    SwitchLanguage(selectedLanguage);
  }
}

}  // namespace game
