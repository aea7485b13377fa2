#pragma once

#include "ui/framework/Panel.h"

namespace game {

/// Quits the game, or leads the player through the procedure that gives the account up: an offer, a notice
/// to acknowledge on some platforms, a phrase to type, and the outcome once the rules have answered.
class QuitPanel : public PanelOf<class QuitPanelPrefabView> {
 public:
  static void Describe(TypeBuilder<QuitPanel>& type);

  /// The platforms that show the notice page before the phrase.
  static constexpr int kNoticePlatformA = 1001;
  static constexpr int kNoticePlatformB = 7;

  UiLayer Layer() const override { return UiLayer::Popup; }
  void OnInitPanel() override;
  void Initialise() override;

  /// The page shown, 1 to 4.
  int Mode() const { return mode; }
  bool Ticked() const { return ticked; }

  void Refresh();
  void OnNext();
  void OnNoticeConfirmed();
  void OnToggleCheck();
  void OnSubmitPhrase();
  void OnCancel() { CloseSelf(); }
  void OnUnsupportedButton();

 private:
  void OnRequest139Answer(const ResponseEnvelope& answer);
  Routine RelayoutRoutine();

  int mode = 1;
  bool ticked = false;
};

}  // namespace game
