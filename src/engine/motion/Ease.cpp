/*
 * Gives the easing curves their names for type description and works out their values.
 */
#include "engine/motion/Ease.h"

#include <cmath>

#include "base/Describe.h"
#include "engine/math/Mathf.h"

namespace engine {

void Describe(base::TypeBuilder<Ease>& type) {
  type.Enumerator("Linear", Ease::Linear)
      .Enumerator("InOutSine", Ease::InOutSine)
      .Enumerator("InQuad", Ease::InQuad)
      .Enumerator("OutQuad", Ease::OutQuad)
      .Enumerator("InOutQuad", Ease::InOutQuad)
      .Enumerator("InOutExpo", Ease::InOutExpo)
      .Enumerator("OutBack", Ease::OutBack);
}

float Eased(Ease ease, float progress) {
  constexpr float kOvershoot = 1.70158f;
  // These ends are exact because the formulas are not: InOutExpo would start at 2^-11, not 0.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;

  const float t = progress;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InOutSine: return (1 - std::cos(t * Mathf::kPi)) / 2;
    case Ease::InQuad: return t * t;
    // Leaves the switch for the last return, which also serves numbers that match no enumerator.
    case Ease::OutQuad: break;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    // The halves meet in the middle: at 0.5 both give 2^-1 = 0.5.
    case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 11) : 1 - std::exp2(20 * rest - 11);
    // Goes above 1 late on: at 0.5 it is already about 1.09.
    case Ease::OutBack: return 1 - rest * rest * ((kOvershoot + 1) * rest - kOvershoot);
  }
  return 1 - rest * rest;
}

}  // namespace engine
