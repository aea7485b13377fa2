#pragma once

#include <string_view>

#include "base/Describe.h"
#include "base/Ref.h"
#include "engine/gui/Gui.h"
#include "engine/math/Rect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Behaviour.h"

namespace mobile {

/// The layout cursor of a test panel and the steps that move it, as a value. A pass that keeps one in a
/// local variable lets the compiler hold it in registers: the panel's own cursor is a member, which every
/// control's call might change, so each step would store it and load it again.
struct PanelLayout {
  float cursorX = 0;
  float cursorY = 0;
  float startX = 0;
  float columnStep = 0;
  float rowStep = 0;
  float titleStep = 0;
  float buttonWidth = 0;
  float buttonHeight = 0;
  /// The screen's, which holds for a whole pass.
  float titleWidth = 0;

  /// Where the cursor is, `titleWidth` wide and 40 high; the cursor stays.
  engine::Rect Title() const { return {cursorX, cursorY, titleWidth, 40}; }
  engine::Rect FirstRow() {
    cursorY += titleStep;
    return ButtonAtCursor();
  }
  engine::Rect NextColumn() {
    cursorX += columnStep;
    return ButtonAtCursor();
  }
  engine::Rect NextRow() {
    cursorX = startX;
    cursorY += rowStep;
    return ButtonAtCursor();
  }
  engine::Rect SectionHeading() {
    cursorX = startX;
    cursorY += rowStep + titleStep;
    return Title();
  }
  engine::Rect ButtonAtCursor() const { return {cursorX, cursorY, buttonWidth, buttonHeight}; }
};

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

  /// The cursor and the steps as they stand, and the screen's width, for a pass to move in a local variable.
  PanelLayout Layout() const {
    PanelLayout layout = Cursor();
    layout.titleWidth = static_cast<float>(engine::Screen::Width());
    return layout;
  }
  /// `ResetLayout`, and the cursor from there.
  PanelLayout StartLayout() {
    ResetLayout();
    return Layout();
  }
  /// Leaves the panel's cursor where a local layout ended.
  void KeepLayout(const PanelLayout& layout) {
    CursorX = layout.cursorX;
    CursorY = layout.cursorY;
  }

  // The layout steps on the panel's own cursor, each giving the rectangle of the element that it places.
  engine::Rect Title() const { return Layout().Title(); }
  engine::Rect FirstRow() { return Step(&PanelLayout::FirstRow); }
  engine::Rect NextColumn() { return Step(&PanelLayout::NextColumn); }
  engine::Rect NextRow() { return Step(&PanelLayout::NextRow); }
  engine::Rect SectionHeading() {
    engine::Rect heading = Step(&PanelLayout::SectionHeading);
    heading.width = static_cast<float>(engine::Screen::Width());
    return heading;
  }
  engine::Rect ButtonAtCursor() const { return Cursor().ButtonAtCursor(); }

 private:
  /// `Layout` without the screen's width, which a step of a button does not need.
  PanelLayout Cursor() const {
    return {.cursorX = CursorX,
            .cursorY = CursorY,
            .startX = StartX,
            .columnStep = ColumnStep,
            .rowStep = RowStep,
            .titleStep = TitleStep,
            .buttonWidth = static_cast<float>(ButtonWidth),
            .buttonHeight = static_cast<float>(ButtonHeight)};
  }

  engine::Rect Step(engine::Rect (PanelLayout::*step)()) {
    PanelLayout layout = Cursor();
    const engine::Rect placed = (layout.*step)();
    KeepLayout(layout);
    return placed;
  }

  void Awake() final;
};

}  // namespace mobile
