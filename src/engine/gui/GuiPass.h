#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/gui/Gui.h"

namespace engine {

class DrawContext;

/// What the immediate-mode controls of this frame have asked to show. It is drawn only if a picture is taken.
class GuiPass {
 public:
  static GuiPass& Current();

  GuiPass();

  void AddQuad(Rect rect, Ref<Texture> texture, Color tint);
  void AddText(Rect rect, std::string_view text, const GUIStyle& style, Color tint);

  bool IsUnderMouse(Rect rect) const;
  bool IsClicked(Rect rect) const;

  Color color = Color::White();
  Color backgroundColor = Color::White();
  /// Controls show, and take the mouse, only inside it.
  std::optional<Rect> clip;

 private:
  struct Item {
    Rect rect;
    std::optional<Rect> clip;
    Color tint;
    Ref<Texture> texture;
    std::string text;
    /// Set for a text.
    std::optional<GUIStyle> style;
  };

  void Begin();
  void Draw(DrawContext& context) const;
  static void DrawText(DrawContext& context, const Item& item, std::optional<Rect> screenClip);
  bool Holds(Rect rect, Vector2 screenPoint) const;

  std::vector<Item> items;
  /// Where the left button last went down, if it has since the first control was shown.
  std::optional<Vector2> pressPosition;
};

/// How a style sets a text in a rectangle of this size, from its top left corner.
TextGenerationSettings TextSettingsOf(const GUIStyle& style, Vector2 size);

}  // namespace engine
