#include "engine/gui/GuiPass.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/input/Input.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldState.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextGenerator.h"

namespace engine {
namespace {

// How much of its colour a disabled control keeps.
constexpr Color kGreyed = {0.5f, 0.5f, 0.5f, 0.6f};

Rect ToScreen(Rect rect) {
  return {rect.x, static_cast<float>(Screen::Height()) - rect.YMax(), rect.width, rect.height};
}

// Controls show short texts, which are copied and compared here without a call into the C library: in words,
// the last one overlapping the one before it, and a text under four bytes by its first, middle and last.

template <class Word>
Word WordAt(const char* text) {
  Word word;
  std::memcpy(&word, text, sizeof word);
  return word;
}

template <class Word>
void PutWord(char* to, Word word) {
  std::memcpy(to, &word, sizeof word);
}

/// Sixteen bytes.
struct Block {
  uint64_t low;
  uint64_t high;
};

void CopyText(char* to, std::string_view text) {
  const char* from = text.data();
  const size_t size = text.size();
  if (size > 2 * sizeof(Block)) {
    for (size_t at = 0; at + sizeof(Block) < size; at += sizeof(Block)) {
      PutWord(to + at, WordAt<Block>(from + at));
    }
    PutWord(to + size - sizeof(Block), WordAt<Block>(from + size - sizeof(Block)));
  } else if (size > sizeof(Block)) {
    PutWord(to, WordAt<Block>(from));
    PutWord(to + size - sizeof(Block), WordAt<Block>(from + size - sizeof(Block)));
  } else if (size >= sizeof(uint64_t)) {
    PutWord(to, WordAt<uint64_t>(from));
    PutWord(to + size - sizeof(uint64_t), WordAt<uint64_t>(from + size - sizeof(uint64_t)));
  } else if (size >= sizeof(uint32_t)) {
    PutWord(to, WordAt<uint32_t>(from));
    PutWord(to + size - sizeof(uint32_t), WordAt<uint32_t>(from + size - sizeof(uint32_t)));
  } else if (size > 0) {
    to[0] = from[0];
    to[size / 2] = from[size / 2];
    to[size - 1] = from[size - 1];
  }
}

/// `a == b`.
bool SameText(std::string_view a, std::string_view b) {
  const size_t size = a.size();
  if (size != b.size()) return false;
  if (size >= sizeof(uint64_t)) {
    for (size_t at = 0; at + sizeof(uint64_t) < size; at += sizeof(uint64_t)) {
      if (WordAt<uint64_t>(a.data() + at) != WordAt<uint64_t>(b.data() + at)) return false;
    }
    const size_t last = size - sizeof(uint64_t);
    return WordAt<uint64_t>(a.data() + last) == WordAt<uint64_t>(b.data() + last);
  }
  if (size >= sizeof(uint32_t)) {
    const size_t last = size - sizeof(uint32_t);
    return WordAt<uint32_t>(a.data()) == WordAt<uint32_t>(b.data()) &&
           WordAt<uint32_t>(a.data() + last) == WordAt<uint32_t>(b.data() + last);
  }
  return size == 0 || (a[0] == b[0] && a[size / 2] == b[size / 2] && a[size - 1] == b[size - 1]);
}

// A look is found by comparing a control's style with the last one of its kind. What drawing reads of a style
// lies together, from its font to its background, and is compared as bytes, in aligned sixteen-byte blocks
// whose differences are gathered into one before a single test. The two gap bytes after the flags count too:
// a look is copied byte for byte, so a style matches its own copy, and a style equal in all but its gaps only
// takes a look of its own.
static_assert(std::is_trivially_copyable_v<GUIStyle>);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
using LookBlock = uint64_t __attribute__((vector_size(16)));
constexpr size_t kLookSize = 96;
static_assert(alignof(GUIStyle) == sizeof(LookBlock) && offsetof(GUIStyle, font) == 0 &&
              offsetof(GUIStyle, background) + sizeof(Color) == kLookSize);
#pragma GCC diagnostic pop

LookBlock LookBlockAt(const GUIStyle& style, size_t at) {
  LookBlock block;
  const auto* bytes = static_cast<const char*>(__builtin_assume_aligned(&style, alignof(GUIStyle)));
  std::memcpy(&block, bytes + at, sizeof block);
  return block;
}

/// Whether two styles draw a control alike.
bool SameLook(const GUIStyle& a, const GUIStyle& b) {
  LookBlock differ = LookBlockAt(a, 0) ^ LookBlockAt(b, 0);
  for (size_t at = sizeof(LookBlock); at < kLookSize; at += sizeof(LookBlock))
    differ |= LookBlockAt(a, at) ^ LookBlockAt(b, at);
  return (differ[0] | differ[1]) == 0;
}

}  // namespace

GuiPass* GuiPass::running = nullptr;
GuiPass* GuiPass::unclicked = nullptr;
GUISkin* GUI::detail::runningSkin = nullptr;

GuiPass& GuiPass::Make() { return WorldState<GuiPass>(); }

GuiPass::GuiPass() {
  // Room for a busy panel, so that its first pass does not grow the lists control by control.
  GrowEntries();
  // Each kind starts with a look that its first control's style is compared with, so that there always is
  // one: a plain style, which a control given one takes as it is.
  looks.resize(8);
  for (size_t kind = 0; kind < 2; ++kind) {
    const GUIStyle plain;
    std::memcpy(static_cast<void*>(&looks[kind]), &plain, sizeof plain);
    lastLook[kind] = static_cast<uint32_t>(kind);
  }
  lookCount = 2;
  PointAtLastLooks();
  settings.resize(8);
  quads.resize(8);
  controls.reserve(32);
  texts.resize(1024);
  textRoom = texts.size();
  // The step just before the controls run.
  World::Current().On(FrameStep::Draw).Add(ValuesOnly([this] { Begin(); }));
  OnOverlayDrawn().Add(ValuesOnly([this](DrawContext& context) { Draw(context); }));
  running = this;
  Sample();
}

GuiPass::~GuiPass() {
  if (running != this) return;
  running = nullptr;
  unclicked = nullptr;
}

void GuiPass::Sample() {
  mouse = Input::MousePosition();
  released = Input::GetMouseButtonUp(0);
  screenHeight = Screen::Height();
  if (running == this) unclicked = released ? nullptr : this;
}

void GuiPass::Begin() {
  entryCount = 0;
  controlCount = 0;
  textSize = 0;
  publishedCount = 0;
  CarryLooks();
  quadCount = 0;
  setting = 0;
  settings[0] = {};
  Sample();
  if (Input::GetMouseButtonDown(0)) pressPosition = mouse;
}

void GuiPass::GrowEntries() {
  entries.resize(entries.empty() ? 64 : 2 * entries.size());
  entryRoom = entries.size();
}

GuiPass::Entry& GuiPass::NextEntry(Rect rect, Role role) {
  if (entryCount == entryRoom) [[unlikely]]
    GrowEntries();
  Entry& entry = entries[entryCount++];
  entry.rect = rect;
  entry.control = Entry::kNoControl;
  entry.setting = setting;
  entry.role = role;
  return entry;
}

void GuiPass::AddSetting(Setting next) {
  if (setting + 1 == settings.size()) settings.resize(2 * settings.size());
  settings[++setting] = next;
}

void GuiPass::SetColor(Color color) {
  Setting next = settings[setting];
  next.color = color;
  AddSetting(next);
}

void GuiPass::SetBackgroundColor(Color color) {
  Setting next = settings[setting];
  next.background = color;
  AddSetting(next);
}

void GuiPass::SetEnabled(bool enabled) {
  Setting next = settings[setting];
  next.enabled = enabled;
  AddSetting(next);
}

void GuiPass::SetClip(std::optional<Rect> clip) {
  Setting next = settings[setting];
  next.clip = clip;
  AddSetting(next);
}

Color GuiPass::Shade(const Entry& entry) const { return SettingOf(entry).enabled ? Color::White() : kGreyed; }

uint32_t GuiPass::AddLook(const GUIStyle& style) {
  if (lookCount == looks.size()) {
    looks.resize(2 * looks.size());
    PointAtLastLooks();
  }
  // Gaps and all, so that the style matches it; see `SameLook`.
  std::memcpy(static_cast<void*>(&looks[lookCount]), &style, sizeof style);
  return static_cast<uint32_t>(lookCount++);
}

void GuiPass::CarryLooks() {
  // In the order of their places, so that none is overwritten before it is moved.
  const bool buttonFirst = lastLook[1] < lastLook[0];
  lookCount = 0;
  for (const size_t kind : {size_t{buttonFirst}, size_t{!buttonFirst}}) {
    uint32_t& last = lastLook[kind];
    if (last != lookCount) std::memcpy(static_cast<void*>(&looks[lookCount]), &looks[last], sizeof(GUIStyle));
    last = static_cast<uint32_t>(lookCount++);
  }
  PointAtLastLooks();
}

void GuiPass::PointAtLastLooks() {
  for (size_t kind = 0; kind < 2; ++kind) lastLookAt[kind] = &looks[lastLook[kind]];
}

[[gnu::always_inline]] inline uint32_t GuiPass::LookOf(GuiControl::Kind kind, const GUIStyle& style) {
  const size_t which = kind == GuiControl::Kind::Button;
  uint32_t& last = lastLook[which];
  if (!SameLook(*lastLookAt[which], style)) [[unlikely]] {
    last = AddLook(style);
    lastLookAt[which] = &looks[last];
  }
  return last;
}

void GuiPass::AddQuad(Rect rect, Ref<Texture> texture, Color tint) {
  if (!(tint.a > 0)) return;
  if (quadCount == quads.size()) quads.resize(2 * quads.size());
  Entry& entry = NextEntry(rect, Role::Quad);
  entry.look = static_cast<uint32_t>(quadCount);
  quads[quadCount++] = {texture, tint * GetColor() * Shade(entry)};
}

void GuiPass::AddText(Rect rect, size_t control, const GUIStyle& style, Color tint) {
  // Controls are numbered in the order of their entries, which quads and lone texts also take.
  for (size_t index = entryCount; index-- > 0;) {
    const Entry& shown = entries[index];
    if (shown.control == Entry::kNoControl || shown.control > control) continue;
    if (shown.control < control) return;
    if (shown.textSize == 0 || (Clip() && !Clip()->Overlaps(rect))) return;
    const uint32_t start = shown.textStart;
    const uint32_t size = shown.textSize;
    GUIStyle look = style;
    look.textColor = tint;
    look.hoverTextColor = Color::Clear();
    const uint32_t lookIndex = AddLook(look);
    Entry& entry = NextEntry(rect, Role::Text);
    entry.textStart = start;
    entry.textSize = size;
    entry.look = lookIndex;
    return;
  }
}

bool GuiPass::Holds(Rect rect, const std::optional<Rect>& within, Vector2 screenPoint) const {
  // `ToScreen(shown).Contains(screenPoint)`, worked out in place because every button asks.
  const Rect shown = within ? rect.Intersection(*within) : rect;
  const float bottom = static_cast<float>(screenHeight) - shown.YMax();
  return screenPoint.x >= shown.x && screenPoint.x < shown.XMax() && screenPoint.y >= bottom &&
         screenPoint.y < bottom + shown.height;
}

bool GuiPass::IsUnderMouse(Rect rect) const { return Holds(rect, Clip(), mouse); }

bool GuiPass::IsClicked(Rect rect) const {
  return released && IsUnderMouse(rect) && pressPosition && Holds(rect, Clip(), *pressPosition);
}

bool GuiPass::Hovered(const Entry& entry, const GUIStyle& look) const {
  // The pointer is read once a pass, so this is what a test while the control was shown would have said.
  const Setting& shown = SettingOf(entry);
  return shown.enabled && look.hoverTextColor.a > 0 && Holds(entry.rect, shown.clip, mouse);
}

void GuiPass::GrowTexts(size_t size) {
  texts.resize(std::max(2 * texts.size(), textSize + size));
  textRoom = texts.size();
}

// Every control's note takes this path, so it is written out where it is taken instead of called.
[[gnu::always_inline]] inline GuiPass::Entry& GuiPass::Note(GuiControl::Kind kind, Rect rect,
                                                            std::string_view text, uint32_t look) {
  if (textSize + text.size() > textRoom) [[unlikely]]
    GrowTexts(text.size());
  if (entryCount == entryRoom) [[unlikely]]
    GrowEntries();
  return Put(kind, rect, text, look);
}

[[gnu::always_inline]] inline GuiPass::Entry& GuiPass::Put(GuiControl::Kind kind, Rect rect,
                                                           std::string_view text, uint32_t look) {
  // The text last: its bytes may alias anything, so the pass's numbers read after it would be read again.
  const size_t start = textSize;
  // Field by field in their order, so that the compiler joins neighbours into wider stores.
  Entry& entry = entries[entryCount++];
  entry.rect = rect;
  entry.textStart = static_cast<uint32_t>(start);
  entry.textSize = static_cast<uint32_t>(text.size());
  entry.control = static_cast<uint32_t>(controlCount++);
  entry.look = look;
  entry.setting = setting;
  entry.kind = kind;
  entry.role = Role::Control;
  textSize = start + text.size();
  CopyText(texts.data() + start, text);
  return entry;
}

size_t GuiPass::NoteControl(GuiControl::Kind kind, Rect rect, std::string_view text) {
  return Note(kind, rect, text, Entry::kNoLook).control;
}

std::span<const GuiControl> GuiPass::Controls() const {
  if (publishedCount != entryCount) Publish();
  return {controls.data(), controlCount};
}

void GuiPass::Publish() const {
  if (controls.size() < controlCount) controls.resize(controlCount);
  for (size_t index = publishedCount; index < entryCount; ++index) {
    const Entry& entry = entries[index];
    if (entry.control == Entry::kNoControl) continue;
    GuiControl& control = controls[entry.control];
    control.kind = entry.kind;
    control.rect = entry.rect;
    const Setting& shown = SettingOf(entry);
    control.enabled = shown.enabled;
    control.shown = shown.clip ? entry.rect.Intersection(*shown.clip) : entry.rect;
    // Those who look mostly look at the same texts frame after frame: comparing is cheaper than copying.
    const std::string_view text = TextOf(entry);
    if (!SameText(control.text, text)) control.text.assign(text);
  }
  publishedCount = entryCount;
}

[[gnu::always_inline]] inline size_t GuiPass::Show(GuiControl::Kind kind, Rect rect, std::string_view text,
                                                   const GUIStyle& style) {
  // Its background and its text are drawn from its look and its setting as `AddQuad` and then `AddText` would
  // add them; the hover look is chosen when it is drawn.
  return Note(kind, rect, text, LookOf(kind, style)).control;
}

size_t GuiPass::ShowControl(GuiControl::Kind kind, Rect rect, std::string_view text, const GUIStyle& style) {
  return Show(kind, rect, text, style);
}

[[gnu::always_inline]] inline bool GuiPass::TryShow(GuiControl::Kind kind, Rect rect, std::string_view text,
                                                    const GUIStyle& style) {
  if (entryCount == entryRoom || textSize + text.size() > textRoom) return false;
  const size_t which = kind == GuiControl::Kind::Button;
  if (!SameLook(*lastLookAt[which], style)) return false;
  Put(kind, rect, text, lastLook[which]);
  return true;
}

namespace {

// The ways of a control that `TryShow` leaves, apart so that the controls' own path calls nothing.

[[gnu::noinline]] void LabelElsewise(Rect rect, std::string_view text, const GUIStyle& style) {
  GuiPass::Current().ShowControl(GuiControl::Kind::Label, rect, text, style);
}

[[gnu::noinline]] bool ButtonElsewise(Rect rect, std::string_view text, const GUIStyle& style) {
  GuiPass& pass = GuiPass::Current();
  pass.ShowControl(GuiControl::Kind::Button, rect, text, style);
  return pass.Enabled() && pass.IsClicked(rect);
}

[[gnu::noinline]] void LabelInANewSkin(Rect rect, std::string_view text) {
  LabelElsewise(rect, text, GUI::Skin().label);
}

[[gnu::noinline]] bool ButtonInANewSkin(Rect rect, std::string_view text) {
  return ButtonElsewise(rect, text, GUI::Skin().button);
}

}  // namespace

[[gnu::always_inline]] inline void GuiPass::ShowLabel(Rect rect, std::string_view text,
                                                      const GUIStyle& style) {
  GuiPass* const pass = running;
  if (pass && pass->TryShow(GuiControl::Kind::Label, rect, text, style)) [[likely]]
    return;
  LabelElsewise(rect, text, style);
}

[[gnu::always_inline]] inline bool GuiPass::ShowButton(Rect rect, std::string_view text,
                                                       const GUIStyle& style) {
  // A click is only possible in a frame in which the button was released.
  GuiPass* const pass = unclicked;
  if (pass && pass->TryShow(GuiControl::Kind::Button, rect, text, style)) [[likely]]
    return false;
  return ButtonElsewise(rect, text, style);
}

void GUI::Label(Rect rect, std::string_view text, const GUIStyle& style) {
  GuiPass::ShowLabel(rect, text, style);
}

void GUI::Label(Rect rect, std::string_view text) {
  // The skin is made on its first use, off the path of the controls that find it.
  if (const GUISkin* const skin = detail::runningSkin) [[likely]]
    return GuiPass::ShowLabel(rect, text, skin->label);
  LabelInANewSkin(rect, text);
}

bool GUI::Button(Rect rect, std::string_view text, const GUIStyle& style) {
  return GuiPass::ShowButton(rect, text, style);
}

bool GUI::Button(Rect rect, std::string_view text) {
  if (const GUISkin* const skin = detail::runningSkin) [[likely]]
    return GuiPass::ShowButton(rect, text, skin->button);
  return ButtonInANewSkin(rect, text);
}

Vector2 GuiPass::ScreenPointOf(const GuiControl& control) { return ToScreen(control.shown).Center(); }

void GuiPass::Draw(DrawContext& context) const {
  for (size_t index = 0; index < entryCount; ++index) {
    const Entry& entry = entries[index];
    if (entry.look == Entry::kNoLook) continue;
    const std::optional<Rect>& clip = SettingOf(entry).clip;
    const std::optional<Rect> screenClip = clip ? std::optional(ToScreen(*clip)) : std::nullopt;
    if (entry.role == Role::Quad) {
      const Quad& quad = quads[entry.look];
      context.DrawQuad(ToScreen(entry.rect), {0, 0, 1, 1}, {},
                       {.texture = quad.texture, .tint = quad.tint, .clip = screenClip});
      continue;
    }
    const GUIStyle& look = looks[entry.look];
    if (entry.role == Role::Text) {
      DrawText(context, entry, look, screenClip);
      continue;
    }
    // A control: as `AddQuad` would have tinted its background, and its text unless it has none or lies
    // outside the clip.
    const Setting& shown = SettingOf(entry);
    const Color background = look.background * shown.background;
    if (!(background.a <= 0)) {
      context.DrawQuad(
          ToScreen(entry.rect), {0, 0, 1, 1}, {},
          {.texture = nullptr, .tint = background * shown.color * Shade(entry), .clip = screenClip});
    }
    if (entry.textSize > 0 && !(clip && !clip->Overlaps(entry.rect)))
      DrawText(context, entry, look, screenClip);
  }
}

void GuiPass::DrawText(DrawContext& context, const Entry& entry, const GUIStyle& look,
                       std::optional<Rect> screenClip) const {
  const GUIStyle style{.font = look.font,
                       .fontSize = look.fontSize,
                       .fontStyle = look.fontStyle,
                       .alignment = look.alignment,
                       .richText = look.richText,
                       .wordWrap = look.wordWrap,
                       .padding = look.padding,
                       .textColor = Hovered(entry, look) ? look.hoverTextColor : look.textColor};
  TextGenerator generator;
  generator.Populate(TextOf(entry), TextSettingsOf(style, entry.rect.Size()));
  std::vector<Vertex> vertices;
  for (const UIVertex& vertex : generator.Vertices()) {
    vertices.push_back({vertex.position, {vertex.uv0.x, vertex.uv0.y}, vertex.color});
  }
  std::vector<int> indices;
  for (int quad = 0; quad < std::ssize(vertices); quad += 4) {
    indices.insert(indices.end(), {quad, quad + 1, quad + 2, quad + 2, quad + 3, quad});
  }

  GlyphAtlas& atlas = GlyphAtlas::Current();
  atlas.Flush();
  // On a whole pixel, or the glyphs would blur.
  const Vector2 corner(RoundToInt(entry.rect.x + look.padding.left),
                       Screen::Height() - RoundToInt(entry.rect.y + look.padding.top));
  context.Draw(
      vertices, indices, Matrix4x4::Translate(corner),
      {.texture = atlas.GetTexture(), .tint = SettingOf(entry).color * Shade(entry), .clip = screenClip});
}

TextGenerationSettings TextSettingsOf(const GUIStyle& style, Vector2 size) {
  const auto [left, right, top, bottom] = style.padding;
  TextGenerationSettings settings;
  settings.font = style.font;
  settings.color = style.textColor;
  settings.fontSize = style.fontSize;
  settings.fontStyle = style.fontStyle;
  settings.richText = style.richText;
  settings.textAnchor = style.alignment;
  settings.horizontalOverflow = style.wordWrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
  settings.generationExtents = size - Vector2(left + right, top + bottom);
  settings.pivot = {0, 1};
  return settings;
}

}  // namespace engine
