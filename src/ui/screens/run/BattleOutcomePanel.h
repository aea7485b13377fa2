#pragma once

#include <string>

#include "ui/framework/Panel.h"

namespace engine {
class TrackEntry;
}

namespace game {

/// Ends a battle of a run: shows who won, asks how the run stands, and leads on to the field or to the hub. A
/// run that this battle ended is summed up when the player leaves the outcome, and then the hub follows.
class BattleOutcomePanel : public PanelOf<class BattleOutcomePanelPrefabView> {
 public:
  void Initialise() override { Begin(); }

  static bool IsWin();
  static std::string WinIntroPath();
  static std::string EndIntroPath();

  bool isLeaving = false;
  bool canLeave = false;

 protected:
  void Update() override;

 private:
  void Begin();
  void OnIntroLoaded(GameObject& intro);
  void OnIntroFinished(TrackEntry& track);
  AnimationState& IntroState() const;
  void OnOutcomeAnswer();
  void OnRequestFailed(const EventArgs& args);
  /// To the field while the run goes on, else to the hub.
  void Leave();
  void LeaveToHub();
  void LeaveTo(std::string panelKey);
  Routine LeaveRoutine(std::string panelKey);
  /// The summary of the run, once, before the hub.
  void ShowRunResult();

  Ref<GameObject> introObject;
  bool runFinished = false;
  /// The summary of the run has been asked for, and has been seen open.
  bool resultAsked = false;
  bool resultShown = false;
};

}  // namespace game
