#pragma once

#include "ui/framework/Panel.h"

namespace game {

class BattleAnnouncer;
class BattleHud;
class SkillBannerFeed;

/// The battle screen. It opens before the battle scene loads, and stays until a result takes its place.
class BattleTransitionPanel : public PanelOf<class BattleTransitionPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<BattleTransitionPanel>& type);

  std::vector<std::string> PreloadAssetPaths() override;
  void OnInitPanel() override;

  Ref<BattleHud> hud;
  Ref<BattleAnnouncer> announcer;
  Ref<SkillBannerFeed> skillFeed;
  /// An announcement that slides in.
  Ref<GameObject> strip;
  Ref<TextLabel> stripText;

 protected:
  void Awake() override;

 private:
  void OnBannerEvent(const EventArgs& args);
  void OnUiToggle(const EventArgs& args);
  void OnExtraToggle(const EventArgs& args);
};

}  // namespace game
