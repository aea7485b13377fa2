/*
 * Sets the sorting order once, when the component starts; after a change of the fields or new
 * child renderers, Apply must be called again.
 */
#include "ui/framework/parts/RenderOrderKeeper.h"

#include "base/Describe.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace game {

void RenderOrderKeeper::Describe(TypeBuilder<RenderOrderKeeper>& type) {
  type.Base<Behaviour>()
      .Field("sortingOrder", &RenderOrderKeeper::sortingOrder)
      .Field("useCanvas", &RenderOrderKeeper::useCanvas);
}

void RenderOrderKeeper::Apply() {
  if (useCanvas) {
    Canvas& canvas = GetGameObject().GetOrAddComponent<Canvas>();
    // Without the override, a nested canvas takes its order from its parent.
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(sortingOrder);
  } else {
    for (const auto& renderer : GetComponentsInChildren<Renderer>()) renderer->SetSortingOrder(sortingOrder);
  }
}

}  // namespace game
