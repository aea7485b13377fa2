#pragma once

#include "base/Ref.h"

namespace engine {

/// How a change is spread over its time. Data rows hold these numbers.
enum class Ease {
  Linear = 1,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InOutExpo = 19,
  /// Overshoots by a tenth, then settles.
  OutBack = 27,
};

void Describe(base::TypeBuilder<Ease>& type);

/// How much of the change is made after `progress` of the time. Exactly 0 up to 0, exactly 1 from 1 on.
float Eased(Ease ease, float progress);

}  // namespace engine
