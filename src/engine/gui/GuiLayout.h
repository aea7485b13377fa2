#pragma once

#include <optional>
#include <string_view>

#include "engine/gui/Gui.h"

/// Immediate-mode controls that find their own place: one below the other from the top left of the screen, or
/// side by side in a horizontal group.
namespace engine::GUILayout {

/// A side that is left out is as long as the content needs.
struct Options {
  std::optional<float> width;
  std::optional<float> height;
};

void Label(std::string_view text, const GUIStyle& style = GUI::Skin().label, Options options = {});
bool Button(std::string_view text, const GUIStyle& style = GUI::Skin().button, Options options = {});
/// Returns the value, turned over when the toggle was clicked.
bool Toggle(bool value, std::string_view text);

/// Ending a group that was not begun throws `StateError`.
void BeginVertical();
void EndVertical();
void BeginHorizontal();
void EndHorizontal();

/// A vertical group that the mouse wheel scrolls. Hand it the position that it returned in the frame before.
/// Unless told otherwise it reaches to the right edge of the screen, and is half as high as the screen.
Vector2 BeginScrollView(Vector2 position, Options options = {});
void EndScrollView();

}  // namespace engine::GUILayout
