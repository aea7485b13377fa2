#pragma once

#include "core/Game.h"
#include "util/math/ColorUtil.h"

namespace game::ColourConstants {

/// Of an amount that suffices.
inline Color ColourA() { return ColorUtil::FromHex("F4EBD0"); }
/// Of one that falls short.
inline Color ColourB() { return ColorUtil::FromHex("E5604D"); }

}  // namespace game::ColourConstants
