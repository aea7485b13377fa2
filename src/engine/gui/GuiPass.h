#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
  /// The running world's pass, made on its first use.
  static GuiPass& Current() { return running ? *running : Make(); }

  GuiPass();
  ~GuiPass();
  GuiPass(const GuiPass&) = delete;
  GuiPass& operator=(const GuiPass&) = delete;

  /// Notes a plain control and adds its background and its text: what a label or a button shows. Returns its
  /// number in this pass.
  size_t ShowControl(GuiControl::Kind kind, Rect rect, std::string_view text, const GUIStyle& style);
  void AddQuad(Rect rect, Ref<Texture> texture, Color tint);
  /// Shows the text of a control that this pass has noted.
  void AddText(Rect rect, size_t control, const GUIStyle& style, Color tint);

  bool IsUnderMouse(Rect rect) const;
  bool IsClicked(Rect rect) const;

  /// Returns the control's number in this pass.
  size_t NoteControl(GuiControl::Kind kind, Rect rect, std::string_view text);
  /// Those of the last frame, in the order they were shown.
  std::span<const GuiControl> Controls() const;
  /// The screen point, from the bottom left, in the middle of the part of a control inside the clip.
  static Vector2 ScreenPointOf(const GuiControl& control);

  Color color = Color::White();
  Color backgroundColor = Color::White();
  /// Off, controls show greyed and take no click.
  bool enabled = true;
  /// Controls show, and take the mouse, only inside it.
  std::optional<Rect> clip;

 private:
  /// What of a style the drawing of a text needs. The flags come last: a gap between fields made the compiler
  /// copy it through the stack, and wait for that copy, in every text.
  struct TextLook {
    Ref<Font> font;
    RectOffset padding;
    Color textColor;
    float fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = false;
    bool wordWrap = false;
  };

  /// A quad, the text of a control, or a control's background and then its text.
  struct Item {
    static constexpr uint32_t kNoText = ~0u;

    Rect rect;
    std::optional<Rect> clip;
    bool hasQuad = false;
    /// For the quad.
    Color tint;
    Ref<Texture> texture;
    /// The control whose text it shows, or `kNoText`.
    uint32_t control = kNoText;
    /// For the text.
    Color textTint;
    TextLook look;
  };

  /// What the pass keeps of a control while it runs; `controls` are made from these only when someone asks.
  struct ControlNote {
    Rect rect;
    Rect shown;
    /// Where its text lies in `texts`.
    uint32_t textStart = 0;
    uint32_t textSize = 0;
    GuiControl::Kind kind = GuiControl::Kind::Label;
    bool enabled = true;
  };

  /// The one pass is found through here, not through the world's states, because every control asks for it.
  static GuiPass* running;
  static GuiPass& Make();

  void Begin();
  /// Reads the pointer and the screen's height, which hold for the whole pass.
  void Sample();
  void Draw(DrawContext& context) const;
  void DrawText(DrawContext& context, const Item& item, std::optional<Rect> screenClip) const;
  bool Holds(Rect rect, Vector2 screenPoint) const;
  /// What a disabled control's colours are multiplied by, or white.
  Color Shade() const;
  void SetQuad(Item& item, Ref<Texture> texture, Color tint) const;
  /// Whether the control's text shows at all: it has one, and it is not wholly outside the clip.
  bool ShowsText(Rect rect, size_t control) const;
  void SetText(Item& item, size_t control, const GUIStyle& style, Color tint) const;
  /// The item that the next control fills, at its rectangle and with the clip but nothing to draw yet: those
  /// of earlier frames are kept and filled again.
  Item& NextItem(Rect rect);
  std::string_view TextOf(size_t control) const {
    return {texts.data() + notes[control].textStart, notes[control].textSize};
  }
  /// `NoteControl`, for the controls of this file.
  size_t Note(GuiControl::Kind kind, Rect rect, std::string_view text);
  friend void GUI::Label(Rect rect, std::string_view text, const GUIStyle& style);
  friend bool GUI::Button(Rect rect, std::string_view text, const GUIStyle& style);

  /// What `ShowControl` and the controls share, in one piece so that a control's whole note is one call.
  size_t Show(GuiControl::Kind kind, Rect rect, std::string_view text, const GUIStyle& style);
  /// Makes room for one more control, or for `size` more characters of text.
  void GrowNotes();
  void GrowTexts(size_t size);
  /// Makes `controls` those of this pass.
  void Publish() const;

  std::vector<Item> items;
  /// How many of `items` this frame has filled.
  size_t itemCount = 0;
  /// Every text of this pass, one after the other, in room that the passes before it left: copying a text
  /// here costs a first pass no more than a steady one.
  std::vector<char> texts;
  size_t textSize = 0;
  std::vector<ControlNote> notes;
  /// How many of `notes` this frame has filled.
  size_t controlCount = 0;
  /// This pass's controls, made from `notes` when someone asks; their strings are kept from pass to pass.
  mutable std::vector<GuiControl> controls;
  /// How many of `notes` are in `controls`.
  mutable size_t publishedCount = 0;
  Vector2 mouse;
  bool released = false;
  int screenHeight = 0;
  /// Where the left button last went down, if it has since the first control was shown.
  std::optional<Vector2> pressPosition;
};

/// How a style sets a text in a rectangle of this size, from its top left corner.
TextGenerationSettings TextSettingsOf(const GUIStyle& style, Vector2 size);

}  // namespace engine
