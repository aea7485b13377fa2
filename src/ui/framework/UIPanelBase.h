#pragma once

#include <string>
#include <vector>

#include "ui/framework/UIPanel.h"

namespace game {

class AssetPreloadBatch;
class MainPanel;
class ViewRegistry;

/// What nearly all screens share: preloads, a backdrop, the top bar, the way back and the guide. Derive from
/// it through `PanelOf` (Panel.h), which adds the typed view. docs/screens.md has the hooks in their order.
class UIPanelBase : public UIPanel {
 public:
  static void Describe(TypeBuilder<UIPanelBase>& type);

  // Settings

  /// Above 0, the top bar shows its back button for this screen. It is the text id of the title.
  virtual int HeaderMode() const { return 0; }
  /// Whether the top bar also shows its home button.
  virtual bool HeaderFlag() const { return true; }
  /// Whether the screen's help pages open by themselves, until the player has seen them.
  virtual bool AutoOpenHelp() const { return false; }
  /// With both names empty the backdrop stays as it is. See also `UIPanelManager::kNoBackdropSprite`.
  virtual std::string BackdropSpriteName() const { return {}; }
  /// A prefab that stands in the world, behind the canvas.
  virtual std::string BackdropObjectName() const { return {}; }
  virtual Color BackdropTint() const { return Color::Clear(); }
  /// A constant that names a sound; 0 for none.
  virtual int OpenSoundRowId() const { return 0; }
  /// What must be cached before `Initialise`, and stays so while the panel lives. Asked once, after the
  /// opener's callback.
  virtual std::vector<std::string> PreloadAssetPaths() { return {}; }

  // Opening

  /// Runs as the component wakes: before the opener's values, the preloads, the name and the layer.
  virtual void InitPanel();
  /// Inside `InitPanel`. Listeners for events and answers go here.
  virtual void OnInitPanel() {}
  void OnLayerAssigned(UiLayer layer) override;
  void BeginOpen() override;
  /// Once, when the preloads are in: binds the buttons and sets the first state.
  virtual void Initialise() {}
  /// Straight after `Initialise`: builds lists and models.
  virtual void OnAssetsReady() {}
  void MarkReady() override;
  void OnShowBegin() override;
  void OnActivated() override;
  void OnBecameTop() override;

  // Leaving. Each default calls the next; a close through the manager calls none of them.

  /// The back action: the top bar's button and Escape.
  virtual void OnHeaderAction();
  /// For close buttons.
  virtual void OnCloseClicked(Ref<GameObject> button = {});
  virtual void CloseSelf();
  void Close() override;

  /// What the framework calls to reach `Initialise` and `CloseSelf`.
  virtual void PanelHookA() { Initialise(); }
  virtual void PanelHookB() { CloseSelf(); }

  /// Closes it even if it is resident.
  static void ClosePanelForced(Ref<UIPanel> panel);

  // The way back. It is kept in the `UiState`, and so outlasts the panel.

  /// The panel `targetKey` will go back to this one. With `rememberPage`, this one's next instance finds
  /// `panelIntArgument` again.
  void SetPanelArgument(std::string_view targetKey, bool rememberPage = false);
  /// The key of the panel that this one goes back to; the hub's unless one was set.
  std::string GetPanelArgument() const;
  /// Whether a panel registered itself as the one this goes back to (a quest's Go does).
  bool HasPanelArgument() const;
  void ClearPanelArgument();
  /// The remembered page, or 0.
  int GetPanelIntArgument() const;
  void ClearPanelIntArgument();
  /// Opens the panel that this one goes back to, in its place.
  void ReturnToArgumentPanel();
  /// Opens the hub in its place, whatever the way back was, and forgets that way.
  void ReturnToHub();

  // The guide

  /// The object that a guide step points at, where the screen must work it out; else null.
  virtual Ref<GameObject> TryGetPanelData(const GuideRow& /*step*/) { return nullptr; }

  /// Starts the step that is due on this screen, if there is one.
  void TryOpenPendingNotice();

  // Helpers

  /// The top bar; null while it is not open.
  static Ref<MainPanel> GetMainPanel();
  /// A screen starts with the default counters in the top bar.
  void RefreshMainPanelForLayerOne();
  /// The panel's key.
  const std::string& PanelName() const { return panelName; }
  void SetPanelName(std::string name) { panelName = std::move(name); }
  /// Its `PanelHelpRow`: 0 until the top bar was first asked for, and -1 when there is none.
  int HelpRowId() const { return helpRowId; }

  /// Null when a view of another class was asked for first.
  template <class View>
  Ref<View> GetView() {
    if (!cachedView) cachedView = GetGameObject().GetOrAddComponent<View>();
    return cachedView.As<View>();
  }

  /// Loads the backdrop that the screen names, and shows it all at once when it is there.
  void ApplyBackdrop();
  /// Hides the container's children, and lets them appear one after another, twenty a second.
  void RevealChildrenStaggered(GameObject& container);
  /// Lifts the panel's `SortingOffsetGroup`s to its layer.
  void ApplyRendererSortingOffsets();
  void MoveOnScreen();
  void MoveOffScreen();
  /// Both last as long as a `WaitNextFrame`, also while the panel is inactive.
  static Routine WaitOneFrame();
  static void RunNextFrame(Callback<> callback);
  static bool IsQuitting();

  /// The page or tab that `SetPanelArgument` can remember.
  int panelIntArgument = 0;

 protected:
  void Awake() override { InitPanel(); }

 private:
  void Build();
  Routine BecomeReady();
  void ApplyBackdropDeferred();
  void AnnounceToTopBar();
  void OnPanelClosed();
  Routine RevealChild(Ref<GameObject> child, float delay);
  void StopRevealRoutines();
  void ReleaseContentTasks();

  std::string panelName;
  int helpRowId = 0;
  bool built = false;
  Ref<Behaviour> cachedView;
  Shared<AssetPreloadBatch> preloads;
  std::vector<Coroutine> trackedRevealRoutines;
};

}  // namespace game
