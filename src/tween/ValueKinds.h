#pragma once

#include <string_view>

namespace tween {

// The material colour that a colour tween drives. The member names are the shader's colour property names.
enum class ColorProperty { Color };

inline constexpr int kColorPropertyCount = 1;

// The member name, which is also the shader property name; empty outside the enumeration.
const char* ColorPropertyName(ColorProperty property);

}  // namespace tween
