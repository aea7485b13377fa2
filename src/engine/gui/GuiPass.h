#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/gui/Gui.h"

namespace engine {

class DrawContext;

/// A control that this frame's immediate-mode code showed, for tools that look at the screen.
struct GuiControl {
  enum class Kind { Label, Button };

  Kind kind;
  /// From the top left of the screen, as it was given.
  Rect rect;
  std::string text;
  bool enabled;
  /// The part of it inside the clip, empty when none is.
  Rect shown;
};

/// What the immediate-mode controls of this frame have asked to show. It is drawn only if a picture is taken.
class GuiPass {
 public:
  static GuiPass& Current();

  GuiPass();

  void AddQuad(Rect rect, Ref<Texture> texture, Color tint);
  /// Shows the text of a control that this pass has noted.
  void AddText(Rect rect, size_t control, const GUIStyle& style, Color tint);

  bool IsUnderMouse(Rect rect) const;
  bool IsClicked(Rect rect) const;

  /// Returns the control's number in this pass.
  size_t NoteControl(GuiControl::Kind kind, Rect rect, std::string_view text);
  /// Those of the last frame, in the order they were shown.
  std::span<const GuiControl> Controls() const { return {controls.data(), controlCount}; }
  /// The screen point, from the bottom left, in the middle of the part of a control inside the clip.
  static Vector2 ScreenPointOf(const GuiControl& control);

  Color color = Color::White();
  Color backgroundColor = Color::White();
  /// Off, controls show greyed and take no click.
  bool enabled = true;
  /// Controls show, and take the mouse, only inside it.
  std::optional<Rect> clip;

 private:
  struct Item {
    Rect rect;
    std::optional<Rect> clip;
    Color tint;
    Ref<Texture> texture;
    /// For a text: the control whose text it shows. The control holds the only copy, so that a steady pass
    /// compares each text once.
    size_t control = 0;
    /// Set for a text.
    std::optional<GUIStyle> style;
  };

  void Begin();
  /// Reads the pointer and the screen's height, which hold for the whole pass.
  void Sample();
  void Draw(DrawContext& context) const;
  static void DrawText(DrawContext& context, const Item& item, std::string_view text,
                       std::optional<Rect> screenClip);
  bool Holds(Rect rect, Vector2 screenPoint) const;

  /// The item that the next control fills: those of earlier frames are kept and filled again, so that a
  /// steady pass reuses their texts' memory.
  Item& NextItem();

  std::vector<Item> items;
  /// How many of `items` this frame has filled.
  size_t itemCount = 0;
  std::vector<GuiControl> controls;
  size_t controlCount = 0;
  Vector2 mouse;
  bool released = false;
  int screenHeight = 0;
  /// Where the left button last went down, if it has since the first control was shown.
  std::optional<Vector2> pressPosition;
};

/// How a style sets a text in a rectangle of this size, from its top left corner.
TextGenerationSettings TextSettingsOf(const GUIStyle& style, Vector2 size);

}  // namespace engine
