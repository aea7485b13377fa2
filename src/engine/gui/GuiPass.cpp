#include "engine/gui/GuiPass.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

void CopyText(char* to, std::string_view text) {
  const char* from = text.data();
  const size_t size = text.size();
  if (size >= sizeof(uint64_t)) {
    for (size_t at = 0; at + sizeof(uint64_t) < size; at += sizeof(uint64_t)) {
      PutWord(to + at, WordAt<uint64_t>(from + at));
    }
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

}  // namespace

GuiPass* GuiPass::running = nullptr;

GuiPass& GuiPass::Make() { return WorldState<GuiPass>(); }

GuiPass::GuiPass() {
  // Room for a busy panel, so that its first pass does not grow the lists control by control.
  items.resize(64);
  notes.resize(32);
  controls.reserve(32);
  texts.resize(1024);
  // The step just before the controls run.
  World::Current().On(FrameStep::Draw).Add(ValuesOnly([this] { Begin(); }));
  OnOverlayDrawn().Add(ValuesOnly([this](DrawContext& context) { Draw(context); }));
  Sample();
  running = this;
}

GuiPass::~GuiPass() {
  if (running == this) running = nullptr;
}

void GuiPass::Sample() {
  mouse = Input::MousePosition();
  released = Input::GetMouseButtonUp(0);
  screenHeight = Screen::Height();
}

void GuiPass::Begin() {
  itemCount = 0;
  controlCount = 0;
  textSize = 0;
  publishedCount = 0;
  color = backgroundColor = Color::White();
  enabled = true;
  clip.reset();
  Sample();
  if (Input::GetMouseButtonDown(0)) pressPosition = mouse;
}

GuiPass::Item& GuiPass::NextItem(Rect rect) {
  if (itemCount == items.size()) [[unlikely]]
    items.resize(2 * items.size());
  Item& item = items[itemCount++];
  item.rect = rect;
  item.clip = clip;
  item.hasQuad = false;
  item.control = Item::kNoText;
  return item;
}

Color GuiPass::Shade() const { return enabled ? Color::White() : kGreyed; }

void GuiPass::SetQuad(Item& item, Ref<Texture> texture, Color tint) const {
  item.hasQuad = true;
  item.tint = tint * color * Shade();
  item.texture = texture;
}

void GuiPass::AddQuad(Rect rect, Ref<Texture> texture, Color tint) {
  if (tint.a > 0) SetQuad(NextItem(rect), texture, tint);
}

bool GuiPass::ShowsText(Rect rect, size_t control) const {
  return notes[control].textSize > 0 && !(clip && !clip->Overlaps(rect));
}

void GuiPass::SetText(Item& item, size_t control, const GUIStyle& style, Color tint) const {
  item.control = static_cast<uint32_t>(control);
  item.textTint = color * Shade();
  TextLook& look = item.look;
  look.font = style.font;
  look.padding = style.padding;
  look.textColor = tint;
  look.fontSize = style.fontSize;
  look.fontStyle = style.fontStyle;
  look.alignment = style.alignment;
  look.richText = style.richText;
  look.wordWrap = style.wordWrap;
}

void GuiPass::AddText(Rect rect, size_t control, const GUIStyle& style, Color tint) {
  if (ShowsText(rect, control)) SetText(NextItem(rect), control, style, tint);
}

bool GuiPass::Holds(Rect rect, Vector2 screenPoint) const {
  // `ToScreen(shown).Contains(screenPoint)`, worked out in place because every button asks.
  const Rect shown = clip ? rect.Intersection(*clip) : rect;
  const float bottom = static_cast<float>(screenHeight) - shown.YMax();
  return screenPoint.x >= shown.x && screenPoint.x < shown.XMax() && screenPoint.y >= bottom &&
         screenPoint.y < bottom + shown.height;
}

bool GuiPass::IsUnderMouse(Rect rect) const { return Holds(rect, mouse); }

bool GuiPass::IsClicked(Rect rect) const {
  return released && IsUnderMouse(rect) && pressPosition && Holds(rect, *pressPosition);
}

void GuiPass::GrowNotes() { notes.resize(2 * notes.size()); }

void GuiPass::GrowTexts(size_t size) { texts.resize(std::max(2 * texts.size(), textSize + size)); }

// Every control's note takes this path, so it is written out where it is taken instead of called.
[[gnu::always_inline]] inline size_t GuiPass::Note(GuiControl::Kind kind, Rect rect, std::string_view text) {
  if (controlCount == notes.size()) [[unlikely]]
    GrowNotes();
  if (textSize + text.size() > texts.size()) [[unlikely]]
    GrowTexts(text.size());
  CopyText(texts.data() + textSize, text);
  ControlNote& note = notes[controlCount];
  note.rect = rect;
  note.shown = clip ? rect.Intersection(*clip) : rect;
  note.textStart = static_cast<uint32_t>(textSize);
  note.textSize = static_cast<uint32_t>(text.size());
  note.kind = kind;
  note.enabled = enabled;
  textSize += text.size();
  return controlCount++;
}

size_t GuiPass::NoteControl(GuiControl::Kind kind, Rect rect, std::string_view text) {
  return Note(kind, rect, text);
}

std::span<const GuiControl> GuiPass::Controls() const {
  if (publishedCount != controlCount) Publish();
  return {controls.data(), controlCount};
}

void GuiPass::Publish() const {
  if (controls.size() < controlCount) controls.resize(controlCount);
  for (size_t index = publishedCount; index < controlCount; ++index) {
    const ControlNote& note = notes[index];
    GuiControl& control = controls[index];
    control.kind = note.kind;
    control.rect = note.rect;
    control.enabled = note.enabled;
    control.shown = note.shown;
    // Those who look mostly look at the same texts frame after frame: comparing is cheaper than copying.
    const std::string_view text = TextOf(index);
    if (!SameText(control.text, text)) control.text.assign(text);
  }
  publishedCount = controlCount;
}

[[gnu::always_inline]] inline size_t GuiPass::Show(GuiControl::Kind kind, Rect rect, std::string_view text,
                                                   const GUIStyle& style) {
  const size_t control = Note(kind, rect, text);
  // As `AddQuad` and then `AddText` would add them, in one item.
  const Color background = style.background * backgroundColor;
  const bool hasQuad = !(background.a <= 0);
  const bool hasText = !text.empty() && !(clip && !clip->Overlaps(rect));
  if (!hasQuad && !hasText) return control;
  Item& item = NextItem(rect);
  if (hasQuad) SetQuad(item, nullptr, background);
  if (hasText) {
    const bool hovered = enabled && style.hoverTextColor.a > 0 && IsUnderMouse(rect);
    SetText(item, control, style, hovered ? style.hoverTextColor : style.textColor);
  }
  return control;
}

size_t GuiPass::ShowControl(GuiControl::Kind kind, Rect rect, std::string_view text, const GUIStyle& style) {
  return Show(kind, rect, text, style);
}

void GUI::Label(Rect rect, std::string_view text, const GUIStyle& style) {
  GuiPass::Current().Show(GuiControl::Kind::Label, rect, text, style);
}

bool GUI::Button(Rect rect, std::string_view text, const GUIStyle& style) {
  GuiPass& pass = GuiPass::Current();
  pass.Show(GuiControl::Kind::Button, rect, text, style);
  return pass.enabled && pass.IsClicked(rect);
}

Vector2 GuiPass::ScreenPointOf(const GuiControl& control) { return ToScreen(control.shown).Center(); }

void GuiPass::Draw(DrawContext& context) const {
  for (size_t index = 0; index < itemCount; ++index) {
    const Item& item = items[index];
    const std::optional<Rect> screenClip = item.clip ? std::optional(ToScreen(*item.clip)) : std::nullopt;
    if (item.hasQuad) {
      context.DrawQuad(ToScreen(item.rect), {0, 0, 1, 1}, {},
                       {.texture = item.texture, .tint = item.tint, .clip = screenClip});
    }
    if (item.control != Item::kNoText) DrawText(context, item, screenClip);
  }
}

void GuiPass::DrawText(DrawContext& context, const Item& item, std::optional<Rect> screenClip) const {
  const TextLook& look = item.look;
  const GUIStyle style{.font = look.font,
                       .fontSize = look.fontSize,
                       .fontStyle = look.fontStyle,
                       .alignment = look.alignment,
                       .richText = look.richText,
                       .wordWrap = look.wordWrap,
                       .padding = look.padding,
                       .textColor = look.textColor};
  TextGenerator generator;
  generator.Populate(TextOf(item.control), TextSettingsOf(style, item.rect.Size()));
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
  const Vector2 corner(RoundToInt(item.rect.x + look.padding.left),
                       Screen::Height() - RoundToInt(item.rect.y + look.padding.top));
  context.Draw(vertices, indices, Matrix4x4::Translate(corner),
               {.texture = atlas.GetTexture(), .tint = item.textTint, .clip = screenClip});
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
