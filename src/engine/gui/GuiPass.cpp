#include "engine/gui/GuiPass.h"

#include "engine/input/Input.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextGenerator.h"

namespace engine {
namespace {

// How much of its colour a disabled control keeps.
constexpr Color kGreyed = {0.5f, 0.5f, 0.5f, 0.6f};

Rect ToScreen(Rect rect, float height) { return {rect.x, height - rect.YMax(), rect.width, rect.height}; }

Rect ToScreen(Rect rect) { return ToScreen(rect, static_cast<float>(Screen::Height())); }

}  // namespace

GuiPass& GuiPass::Current() { return WorldState<GuiPass>(); }

GuiPass::GuiPass() {
  // Room for a busy panel, so that its first pass does not grow the lists control by control.
  items.reserve(64);
  controls.reserve(32);
  // The step just before the controls run.
  World::Current().On(FrameStep::Draw).Add(ValuesOnly([this] { Begin(); }));
  OnOverlayDrawn().Add(ValuesOnly([this](DrawContext& context) { Draw(context); }));
  Sample();
}

void GuiPass::Sample() {
  mouse = Input::MousePosition();
  released = Input::GetMouseButtonUp(0);
  screenHeight = Screen::Height();
}

void GuiPass::Begin() {
  itemCount = 0;
  controlCount = 0;
  color = backgroundColor = Color::White();
  enabled = true;
  clip.reset();
  Sample();
  if (Input::GetMouseButtonDown(0)) pressPosition = mouse;
}

GuiPass::Item& GuiPass::NextItem() {
  if (itemCount == items.size()) items.emplace_back();
  return items[itemCount++];
}

void GuiPass::AddQuad(Rect rect, Ref<Texture> texture, Color tint) {
  if (tint.a <= 0) return;
  Item& item = NextItem();
  item.rect = rect;
  item.clip = clip;
  item.tint = tint * color * (enabled ? Color::White() : kGreyed);
  item.texture = texture;
  item.style.reset();
}

void GuiPass::AddText(Rect rect, size_t control, const GUIStyle& style, Color tint) {
  if (controls[control].text.empty() || (clip && !clip->Overlaps(rect))) return;
  Item& item = NextItem();
  item.rect = rect;
  item.clip = clip;
  item.tint = color * (enabled ? Color::White() : kGreyed);
  item.texture = nullptr;
  item.control = control;
  item.style = style;
  item.style->textColor = tint;
}

bool GuiPass::Holds(Rect rect, Vector2 screenPoint) const {
  return ToScreen(clip ? rect.Intersection(*clip) : rect, static_cast<float>(screenHeight))
      .Contains(screenPoint);
}

bool GuiPass::IsUnderMouse(Rect rect) const { return Holds(rect, mouse); }

bool GuiPass::IsClicked(Rect rect) const {
  return released && IsUnderMouse(rect) && pressPosition && Holds(rect, *pressPosition);
}

size_t GuiPass::NoteControl(GuiControl::Kind kind, Rect rect, std::string_view text) {
  if (controlCount == controls.size()) controls.emplace_back();
  GuiControl& control = controls[controlCount++];
  control.kind = kind;
  control.rect = rect;
  // A steady pass shows the same texts frame after frame: comparing is cheaper than copying again.
  if (control.text != text) control.text.assign(text);
  control.enabled = enabled;
  control.shown = clip ? rect.Intersection(*clip) : rect;
  return controlCount - 1;
}

Vector2 GuiPass::ScreenPointOf(const GuiControl& control) { return ToScreen(control.shown).Center(); }

void GuiPass::Draw(DrawContext& context) const {
  for (size_t index = 0; index < itemCount; ++index) {
    const Item& item = items[index];
    const std::optional<Rect> screenClip = item.clip ? std::optional(ToScreen(*item.clip)) : std::nullopt;
    if (item.style) {
      DrawText(context, item, controls[item.control].text, screenClip);
    } else {
      context.DrawQuad(ToScreen(item.rect), {0, 0, 1, 1}, {},
                       {.texture = item.texture, .tint = item.tint, .clip = screenClip});
    }
  }
}

void GuiPass::DrawText(DrawContext& context, const Item& item, std::string_view text,
                       std::optional<Rect> screenClip) {
  TextGenerator generator;
  generator.Populate(text, TextSettingsOf(*item.style, item.rect.Size()));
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
  const RectOffset padding = item.style->padding;
  const Vector2 corner(RoundToInt(item.rect.x + padding.left),
                       Screen::Height() - RoundToInt(item.rect.y + padding.top));
  context.Draw(vertices, indices, Matrix4x4::Translate(corner),
               {.texture = atlas.GetTexture(), .tint = item.tint, .clip = screenClip});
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
