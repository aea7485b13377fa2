#pragma once

#include "base/OrderedMap.h"
#include "ui/framework/Panel.h"

namespace game {

class LanguageOptionPrefabView;

/// Lists the languages of this build. Confirming another than the present one restarts the game.
class LanguagePanel : public PanelOf<class LanguagePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<LanguagePanel>& type);

  UiLayer Layer() const override { return UiLayer::Popup; }
  void InitPanel() override;

 private:
  void BuildOptions();
  void BindOption(LanguageOptionPrefabView& option, Language language);
  static void UpdateOptionVisual(LanguageOptionPrefabView& option);
  void OnToggleChanged(Language language, bool on);
  void Confirm();

  OrderedMap<Language, Ref<LanguageOptionPrefabView>> options;
  Language selectedLanguage{};
};

}  // namespace game
