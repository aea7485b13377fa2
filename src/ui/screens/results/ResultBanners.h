#pragma once

#include "ui/framework/Panel.h"

// The buttons that end a result screen. A banner is a child of that screen's object, and wakes when it is
// shown.
namespace game {

/// After a chapter's stage: to the hub, back to the chapter, once more, or on to the next stage.
class StandardResultBanner : public WidgetOf<class StandardBannerPrefabView> {
 public:
  void Back();
  void BackToHub();
  void GoNext();
  void Retry();

 protected:
  void Awake() override;

 private:
  bool CanRetry();
  bool IsNextStage(const StageConfigRow& candidate) const;
  void StartStage(int stageId);

  Shared<StageConfigRow> playedStage;
  /// Null when none follows, or it is not open.
  Shared<StageConfigRow> nextStage;
};

/// After a battle of any other mode: two buttons, which depend on the `ResultMode`.
class SpecialResultBanner : public WidgetOf<class SpecialBannerPrefabView> {
 public:
  void BackToHub();
  void BackToField();
  void CloseSelf();
  void ChallengeAgain();
  /// Leaves for the player's own stronghold, once that is fetched.
  void RequestSelection();

 protected:
  void Awake() override;

 private:
  struct Choice {
    void (SpecialResultBanner::*action)();
    int textId;
  };

  void Offer(Choice first, Choice second);
  void OnSelectionAnswer(const ResponseEnvelope& answer);
};

}  // namespace game
