#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ostream>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

inline void PrintTo(Vector3 vector, std::ostream* out) { *out << ToString(vector); }
inline void PrintTo(Color32 color, std::ostream* out) { *out << '#' << Color(color).ToHex(); }

MATCHER_P3(IsNear, x, y, z, "") { return Vector3::Distance(arg, Vector3(x, y, z)) < 2e-3f; }

/// A pixel of these red, green and blue bytes, give or take rounding.
MATCHER_P3(IsPixel, r, g, b, "") {
  return std::abs(arg.r - r) + std::abs(arg.g - g) + std::abs(arg.b - b) <= 3;
}

}  // namespace engine
