#pragma once

#include "ui/screens/results/BattleResultScreen.h"

namespace game {

/// The screen of a lost battle: an intro, a word of advice, and the banner.
class BattleEndPanel : public WithView<class BattleEndPanelPrefabView, BattleResultScreen> {
 public:
  static void Describe(TypeBuilder<BattleEndPanel>& type);

  void Initialise() override;
  void OnShowBegin() override;
  void Leave() { LeaveResult(true); }

 private:
  std::string IntroPath() const override;
  void OnIntroFinished() override;
};

}  // namespace game
