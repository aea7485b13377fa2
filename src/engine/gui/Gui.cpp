#include "engine/gui/Gui.h"

#include <cmath>

#include "base/Describe.h"
#include "engine/gui/GuiPass.h"
#include "engine/scene/WorldState.h"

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

namespace {

/// The world's skin, which keeps `detail::runningSkin` pointing at itself while it lives.
struct SkinState {
  SkinState() { detail::runningSkin = &skin; }
  ~SkinState() { detail::runningSkin = nullptr; }
  SkinState(const SkinState&) = delete;
  SkinState& operator=(const SkinState&) = delete;

  GUISkin skin;
};

}  // namespace

GUISkin& detail::MakeSkin() { return WorldState<SkinState>().skin; }

Color GetColor() { return GuiPass::Current().GetColor(); }

void SetColor(Color color) { GuiPass::Current().SetColor(color); }

Color BackgroundColor() { return GuiPass::Current().BackgroundColor(); }

void SetBackgroundColor(Color color) { GuiPass::Current().SetBackgroundColor(color); }

bool Enabled() { return GuiPass::Current().Enabled(); }

void SetEnabled(bool enabled) { GuiPass::Current().SetEnabled(enabled); }

void DrawTexture(Rect rect, Ref<Texture> texture) {
  if (texture) GuiPass::Current().AddQuad(rect, texture, Color::White());
}

// `Label` and `Button` are beside the pass's note path, in GuiPass.cpp, so that a control costs one call; the
// skin's pointer is there too, so that they read it straight.

}  // namespace GUI
}  // namespace engine
