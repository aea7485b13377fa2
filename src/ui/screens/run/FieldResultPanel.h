#pragma once

#include "ui/framework/Panel.h"

namespace game {

/// Sums up a finished run and claims its reward, which ends it. It cannot be closed before that.
class FieldResultPanel : public PanelOf<class FieldResultPanelPrefabView> {
 public:
  void OnInitPanel() override { RegisterListeners(); }
  void Initialise() override;
  void OnShowEnd() override;

 private:
  void RegisterListeners();
  void Refresh();
  /// Dawn and the hero in colour for a won watch; dusk, a grey and weary hero and its own heading for a lost
  /// one.
  void ShowOutcome(bool won);
  /// The reveal waits for two steps: the refresh and the show.
  void MarkStepDone();
  Routine RevealRoutine();
  void SendClaim();
  void OnClaimAnswer(const ResponseEnvelope& answer);

  int stepsDone = 0;
};

}  // namespace game
