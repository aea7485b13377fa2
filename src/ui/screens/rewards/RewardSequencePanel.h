#pragma once

#include <string>
#include <vector>

#include "data/rows/RowsForward.h"
#include "protocol/Records.h"
#include "ui/framework/Panel.h"

namespace game {

class LevelledItemReveal;
class RewardRevealCard;

/// The ceremony of opened boxes: a card turns, and the rewards are revealed one by one. At its end they go to
/// the popup queue, and `RewardSequenceFinishedEvent` tells the opener.
class RewardSequencePanel : public PanelOf<class RewardSequencePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<RewardSequencePanel>& type);

  /// An answer without rewards ends the ceremony at once.
  void Setup(const ResponseEnvelope& answer);

  UiLayer Layer() const override { return UiLayer::Popup; }
  std::vector<std::string> PreloadAssetPaths() override;
  void Initialise() override;
  void OnShowBegin() override;

  // A prefab may call these three by name.
  void EndSequence();
  void ShowNextOnCard();
  void ShowNextOnLevelledReveal();

  /// Only notable rewards are revealed from now on.
  bool skipMode = false;

 private:
  void CreateWidgets();
  Ref<ViewNode> Card(int index);
  /// -1 hides them all.
  void ShowOnlyCard(int index);
  void StartSequence();
  Routine MakeWaitRoutine(float seconds);
  /// Moves `nextIndex` on to the next reward to reveal. Null when there is none.
  Shared<ConfigRow> FindNext();
  void RevealNext();
  void OnSkipClicked();
  void OnRevealFinished();
  void Finish();

  std::vector<NoticeRecord> rewards;
  Ref<RewardRevealCard> revealCard;
  Ref<LevelledItemReveal> levelledReveal;
  int cardIndex = 0;
  int nextIndex = 0;
};

}  // namespace game
