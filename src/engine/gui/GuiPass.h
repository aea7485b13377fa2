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
  enum class Kind : uint8_t { Label, Button };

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

  /// Tints all that follows.
  Color GetColor() const { return settings[setting].color; }
  void SetColor(Color color);
  /// Tints only the backgrounds.
  Color BackgroundColor() const { return settings[setting].background; }
  void SetBackgroundColor(Color color);
  /// Off, controls show greyed and take no click.
  bool Enabled() const { return settings[setting].enabled; }
  void SetEnabled(bool enabled);
  /// Controls show, and take the mouse, only inside it.
  const std::optional<Rect>& Clip() const { return settings[setting].clip; }
  void SetClip(std::optional<Rect> clip);

 private:
  /// The tints, the clip and whether controls are on, as they stood when an entry was asked for. They change
  /// seldom, so an entry names them instead of keeping its own.
  struct Setting {
    Color color = Color::White();
    Color background = Color::White();
    std::optional<Rect> clip;
    bool enabled = true;
  };

  enum class Role : uint8_t {
    /// A label or a button: its background and its text are drawn from its look and its setting.
    Control,
    /// A texture or a plain colour; `look` names its place in `quads`.
    Quad,
    /// A text alone, in its look and its setting.
    Text,
  };

  struct Quad {
    Ref<Texture> texture;
    Color tint;
  };

  /// One for each control, quad or lone text, in the order they were asked for, read by the dump and the
  /// draw step alike: a control is one record of a few words, and its background and text are drawn from it,
  /// hover look and all.
  struct Entry {
    static constexpr uint32_t kNoControl = ~0u;
    static constexpr uint32_t kNoLook = ~0u;

    Rect rect;
    /// Where its text lies in `texts`.
    uint32_t textStart = 0;
    uint32_t textSize = 0;
    /// Its number among this pass's controls, or `kNoControl` for a quad or a text alone.
    uint32_t control = kNoControl;
    /// Its place in `looks`, or `kNoLook` for a control that draws nothing; a quad's place in `quads`.
    uint32_t look = kNoLook;
    /// Its place in `settings`.
    uint32_t setting = 0;
    GuiControl::Kind kind = GuiControl::Kind::Label;
    Role role = Role::Control;
  };

  /// The one pass is found through here, not through the world's states, because every control asks for it.
  static GuiPass* running;
  /// `running` in a frame in which the pointer was not released, else null: no button can be clicked then, so
  /// a button's own path asks only this.
  static GuiPass* unclicked;
  static GuiPass& Make();

  void Begin();
  /// Reads the pointer and the screen's height, which hold for the whole pass.
  void Sample();
  void Draw(DrawContext& context) const;
  void DrawText(DrawContext& context, const Entry& entry, const GUIStyle& look,
                std::optional<Rect> screenClip) const;
  /// Whether a screen point, from the bottom left, is on the part of `rect` inside `within`.
  bool Holds(Rect rect, const std::optional<Rect>& within, Vector2 screenPoint) const;
  const Setting& SettingOf(const Entry& entry) const { return settings[entry.setting]; }
  /// What a disabled entry's colours are multiplied by, or white.
  Color Shade(const Entry& entry) const;
  /// Whether the pointer was on the control when the pass read it, so that its text takes the hover colour.
  bool Hovered(const Entry& entry, const GUIStyle& look) const;
  /// The entry that comes next, at its rectangle and with the pass's setting: those of earlier frames are
  /// kept and filled again.
  Entry& NextEntry(Rect rect, Role role);
  /// The place in `looks` of what `style` draws with: the last one that this kind of control took when it is
  /// the same, else a copy.
  uint32_t LookOf(GuiControl::Kind kind, const GUIStyle& style);
  uint32_t AddLook(const GUIStyle& style);
  /// Keeps the last look of each kind for the next pass, in the first places, and lets it have the others.
  void CarryLooks();
  /// Points `lastLookAt` at the last looks again, after they moved or `looks` grew.
  void PointAtLastLooks();
  void AddSetting(Setting setting);
  std::string_view TextOf(const Entry& entry) const {
    return {texts.data() + entry.textStart, entry.textSize};
  }
  /// `NoteControl`, for the controls of this file: the control's entry, its text copied, drawn in `look`.
  Entry& Note(GuiControl::Kind kind, Rect rect, std::string_view text, uint32_t look);
  /// `Note` once there is room for the entry and the text.
  Entry& Put(GuiControl::Kind kind, Rect rect, std::string_view text, uint32_t look);
  /// The whole of `Show` when it needs no call: there is room, and the control's kind took the same look
  /// last. Otherwise it does nothing and returns false.
  bool TryShow(GuiControl::Kind kind, Rect rect, std::string_view text, const GUIStyle& style);
  /// What `GUI::Label` and `GUI::Button` do, written out in each of them.
  static void ShowLabel(Rect rect, std::string_view text, const GUIStyle& style);
  static bool ShowButton(Rect rect, std::string_view text, const GUIStyle& style);
  friend void GUI::Label(Rect rect, std::string_view text, const GUIStyle& style);
  friend void GUI::Label(Rect rect, std::string_view text);
  friend bool GUI::Button(Rect rect, std::string_view text, const GUIStyle& style);
  friend bool GUI::Button(Rect rect, std::string_view text);

  /// What `ShowControl` and the controls share, in one piece so that a control's whole note is one call.
  size_t Show(GuiControl::Kind kind, Rect rect, std::string_view text, const GUIStyle& style);
  /// Makes room for more entries, or for `size` more characters of text.
  void GrowEntries();
  void GrowTexts(size_t size);
  /// Makes `controls` those of this pass.
  void Publish() const;

  std::vector<Entry> entries;
  /// The styles that this pass's entries are drawn with, one for each run of controls of a kind that share
  /// one, and how many of them this pass has taken; kept from pass to pass like the entries. A pass starts
  /// with the last look of each kind of the pass before it, which its first controls mostly take again.
  std::vector<GUIStyle> looks;
  size_t lookCount = 0;
  /// The last look of a label and of a button, and where each lies in `looks`, for the controls' own path.
  uint32_t lastLook[2] = {};
  const GUIStyle* lastLookAt[2] = {};
  std::vector<Setting> settings;
  /// Which of `settings` holds now, the last of this pass; the ones before it are those of earlier entries.
  uint32_t setting = 0;
  std::vector<Quad> quads;
  size_t quadCount = 0;
  /// `entries.size()`, kept so that the check for room is one compare.
  size_t entryRoom = 0;
  /// How many of `entries` this frame has filled.
  size_t entryCount = 0;
  /// Every text of this pass, one after the other, in room that the passes before it left: copying a text
  /// here costs a first pass no more than a steady one.
  std::vector<char> texts;
  /// `texts.size()`, like `entryRoom`.
  size_t textRoom = 0;
  size_t textSize = 0;
  /// How many controls this frame has shown.
  size_t controlCount = 0;
  /// This pass's controls, made from `entries` when someone asks; their strings are kept from pass to pass.
  mutable std::vector<GuiControl> controls;
  /// How many of `entries` have been looked at for `controls`.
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
