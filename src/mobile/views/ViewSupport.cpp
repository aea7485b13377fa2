/*
 * Gives the views their common setup: survival across scene loads, a place in the drawing order,
 * error lines and tweened numbers.
 */
#include "mobile/views/ViewSupport.h"

#include <fmt/format.h>

#include "engine/application/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace mobile::ViewSupport {

void KeepAcrossScenes(engine::Behaviour& view, int sortingOrder) {
  engine::DontDestroyOnLoad(view.GetGameObject());
  // A view without a canvas is still kept; just the sorting order is skipped.
  if (const base::Ref<engine::Canvas> canvas = view.GetComponent<engine::Canvas>())
    canvas->SetSortingOrder(sortingOrder);
}

void ReportMissing(const engine::Behaviour& view, std::string_view kind, std::string_view what) {
  engine::Debug::LogError(fmt::format("The {} has no {}", kind, what), view.GetGameObject());
}

tween::ValueTweener& StartRunner(float from, float to, float seconds, tween::EaseKind ease,
                                 base::Callback<float> changed) {
  tween::ValueTweener& runner = tween::ValueTweener::Create();
  // Attached before the tween starts, so that `changed` cannot miss an early value.
  runner.ValueChanged += std::move(changed);
  runner.TweenX(from, to, seconds, ease);
  return runner;
}

}  // namespace mobile::ViewSupport
