#pragma once

#include <optional>

#include "data/rows/RowsForward.h"
#include "protocol/GameMessage.h"
#include "ui/framework/Panel.h"

namespace game {

/// Unveils the first reward of an answer in stages: the closed light, a seal of its own for some keepsakes,
/// an extra flourish, the grade, and then its name. A click after that hands every reward of the answer to
/// the popup queue.
class RewardRevealPanel : public PanelOf<class RewardRevealPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<RewardRevealPanel>& type);

  /// The row kind that opens with the seal, when its variant flag is set.
  static constexpr int kSealedKind = 46;
  static constexpr float kSealSeconds = 6.5f;
  static constexpr float kExtraSeconds = 0.3f;
  static constexpr float kGradeSeconds = 0.8f;
  static constexpr float kNameFadeSeconds = 0.5f;

  /// The sound that marks a row's rarity; none for a row with a variant.
  static std::optional<int> RaritySoundOf(const ConfigRow& row);

  UiLayer Layer() const override { return UiLayer::Popup; }
  /// Starts over when a reveal is under way. Throws `NullError` for an answer without rewards, or whose first
  /// reward has no row.
  virtual void Setup(GameMessage newAnswer);
  void OnShowEnd() override;

  void Reset();
  void PlayRaritySound(const ConfigRow& row);
  void OnClicked();
  /// Whether the name has come and a click goes on.
  bool IsRevealed() const { return revealed; }

 private:
  void StartReveal();
  Routine RevealSequence();

  Shared<ConfigRow> revealRow;
  Coroutine revealRoutine;
  std::optional<GameMessage> answer;
  bool revealed = false;
};

}  // namespace game
