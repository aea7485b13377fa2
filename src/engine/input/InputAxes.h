#pragma once

#include <span>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

/// What an axis of the input table reads.
enum class AxisSource { Keys, PointerX, PointerY, Wheel };

/// One row of the input table: a name that game code and graphs ask for, and what answers it.
struct InputAxis {
  std::string_view name;
  AxisSource source = AxisSource::Keys;
  /// The keys that push the axis towards -1 and towards 1; a button has only positive ones.
  std::span<const KeyCode> negative;
  std::span<const KeyCode> positive;
};

/// The whole table, as docs/scripts.md lists it. Null for an unknown name.
std::span<const InputAxis> InputAxes();
const InputAxis* FindInputAxis(std::string_view name);

/// Units a second at which a key axis follows its keys, and falls back when they are let go.
inline constexpr float kAxisSensitivity = 3;
/// What one pixel of pointer move or one notch of the wheel is worth on its axis.
inline constexpr float kPointerAxisScale = 0.1f;

}  // namespace engine
