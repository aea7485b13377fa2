#include "engine/gui/Gui.h"

#include <cmath>

#include "base/Describe.h"
#include "engine/gui/GuiPass.h"

namespace engine {

void Describe(base::TypeBuilder<GUIStyle>& type) {
  type.Field("font", &GUIStyle::font)
      .Field("fontSize", &GUIStyle::fontSize)
      .Field("fontStyle", &GUIStyle::fontStyle)
      .Field("alignment", &GUIStyle::alignment)
      .Field("richText", &GUIStyle::richText)
      .Field("wordWrap", &GUIStyle::wordWrap)
      .Field("padding", &GUIStyle::padding)
      .Field("textColor", &GUIStyle::textColor)
      .Field("hoverTextColor", &GUIStyle::hoverTextColor)
      .Field("background", &GUIStyle::background)
      .Field("border", &GUIStyle::border)
      .Field("margin", &GUIStyle::margin)
      .Field("overflow", &GUIStyle::overflow);
}

Vector2 GUIStyle::CalcSize(std::string_view text) const {
  TextGenerationSettings settings = TextSettingsOf(*this, Vector2::Zero());
  settings.horizontalOverflow = HorizontalWrapMode::Overflow;
  TextLayout layout;
  layout.Set(text, settings);
  return {std::ceil(layout.Size().x) + padding.left + padding.right,
          std::ceil(layout.Size().y) + padding.top + padding.bottom};
}

namespace GUI {

GUISkin& Skin() { return WorldState<GUISkin>(); }

Color GetColor() { return GuiPass::Current().color; }

void SetColor(Color color) { GuiPass::Current().color = color; }

Color BackgroundColor() { return GuiPass::Current().backgroundColor; }

void SetBackgroundColor(Color color) { GuiPass::Current().backgroundColor = color; }

bool Enabled() { return GuiPass::Current().enabled; }

void SetEnabled(bool enabled) { GuiPass::Current().enabled = enabled; }

void DrawTexture(Rect rect, Ref<Texture> texture) {
  if (texture) GuiPass::Current().AddQuad(rect, texture, Color::White());
}

namespace {

void Show(GuiPass& pass, GuiControl::Kind kind, Rect rect, std::string_view text, const GUIStyle& style) {
  const size_t control = pass.NoteControl(kind, rect, text);
  const bool hovered = pass.enabled && style.hoverTextColor.a > 0 && pass.IsUnderMouse(rect);
  pass.AddQuad(rect, nullptr, style.background * pass.backgroundColor);
  pass.AddText(rect, control, style, hovered ? style.hoverTextColor : style.textColor);
}

}  // namespace

void Label(Rect rect, std::string_view text, const GUIStyle& style) {
  GuiPass& pass = GuiPass::Current();
  Show(pass, GuiControl::Kind::Label, rect, text, style);
}

bool Button(Rect rect, std::string_view text, const GUIStyle& style) {
  GuiPass& pass = GuiPass::Current();
  Show(pass, GuiControl::Kind::Button, rect, text, style);
  return pass.enabled && pass.IsClicked(rect);
}

}  // namespace GUI
}  // namespace engine
