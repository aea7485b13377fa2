/*
 * Finds an object's sorting order by trying its canvas, renderer and panel in turn, and hands star
 * rows on to the view.
 */
#include "core/ui/UiUtil.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/UIPanel.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/framework/ViewRegistry.h"

namespace game::UiUtil {

int GetSortingOrder(GameObject& object) {
  if (const auto canvas = object.GetComponent<Canvas>()) return canvas->SortingOrder();
  if (const auto renderer = object.GetComponent<Renderer>()) return renderer->SortingOrder();
  if (const auto panel = object.GetComponent<UIPanel>())
    return UIPanelManager::LayerToSortingOrder(panel->Layer());
  Log::Error("{} has no sorting order", object.Path());
  // Zero can be a real order too, so only the log tells a caller's failed lookup from one that
  // succeeded.
  return 0;
}

void ShowStarRow(ViewRegistry& view, int level) { view.ShowIconRow(level); }

}  // namespace game::UiUtil
