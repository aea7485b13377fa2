#pragma once

#include <string>

#include "ui/framework/Panel.h"

namespace engine {
class TrackEntry;
}

namespace game {

/// Ends a battle of a run: shows who won, asks how the run stands, and leads on to the field or to the hub. A
/// run that is over is summed up first.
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

  Ref<GameObject> introObject;
};

}  // namespace game
