#pragma once

#include <string_view>

#include "base/Callback.h"
#include "base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "tween/Ease.h"
#include "tween/ValueTweener.h"

// What the layer's views share: they stay for the run on their own canvas, above the others, and they move
// by tweening one number.
namespace mobile::ViewSupport {

/// Keeps the view's object across scene loads, with its canvas at the sorting order.
void KeepAcrossScenes(engine::Behaviour& view, int sortingOrder);

/// Keeps the first view of its kind that wakes in `slot`, across scene loads; a later one, which a scene
/// loaded again brings, is destroyed and gets false.
template <class View>
bool KeepFirst(base::Ref<View>& slot, View& view, int sortingOrder) {
  if (slot && slot.Get() != &view) {
    engine::Destroy(view.GetGameObject());
    return false;
  }
  slot = view;
  KeepAcrossScenes(view, sortingOrder);
  return true;
}

/// One error line, which names the view's object, for a reference that the scene did not set: "The `kind` has
/// no `what`".
void ReportMissing(const engine::Behaviour& view, std::string_view kind, std::string_view what);

/// A new runner that tweens one number from `from` to `to` and reports each value to `changed`.
tween::ValueTweener& StartRunner(float from, float to, float seconds, tween::EaseKind ease,
                                 base::Callback<float> changed);

}  // namespace mobile::ViewSupport
