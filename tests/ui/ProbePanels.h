/*
 * Gives the UI tests panels that record what happens to them, and a fixture to drive them. Each
 * hook a ProbePanel receives is written to the Probes of the current world with the panel's letter
 * before it, and may set off an action that a test has stored under that same text. PanelTest
 * starts every test with no panel open; its helpers open panels, wait for the queue and play the
 * mouse, running frames so that the effects are there when they return.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/GameTest.h"
#include "ui/framework/Panel.h"
#include "views/ProbePanelPrefabView.h"

namespace game {

/// What the probes have been through, as "A.OnShowBegin", and what they are to do on the way.
struct Probes {
  std::vector<std::string> hooks;
  std::map<std::string, std::function<void()>> actions;
  std::vector<std::string> preloads;
  std::string backdrop;
};

/// Panel "A". Its subclasses are "B", the resident "R" and the covering "C".
class ProbePanel : public PanelOf<ProbePanelPrefabView> {
 public:
  using WithView::BindClick;

  void Setup(int value) { Note("Setup" + std::to_string(value)); }
  // Records the hook first, then runs the action stored for it, so whatever the action causes is
  // listed after it. The action is taken out of the map before it runs: it happens once, and may
  // store another under the same key.
  void Note(const std::string& hook) {
    Probes& probes = WorldState<Probes>();
    probes.hooks.push_back(Letter() + "." + hook);
    if (const auto action = probes.actions.extract(probes.hooks.back())) action.mapped()();
  }

  virtual std::string Letter() const { return "A"; }
  std::vector<std::string> PreloadAssetPaths() override { return WorldState<Probes>().preloads; }
  std::string BackdropSpriteName() const override { return WorldState<Probes>().backdrop; }

// Runs the base's own hook before noting it, so an action finds the panel with that step already
// done.
#define NOTED(Hook)      \
  void Hook() override { \
    UIPanelBase::Hook(); \
    Note(#Hook);         \
  }
  NOTED(OnInitPanel)
  NOTED(Initialise)
  NOTED(OnAssetsReady)
  NOTED(MarkReady)
  NOTED(OnShowBegin)
  NOTED(OnActivated)
  NOTED(OnShowEnd)
  NOTED(OnCovered)
  NOTED(OnBecameTop)
  NOTED(OnCloseBegin)
  NOTED(OnCloseEnd)
  NOTED(OnDeactivated)
  NOTED(OnClosed)
#undef NOTED
};

class SecondProbePanel : public ProbePanel {
 public:
  std::string Letter() const override { return "B"; }
  int HeaderMode() const override { return 2; }
};

class ResidentProbePanel : public ProbePanel {
 public:
  std::string Letter() const override { return "R"; }
  bool IsResident() const override { return true; }
};

class CoveringProbePanel : public ProbePanel {
 public:
  // The covering is a mark on the type's description, where the other probes differ by an
  // override.
  static void Describe(TypeBuilder<CoveringProbePanel>& type) {
    type.Base<UIPanelBase>().Mark(PanelCoversOthersAttribute());
  }
  std::string Letter() const override { return "C"; }
};

/// Takes its time to come and to go.
class TimedProbePanel : public ProbePanel {
 public:
  std::string Letter() const override { return "T"; }
  float ShowDuration() const override { return 0.5f; }
  float CloseDuration() const override { return 0.25f; }
};

/// A signed-in game with no panel open.
class PanelTest : public SignedInTest {
 protected:
  void SetUp() override {
    SignedInTest::SetUp();
    // Lets whatever the sign-in opens finish first, so that the forced close finds it; the second
    // wait is for the closing itself.
    Settle();
    UIPanelManager::CloseAllPanels(/*force=*/true);
    Settle();
  }

  static Probes& GetProbes() { return WorldState<Probes>(); }
  // Empties the record as it hands it over, so each call gives only the hooks since the last.
  static std::vector<std::string> TakeHooks() { return std::exchange(GetProbes().hooks, {}); }
  static std::vector<std::string> OpenKeys() {
    std::vector<std::string> keys;
    for (const auto& panel : UIPanelManager::GetOpenPanels()) keys.push_back(panel->Name());
    return keys;
  }

  /// Until the queue is empty, and what it has closed is gone.
  void Settle() {
    // Waits for the loads as well as the queue. ASSERT_TRUE needs a function that returns void.
    ASSERT_TRUE(RunUntil(
        [] { return !UIPanelManager::IsProcessing() && GameRoot::Instance().GetLoadsInFlight() == 0; }));
    RunFrames(3);
  }

  template <class Panel>
  Panel& Open() {
    UIPanelManager::Open<Panel>();
    Settle();
    // The panel must still be open once things have settled: one that closes itself on the way
    // can't be opened through this.
    return *UIPanelManager::Find<Panel>();
  }

  // Leaves the button down so that a drag can follow; a Release has to end it.
  void Press(const Ref<GameObject>& object) {
    InputQueue::MoveMouse(RectTransformUtility::ScreenRect(object->GetRectTransform()).Center());
    InputQueue::Press(KeyCode::Mouse0);
    RunFrames(2);
  }
  void Release() {
    InputQueue::Release(KeyCode::Mouse0);
    RunFrames(2);
  }
  void Click(const Ref<GameObject>& object) {
    Press(object);
    Release();
  }
};

}  // namespace game
