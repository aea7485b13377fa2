/*
 * Shows either of two panels on an overlay that outlives its scene. The public methods pass their
 * panel to `ShowPanel` or `HidePanel`, which switch the overlay's own object along with it, and
 * hiding then raises the closing event. The world state holds the overlay that woke last, and
 * `Awake` destroys the one it replaces.
 */
#include "mobile/views/TwoPanelOverlay.h"

#include "engine/scene/Object.h"
#include "engine/scene/WorldState.h"
#include "mobile/views/ViewSupport.h"

namespace mobile {
namespace {

struct KeptOverlay {
  base::Ref<TwoPanelOverlay> overlay;
};

}  // namespace

void TwoPanelOverlay::Describe(base::TypeBuilder<TwoPanelOverlay>& type) {
  type.Base<engine::Behaviour>()
      .Field("FirstPanel", &TwoPanelOverlay::FirstPanel)
      .Field("SecondPanel", &TwoPanelOverlay::SecondPanel)
      .Method("ShowFirst", &TwoPanelOverlay::ShowFirst)
      .Method("ShowSecond", &TwoPanelOverlay::ShowSecond)
      .Method("HideFirst", &TwoPanelOverlay::HideFirst)
      .Method("HideSecond", &TwoPanelOverlay::HideSecond)
      .Method("RaiseFirstSignal", &TwoPanelOverlay::RaiseFirstSignal)
      .Method("RaiseSecondSignal", &TwoPanelOverlay::RaiseSecondSignal);
}

// A scene loaded again brings its own overlay, which its controls know; the one that an earlier visit kept
// goes, so that they do not pile up.
void TwoPanelOverlay::Awake() {
  base::Ref<TwoPanelOverlay>& kept = engine::WorldState<KeptOverlay>().overlay;
  // The comparison with `this` keeps an overlay that already holds the slot from destroying
  // itself.
  if (kept && kept.Get() != this) engine::Destroy(kept->GetGameObject());
  kept = *this;
  ViewSupport::KeepAcrossScenes(*this, kSortingOrder);
}

void TwoPanelOverlay::ShowFirst() { ShowPanel(FirstPanel); }

void TwoPanelOverlay::ShowSecond() { ShowPanel(SecondPanel); }

void TwoPanelOverlay::HideFirst() {
  HidePanel(FirstPanel);
  // Raised after the hiding, so listeners find the overlay already inactive and may show a panel
  // again from the handler.
  FirstClosed(true);
}

void TwoPanelOverlay::HideSecond() {
  HidePanel(SecondPanel);
  SecondClosed(true);
}

void TwoPanelOverlay::ShowPanel(const base::Ref<engine::GameObject>& panel) {
  // A panel under an inactive overlay would stay invisible, so the overlay is switched on as well.
  GetGameObject().SetActive(true);
  if (panel) panel->SetActive(true);
}

void TwoPanelOverlay::HidePanel(const base::Ref<engine::GameObject>& panel) {
  // The other panel's own flag is left alone: if it was on, it comes back with the overlay at the
  // next show.
  GetGameObject().SetActive(false);
  if (panel) panel->SetActive(false);
}

}  // namespace mobile
