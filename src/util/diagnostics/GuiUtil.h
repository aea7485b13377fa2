/*
 * Small helpers for drawing with the immediate-mode GUI. The background colour is state that later
 * controls share, so a caller of `SetBackground` has to reset it.
 */
#pragma once

#include <string_view>

#include "engine/gui/GuiLayout.h"
#include "util/Util.h"

/// For use in `OnGUI`.
namespace util::GuiUtil {

inline void SetBackground(Color color) { GUI::SetBackgroundColor(color); }
// Goes back to white, not to the colour set before.
inline void ResetBackground() { SetBackground(Color::White()); }
inline GUIStyle TextStyle(Color color) { return {.textColor = color, .hoverTextColor = color}; }

/// True when it was clicked. Leaves the background white.
inline bool ColorButton(std::string_view text, Color background, Color textColor,
                        GUILayout::Options size = {}) {
  // A copy, so the changes below leave the skin's own button alone.
  GUIStyle style = GUI::Skin().button;
  style.textColor = textColor;
  style.alignment = TextAnchor::MiddleCenter;
  SetBackground(background);
  const bool clicked = GUILayout::Button(text, style, size);
  ResetBackground();
  return clicked;
}

}  // namespace util::GuiUtil
