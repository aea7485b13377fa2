#pragma once

#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "ui/framework/Panel.h"

namespace game {

/// The tutorial. For each `GuideRow` of a chain a companion says a line and points at one thing to do: a
/// control of another panel, or cells of the battlefield. `GameRoot::OpenNotice` starts a chain, and the
/// current step is kept in the `UiState`. The panel stays open between chains, showing nothing.
class GuidePanel : public PanelOf<class GuidePanelPrefabView> {
 public:
  static void Describe(TypeBuilder<GuidePanel>& type);

  /// In a step's target: the panel's `TryGetPanelData` finds the control.
  static constexpr char kResolverMarker[] = "?";

  /// Null when there is none.
  static Shared<GuideRow> GetCurrentStep();

  UiLayer Layer() const override { return UiLayer::Guide; }
  /// Only while it shows a step, so that Escape and the next guide mean the screen beneath it.
  bool IsVisible() const override { return isVisible && stepShown; }
  std::vector<std::string> PreloadAssetPaths() override;
  void OnInitPanel() override { AddListeners(); }
  void OnAssetsReady() override { CreateCharacter(); }
  void OnShowBegin() override;
  void OnActivated() override;

  void EndGuide();

 private:
  /// What a scroll view allowed before a step locked it.
  struct SavedScrolling {
    Ref<ScrollRect> view;
    bool horizontal;
    bool vertical;
  };

  // The chain of steps
  void AddListeners();
  void OnGuideStart(const EventArgs& args);
  void OnPointerDone(const EventArgs& args);
  void OnPointerLost(const EventArgs& args);
  void OnWaitSignal(const EventArgs& args);
  /// Without `force`, a step that waits for a signal goes on waiting.
  void ShowStep(bool force);
  Routine ShowRoutine(Shared<GuideRow> step);
  void Reset();

  // Steps on a control
  void ShowControlStep(const Shared<GuideRow>& step);
  Routine HighlightRoutine(Shared<GuideRow> step);
  Ref<GameObject> AskPanelForTarget(const GuideRow& step) const;
  void Highlight(const Shared<GuideRow>& step, GameObject& target);
  void CutHole(const GuideRow& step, GameObject& target);
  Routine WaitTargetActiveRoutine(Shared<GuideRow> step, Ref<GameObject> target);
  void LockScrolling();
  void RestoreScrolling();

  // Steps on the battlefield
  void ShowBattleStep(const Shared<GuideRow>& step);
  void ShowTap(Vector3 cell);
  void ShowDrag(Vector3 from, Vector3 to);
  Routine AnimateDrag(Vector3 from, Vector3 to);
  void StopGesture();

  // The companion
  void CreateCharacter();
  void PlayIdleAnimation();
  void ShowDialogue(const GuideRow& step);
  void PlaceDialogueFreely(Vector3 position);
  void PlaceDialogueAtAnchor(int anchor);

  bool stepShown = false;
  Ref<GameObject> character;
  Tween textTween;
  Tween continueTween;
  /// The panel that holds the step's control.
  Ref<GameObject> targetRoot;
  /// The same while its control is being looked for.
  Ref<GameObject> highlightedRoot;
  Coroutine highlightRoutine;
  Coroutine dragRoutine;
  std::vector<SavedScrolling> savedScrolling;
};

}  // namespace game
