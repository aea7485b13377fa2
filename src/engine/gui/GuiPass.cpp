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
  GrowEntries();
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
  entryCount = 0;
  controlCount = 0;
  textSize = 0;
  publishedCount = 0;
  color = backgroundColor = Color::White();
  enabled = true;
  clip.reset();
  Sample();
  if (Input::GetMouseButtonDown(0)) pressPosition = mouse;
}

void GuiPass::GrowEntries() {
  entries.resize(entries.empty() ? 64 : 2 * entries.size());
  entryRoom = entries.size();
}

GuiPass::Entry& GuiPass::NextEntry(Rect rect) {
  if (entryCount == entryRoom) [[unlikely]]
    GrowEntries();
  Entry& entry = entries[entryCount++];
  entry.rect = rect;
  entry.clip = clip;
  entry.control = Entry::kNoControl;
  entry.hasQuad = false;
  entry.hasText = false;
  return entry;
}

Color GuiPass::Shade() const { return enabled ? Color::White() : kGreyed; }

void GuiPass::SetQuad(Entry& entry, Ref<Texture> texture, Color tint) const {
  entry.hasQuad = true;
  entry.tint = tint * color * Shade();
  entry.texture = texture;
}

void GuiPass::AddQuad(Rect rect, Ref<Texture> texture, Color tint) {
  if (tint.a > 0) SetQuad(NextEntry(rect), texture, tint);
}

void GuiPass::SetText(Entry& entry, const GUIStyle& style, Color tint, Color hoverColor) const {
  entry.hasText = true;
  entry.textTint = color * Shade();
  entry.hoverColor = hoverColor;
  TextLook& look = entry.look;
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
  // Controls are numbered in the order of their entries, which quads and lone texts also take.
  for (size_t index = entryCount; index-- > 0;) {
    const Entry& shown = entries[index];
    if (shown.control == Entry::kNoControl || shown.control > control) continue;
    if (shown.control < control) return;
    if (shown.textSize == 0 || (clip && !clip->Overlaps(rect))) return;
    const uint32_t start = shown.textStart;
    const uint32_t size = shown.textSize;
    Entry& entry = NextEntry(rect);
    entry.textStart = start;
    entry.textSize = size;
    entry.enabled = enabled;
    SetText(entry, style, tint, Color::Clear());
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

bool GuiPass::IsUnderMouse(Rect rect) const { return Holds(rect, clip, mouse); }

bool GuiPass::IsClicked(Rect rect) const {
  return released && IsUnderMouse(rect) && pressPosition && Holds(rect, clip, *pressPosition);
}

bool GuiPass::Hovered(const Entry& entry) const {
  // The pointer is read once a pass, so this is what a test while the control was shown would have said.
  return entry.enabled && entry.hoverColor.a > 0 && Holds(entry.rect, entry.clip, mouse);
}

void GuiPass::GrowTexts(size_t size) { texts.resize(std::max(2 * texts.size(), textSize + size)); }

// Every control's note takes this path, so it is written out where it is taken instead of called.
[[gnu::always_inline]] inline GuiPass::Entry& GuiPass::Note(GuiControl::Kind kind, Rect rect,
                                                            std::string_view text) {
  if (textSize + text.size() > texts.size()) [[unlikely]]
    GrowTexts(text.size());
  CopyText(texts.data() + textSize, text);
  Entry& entry = NextEntry(rect);
  entry.textStart = static_cast<uint32_t>(textSize);
  entry.textSize = static_cast<uint32_t>(text.size());
  entry.control = static_cast<uint32_t>(controlCount++);
  entry.kind = kind;
  entry.enabled = enabled;
  textSize += text.size();
  return entry;
}

size_t GuiPass::NoteControl(GuiControl::Kind kind, Rect rect, std::string_view text) {
  return Note(kind, rect, text).control;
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
    control.enabled = entry.enabled;
    control.shown = entry.clip ? entry.rect.Intersection(*entry.clip) : entry.rect;
    // Those who look mostly look at the same texts frame after frame: comparing is cheaper than copying.
    const std::string_view text = TextOf(entry);
    if (!SameText(control.text, text)) control.text.assign(text);
  }
  publishedCount = entryCount;
}

[[gnu::always_inline]] inline size_t GuiPass::Show(GuiControl::Kind kind, Rect rect, std::string_view text,
                                                   const GUIStyle& style) {
  Entry& entry = Note(kind, rect, text);
  // As `AddQuad` and then `AddText` would add them, in the control's own entry; the hover look is chosen when
  // it is drawn.
  const Color background = style.background * backgroundColor;
  if (!(background.a <= 0)) SetQuad(entry, nullptr, background);
  if (!text.empty() && !(clip && !clip->Overlaps(rect)))
    SetText(entry, style, style.textColor, style.hoverTextColor);
  return entry.control;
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
  for (size_t index = 0; index < entryCount; ++index) {
    const Entry& entry = entries[index];
    if (!entry.hasQuad && !entry.hasText) continue;
    const std::optional<Rect> screenClip = entry.clip ? std::optional(ToScreen(*entry.clip)) : std::nullopt;
    if (entry.hasQuad) {
      context.DrawQuad(ToScreen(entry.rect), {0, 0, 1, 1}, {},
                       {.texture = entry.texture, .tint = entry.tint, .clip = screenClip});
    }
    if (entry.hasText) DrawText(context, entry, screenClip);
  }
}

void GuiPass::DrawText(DrawContext& context, const Entry& entry, std::optional<Rect> screenClip) const {
  const TextLook& look = entry.look;
  const GUIStyle style{.font = look.font,
                       .fontSize = look.fontSize,
                       .fontStyle = look.fontStyle,
                       .alignment = look.alignment,
                       .richText = look.richText,
                       .wordWrap = look.wordWrap,
                       .padding = look.padding,
                       .textColor = Hovered(entry) ? entry.hoverColor : look.textColor};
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
  context.Draw(vertices, indices, Matrix4x4::Translate(corner),
               {.texture = atlas.GetTexture(), .tint = entry.textTint, .clip = screenClip});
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
