#pragma once

#include <string_view>

#include "base/Describe.h"
#include "base/Ref.h"
#include "engine/gui/Gui.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Behaviour.h"

namespace mobile {

/// The base of the immediate-mode test panels: one label style for titles and headings, a layout cursor that
/// every GUI pass starts again from the top left, and a scene switch. It draws nothing itself.
class TestPanelBase : public engine::Behaviour {
 public:
  static void Describe(base::TypeBuilder<TestPanelBase>& type);

  /// White, 16 points, bold and italic, from the upper left, wrapped; the built-in font, no background.
  virtual void CreateLabelStyle();
  /// Makes the label style, through `CreateLabelStyle` so that a panel's own maker serves.
  void OnStartup();
  void ResetLayout();
  /// Replaces every loaded scene with the named one, by the next frame.
  void LoadScene(std::string_view name);

  engine::GUIStyle LabelStyle;
  int ButtonWidth = 200;
  int ButtonHeight = 75;
  float CursorY = 20;
  float CursorX = 10;
  float StartX = 10;
  float StartY = 10;
  float ColumnStep = 220;
  float RowStep = 90;
  float TitleStep = 50;

 protected:
  /// A panel's own waking, once the label style is made.
  virtual void OnAwake() {}

  // The layout steps, each giving the rectangle of the element that it places. They are here, where the
  // compiler sees them, because a pass takes one for each control.
  /// Where the cursor is, the screen's width and 40 high; the cursor stays.
  engine::Rect Title() const { return {CursorX, CursorY, static_cast<float>(engine::Screen::Width()), 40}; }
  engine::Rect FirstRow() {
    CursorY += TitleStep;
    return ButtonAtCursor();
  }
  engine::Rect NextColumn() {
    CursorX += ColumnStep;
    return ButtonAtCursor();
  }
  engine::Rect NextRow() {
    CursorX = StartX;
    CursorY += RowStep;
    return ButtonAtCursor();
  }
  engine::Rect SectionHeading() {
    CursorX = StartX;
    CursorY += RowStep + TitleStep;
    return Title();
  }
  engine::Rect ButtonAtCursor() const {
    return {CursorX, CursorY, static_cast<float>(ButtonWidth), static_cast<float>(ButtonHeight)};
  }

 private:
  void Awake() final;
};

}  // namespace mobile
