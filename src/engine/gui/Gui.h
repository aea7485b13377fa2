#pragma once

#include <string_view>

#include "base/Ref.h"
#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/LayoutGroups.h"

// Immediate-mode controls, for overlays and developer tools. Call them from `OnGUI`, in every frame that they
// should show; they go on top of everything else. Rectangles are in pixels from the TOP left of the screen.

namespace engine {

/// Sixteen-byte aligned, so that the controls compare a style with the look they last took in whole
/// aligned blocks.
struct alignas(16) GUIStyle {
  /// The size that a text needs, unwrapped and with the padding.
  Vector2 CalcSize(std::string_view text) const;

  /// Null for the built-in one.
  Ref<Font> font;
  float fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wordWrap = false;
  RectOffset padding;
  Color textColor = Color::Black();
  /// Takes the place of `textColor` under the mouse, unless it is transparent.
  Color hoverTextColor;
  /// Fills the control's rectangle.
  Color background;
  /// Only stored: a background is a plain colour, and layouts use their own spacing.
  RectOffset border;
  RectOffset margin;
  RectOffset overflow;
};

/// So that a scene can give a behaviour the styles it draws its controls with.
void Describe(base::TypeBuilder<GUIStyle>& type);

/// The styles of the controls that are given none.
struct GUISkin {
  GUIStyle label = {.wordWrap = true, .padding = {3, 3, 3, 3}, .textColor = Color::White()};
  GUIStyle button = {.alignment = TextAnchor::MiddleCenter,
                     .padding = {8, 8, 4, 4},
                     .textColor = {0.9f, 0.9f, 0.9f},
                     .hoverTextColor = Color::White(),
                     .background = {0.25f, 0.25f, 0.28f, 0.9f}};
};

namespace GUI {
namespace detail {

/// The running world's skin, or null before its first use: every control that is given no style asks for it,
/// so it is not looked up among the world's states each time.
extern GUISkin* runningSkin;
GUISkin& MakeSkin();

}  // namespace detail

inline GUISkin& Skin() { return detail::runningSkin ? *detail::runningSkin : detail::MakeSkin(); }

/// Tints all that follows. Both colours are white again at the start of each frame.
Color GetColor();
void SetColor(Color color);
/// Tints only the backgrounds.
Color BackgroundColor();
void SetBackgroundColor(Color color);
/// Controls drawn while it is off show greyed and take no click. It is on again at the start of each frame.
bool Enabled();
void SetEnabled(bool enabled);

/// Stretches the texture over the rectangle.
void DrawTexture(Rect rect, Ref<Texture> texture);
void Label(Rect rect, std::string_view text, const GUIStyle& style);
/// In the skin's label style.
void Label(Rect rect, std::string_view text);
/// True in the frame in which the left button, pressed on it, is released on it.
bool Button(Rect rect, std::string_view text, const GUIStyle& style);
/// In the skin's button style.
bool Button(Rect rect, std::string_view text);

}  // namespace GUI
}  // namespace engine
