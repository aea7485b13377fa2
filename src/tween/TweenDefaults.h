#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace tween {

// What a tween uses where its argument table gives nothing. One set per world (`Defaults`), so that a test
// may change one and the next world starts from these values again.
struct TweenDefaults {
  float duration = 1.0f;
  float delay = 0.0f;
  int colorProperty = 0;
  // Kept for completeness: an absent loop key means no loop directly.
  int loopKind = 0;
  int easeKind = 16;
  // Degrees of turn per second toward a look target, as a fraction per frame.
  float lookSpeed = 3.0f;
  bool useLocal = false;
  int space = 1;
  bool orientToPath = false;
  engine::Color drawColor{1, 1, 1, 1};
  // The fraction of the way that the immediate steps cover per call.
  float updateTime = 0.05f;
  float updateTimeCopy = 0.05f;
  // The draw order of the screen fade, above everything else.
  int fadeDepth = 999999;
  // How far ahead on a path a tween that faces along it looks, as a fraction of the path.
  float lookAhead = 0.05f;
  bool useRealTime = false;
  engine::Vector3 up{0, 1, 0};

  // The running world's defaults.
  static TweenDefaults& Defaults();
};

}  // namespace tween
