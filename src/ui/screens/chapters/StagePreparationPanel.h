#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/framework/Panel.h"

namespace game {

class StageScenePrefabView;

/// How many players have cleared a stage, as a web answer tells it.
struct ClearRateInfo {
  std::string first;   ///< Those who won.
  std::string second;  ///< Those who tried.
  std::string rate;    ///< In percent.
};
void Describe(TypeBuilder<ClearRateInfo>& type);

/// The screen between choosing a stage, `UiState::selectedEntryId`, and fighting it: its goals, rewards and
/// price, over a small scene in which the party faces the enemies.
///
/// All that concerns that scene is in StagePreparationParty.cpp.
class StagePreparationPanel : public PanelOf<class StagePreparationPanelPrefabView> {
 public:
  /// The name of the web answer that carries a `ClearRateInfo`.
  static constexpr char kClearRateCallbackKey[] = "ClearRate";
  /// As a stage's `kindList`: no weapon kind is asked for, whatever its enemies are.
  static constexpr char kNoRequirementText[] = "0";

  int HeaderMode() const override;
  std::string BackdropSpriteName() const override { return UIPanelManager::kNoBackdropSprite; }
  std::vector<std::string> PreloadAssetPaths() override;

  void Initialise() override;
  void OnShowBegin() override;
  void OnCloseClicked(Ref<GameObject> button = {}) override;
  void OnClosed() override;

  static Shared<StageConfigRow> CurrentStage();
  bool AllConditionsMet() const { return allConditionsMet; }
  /// An empty or malformed body hides the badge.
  void ShowClearRate(std::string_view body);

 private:
  static constexpr int kSlotCount = 4;
  static constexpr int kKindCount = 5;

  /// Of a weapon kind. It only ever rises.
  enum class KindState { NotRequired, Missing, Covered };

  /// The party's half of the scene, or the enemies'.
  struct Side {
    std::string_view anchorPattern;
    std::string_view floorPattern;
    std::string_view templateName;
    std::array<Ref<GameObject>, kSlotCount> models{};
    std::array<Ref<GameObject>, kSlotCount> slotViews{};
  };

  static Shared<StageGroupRow> CurrentChapter();

  void BuildScene();
  void ShowTitle();
  Routine FitTitleBackground();
  void BindButtons();
  void RefreshConditions();
  void RefreshExtraButton();
  void RefreshRewards();
  void RefreshRequirementText();
  /// Makes the stage's party of the first heroes if there is none yet.
  void LoadFormation();
  void OnFormationSaved();
  void OnClearRateAnswer(HttpRequest& request);

  void OnStartClicked();
  void OnPartyEditClicked();
  void OnConditionsClicked();
  void OnExtraClicked();

  void RefreshEnemies();
  /// Each once, in the order of the waves. A boss is kept a secret, as `kHiddenEnemy`.
  static std::vector<int> CollectEnemies();
  void MarkKindsRequired(const std::vector<int>& enemyIds);
  void MarkKindRequired(int kind);
  void SetEnemySlot(int slot, int characterId);

  void RefreshFormation();
  void SetPartySlot(int slot, int characterId);
  /// The kind of the hero's weapon, which now counts as covered.
  int ResolveUnitKind(int characterId);
  void RefreshKindWarning();

  /// Made on first use; it follows its anchor.
  GameObject& GetSlotView(Side& side, int slot);
  /// An id that is no character's empties the slot.
  void ShowModel(Side& side, int slot, int characterId);
  void OnModelLoaded(Side& side, int slot, int characterId, GameObject& model);

  /// It stands in the world, and may go with its scene before the panel does.
  Ref<StageScenePrefabView> scene;
  Side party{"PartyAnchor{0}", "PartyFloor{0}", "PartySlotTemplate"};
  Side enemies{"EnemyAnchor{0}", "EnemyFloor{0}", "EnemySlotTemplate"};
  /// By kind, from 1.
  std::array<KindState, kKindCount + 1> kindStates{};
  int formationKey = 0;
  bool allConditionsMet = true;
};

}  // namespace game
