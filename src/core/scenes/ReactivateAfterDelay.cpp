/*
 * Switches an object and its children off and, after a delay, on again.
 */
#include "core/scenes/ReactivateAfterDelay.h"

#include "base/Describe.h"

namespace game {

void ReactivateAfterDelay::Describe(TypeBuilder<ReactivateAfterDelay>& type) {
  type.Base<Behaviour>()
      .Field("delay", &ReactivateAfterDelay::delay)
      .Method("Hide", &ReactivateAfterDelay::Hide)
      .Method("Show", &ReactivateAfterDelay::Show);
}

void ReactivateAfterDelay::Hide() {
  GetGameObject().SetActiveRecursively(false);
  // The object is already inactive here, so this relies on delayed calls still reaching inactive
  // objects.
  Invoke({this, &ReactivateAfterDelay::Show}, delay);
}

void ReactivateAfterDelay::Show() { GetGameObject().SetActiveRecursively(true); }

}  // namespace game
