#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "ui/screens/results/BattleResultScreen.h"

namespace game {

/// The screen of a won battle. After the intro a chapter's stage shows what the party's weapons have learnt;
/// then come the rewards with the player's experience, and last the banner.
class BattleResultPanel : public WithView<class BattleResultPanelPrefabView, BattleResultScreen> {
 public:
  static void Describe(TypeBuilder<BattleResultPanel>& type);

  /// The experience that the gear's last update has brought, over all the levels that it passed.
  static int GetExperienceGained(const LevelScaledValue& gear);

  std::vector<std::string> PreloadAssetPaths() override;
  void Initialise() override;
  /// This screen always goes back to another.
  void LeaveResult(bool /*reopen*/) override { BattleResultScreen::LeaveResult(true); }

  /// From now on a click anywhere shows the rewards.
  void EnableContinue();
  void ShowRewards();
  /// Pages count from 1. A reward flips over the first time that it is shown.
  void ShowRewardPage(int newPage);
  void PreviousPage();
  void NextPage();

 private:
  std::string IntroPath() const override;
  void OnIntroFinished() override;

  /// One star for each goal of the stage, lit when it has been met.
  void ShowGoals();
  void ShowPartyCards();
  static void FillCard(GameObject& card, const UnitTemplate& unit);

  void ShowPlayerGains();
  /// One pass for each level still to show, and a last one for the present level.
  Routine FillExperienceBar(int levels);
  void OnExperienceBarFilled();
  /// The banner comes with the panel that covers it, so that its buttons are never seen before they answer.
  void ShowBannerUnder(UIPanel& cover);
  void ShowLeagueGains();

  int page = 1;
  int pageCount = 0;
  /// Among all rewards.
  OrderedSet<int> revealedPositions;
};

}  // namespace game
