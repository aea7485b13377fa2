#pragma once

#include <string>
#include <vector>

#include "ui/framework/Panel.h"

namespace game {

/// The face-off before a stronghold battle: both teams as rows of cards, a unit of each side drawn to stand
/// for it (its model, or its outfit's picture where the outfit has no model), and both players' names
/// slamming in. After the hold it opens the battle screen, whose showing loads the battle.
class StrongholdBattleIntroPanel : public PanelOf<class StrongholdBattleIntroPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<StrongholdBattleIntroPanel>& type);

  static constexpr float HoldTime = 3.0f;
  /// A later member of a team takes the place of the drawn one with this chance.
  static constexpr float kReplaceChance = 0.25f;
  static constexpr char kIntroEffect[] = "StrongholdVersus";
  static constexpr char kUnitCard[] = "IntroUnitCard";

  std::vector<std::string> PreloadAssetPaths() override;
  void OnInitPanel() override;
  void OnAssetsReady() override;
  void OnShowEnd() override;

  /// The units drawn to stand for the two sides; null for a side without any.
  const Shared<UnitTemplate>& FeaturedAttacker() const { return featuredAttacker; }
  const Shared<UnitTemplate>& FeaturedDefender() const { return featuredDefender; }
  /// How often the battle screen was opened, and how often the battle was loaded: at most once.
  int TransitionsOpened() const { return transitionsOpened; }
  int BattleLoads() const { return battleLoads; }
  /// Runs as the battle screen shows: loads the battle, the first time only.
  void OnTransitionOpened();

 private:
  void Prepare();
  void FillTeam(Transform& row, const std::array<Shared<UnitTemplate>, 4>& team,
                Shared<UnitTemplate>& featured);
  void FillUnitCard(GameObject& card, const UnitTemplate& unit);
  void LoadUnitModel(Ref<Transform> parent, const Shared<UnitTemplate>& unit, int orderOffset);
  /// A unit whose outfit has no model stands as the outfit's full picture, as the other screens draw it.
  void ShowUnitPicture(const Ref<ViewNode>& picture, const Shared<UnitTemplate>& unit);
  void Play();
  void GoToBattle();

  Ref<GameObject> effect;
  Shared<UnitTemplate> featuredAttacker;
  Shared<UnitTemplate> featuredDefender;
  int transitionsOpened = 0;
  int battleLoads = 0;
};

}  // namespace game
