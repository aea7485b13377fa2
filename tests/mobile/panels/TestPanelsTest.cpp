/*
 * Checks the step-by-step layout of the demo panels, then the scene menu and its return button,
 * through real GUI passes. A small panel records the rectangle of each layout step, and the tests
 * compare these with worked-out positions before and after changing the margins. The menu tests
 * look up drawn controls by their text, send mouse events through the input queue and count the
 * objects left alive. The return button outlives the menu that made it, so the order in which the
 * two are destroyed matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/assets/SceneManager.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiPass.h"
#include "engine/input/Input.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "mobile/MobileTypes.h"
#include "mobile/demo/panels/SceneMenu.h"
#include "mobile/demo/panels/TestPanelBase.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

using engine::GuiControl;
using engine::GuiPass;
using engine::Rect;

/// A title, a row of four, a second row, then a section with one button: the steps in that order.
class LayoutPanel : public TestPanelBase {
 public:
  // Holds the eight rectangles of the latest pass only, in step order: title 0, first row 1 to 4,
  // second row 5, heading 6, its row 7.
  std::vector<Rect> rects;
  int stylesMade = 0;

  void CreateLabelStyle() override {
    ++stylesMade;
    TestPanelBase::CreateLabelStyle();
  }

  // Calls the steps directly, outside a GUI pass, and leaves out the title. The heading is taken
  // before the row, because each step moves on from the one before.
  std::vector<Rect> HeadingAfterFirstRow() {
    ResetLayout();
    FirstRow();
    const Rect heading = SectionHeading();
    return {heading, FirstRow()};
  }

 private:
  // The steps share one running position, so the reset must come first; without it a pass would go
  // on from where the last one ended.
  void OnGUI() override {
    rects.clear();
    ResetLayout();
    rects.push_back(Title());
    rects.push_back(FirstRow());
    for (int column = 1; column < 4; ++column) rects.push_back(NextColumn());
    rects.push_back(NextRow());
    rects.push_back(SectionHeading());
    rects.push_back(FirstRow());
  }
};

class TestPanels : public WorldTest {
 protected:
  TestPanels() {
    RegisterMobileTypes();
    engine::Screen::SetResolution(1280, 720);
  }

  // Matches the whole text and returns copies, so a result can still be read after later frames.
  // Its size tells whether a control was drawn twice.
  static std::vector<GuiControl> Drawn(std::string_view text) {
    std::vector<GuiControl> found;
    for (const GuiControl& control : GuiPass::Current().Controls()) {
      if (control.text == text) found.push_back(control);
    }
    return found;
  }
};

TEST_F(TestPanels, TheLayoutStepsPlaceTitlesRowsAndSectionsFromTheMargins) {
  LayoutPanel& panel = Spawn<LayoutPanel>();
  RunFrames(2);
  // Columns stand 220 apart (200 wide and a gap of 20), rows 90 apart (75 high and 15). A title or
  // heading puts its row 50 lower, 10 to 60 and 290 to 340, and a heading stands 140 below the row
  // before it, 150 to 290.
  const std::vector<Rect> expected = {{10, 10, 1280, 40},  {10, 60, 200, 75},  {230, 60, 200, 75},
                                      {450, 60, 200, 75},  {670, 60, 200, 75}, {10, 150, 200, 75},
                                      {10, 290, 1280, 40}, {10, 340, 200, 75}};
  EXPECT_EQ(panel.rects, expected);
  // The style maker ran once, through the override, and every later pass starts again from the margins.
  EXPECT_EQ(panel.stylesMade, 1);
  RunFrames(3);
  EXPECT_EQ(panel.rects, expected);

  // The column step does not follow the button width: with a width of 100 the second column still
  // starts at 30 + 220 = 250. The second row is at 0 + 50 + 90 = 140.
  panel.StartX = 30;
  panel.StartY = 0;
  panel.ButtonWidth = 100;
  RunFrames();
  EXPECT_EQ(panel.rects[0], Rect(30, 0, 1280, 40));
  EXPECT_EQ(panel.rects[2], Rect(250, 50, 100, 75));
  EXPECT_EQ(panel.rects[5], Rect(30, 140, 100, 75));
}

TEST_F(TestPanels, AHeadingAfterTheFirstRowStandsAt200AndItsRowAt250) {
  LayoutPanel& panel = Spawn<LayoutPanel>();
  EXPECT_EQ(panel.HeadingAfterFirstRow(), (std::vector<Rect>{{10, 200, 1280, 40}, {10, 250, 200, 75}}));
}

TEST_F(TestPanels, TheLabelStyleIsWhiteBoldItalicAndWrapped) {
  const TestPanelBase& panel = Spawn<LayoutPanel>();
  EXPECT_EQ(panel.LabelStyle.textColor, engine::Color::White());
  EXPECT_EQ(panel.LabelStyle.fontSize, 16);
  EXPECT_EQ(panel.LabelStyle.fontStyle, engine::FontStyle::BoldAndItalic);
  EXPECT_EQ(panel.LabelStyle.alignment, engine::TextAnchor::UpperLeft);
  EXPECT_TRUE(panel.LabelStyle.wordWrap);
  EXPECT_EQ(panel.LabelStyle.background.a, 0);
  EXPECT_EQ(panel.LabelStyle.font, nullptr);
}

TEST_F(TestPanels, TheMenuMakesOneReturnButtonHowOftenItStarts) {
  Spawn<SceneMenuPanel>("Menu");
  RunFrames(2);
  const base::Ref<SceneReturnButton> made = SceneMenuPanel::ReturnButton();
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->GetGameObject().IsPersistent());
  engine::DestroyImmediate(engine::GameObject::Find("Menu"));
  Spawn<SceneMenuPanel>("Menu");
  RunFrames(2);
  // The count alone would also hold if the old button had been replaced by a new one; the
  // comparison after it rules that out.
  EXPECT_EQ(engine::FindObjectsOfType<SceneReturnButton>().size(), 1u);
  EXPECT_EQ(SceneMenuPanel::ReturnButton(), made);

  // Once destroyed, the next menu makes another.
  engine::DestroyImmediate(&made->GetGameObject());
  // The button is already gone when the menu is replaced, so the new menu starts with none to
  // find.
  engine::DestroyImmediate(engine::GameObject::Find("Menu"));
  Spawn<SceneMenuPanel>("Menu");
  RunFrames(2);
  EXPECT_EQ(engine::FindObjectsOfType<SceneReturnButton>().size(), 1u);
}

TEST_F(TestPanels, TheMenuGreysTheButtonsOfScenesThatAreNotThereAndTakesNoClickOnThem) {
  Spawn<SceneMenuPanel>("Menu");
  RunFrames(2);
  const std::vector<GuiControl> wrapper = Drawn("Wrapper A");
  ASSERT_EQ(wrapper.size(), 1u);
  EXPECT_EQ(wrapper[0].rect, Rect(10, 60, 200, 75));
  EXPECT_FALSE(wrapper[0].enabled);
  const std::string before = engine::SceneManager::GetActiveScene().name;
  // The click goes through the same queue as real input, aimed at the greyed button, so the
  // disabled state itself has to stop it.
  engine::InputQueue::MoveMouse(GuiPass::ScreenPointOf(wrapper[0]));
  engine::InputQueue::Press(engine::KeyCode::Mouse0);
  engine::InputQueue::Release(engine::KeyCode::Mouse0);
  RunFrames(3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name, before);
  ASSERT_EQ(Drawn("Hubs").size(), 1u);
  // On the menu's grid this is the third column, 10 + 2 * 220, and the eighth row, 60 + 7 * 90.
  EXPECT_EQ(Drawn("Hubs")[0].rect, Rect(450, 690, 200, 75));
}

TEST_F(TestPanels, TheReturnButtonShowsGreenAtTheTopRightOnlyAwayFromHome) {
  // The home scene starts as the active one, which is why the first frame draws no button.
  SceneReturnButton& button = SceneReturnButton::Create();
  EXPECT_EQ(button.HomeScene, SceneReturnButton::ActiveSceneName());
  // What a later control of the same pass sees.
  struct After : engine::Behaviour {
    // Would hold green if the button left its tint set for the controls drawn after it.
    engine::Color seen;
    void OnGUI() override { seen = engine::GUI::GetColor(); }
  };
  After& after = Spawn<After>();
  RunFrames();
  EXPECT_TRUE(Drawn(SceneReturnButton::kLabel).empty());

  button.HomeScene = "SomewhereElse";
  RunFrames();
  const std::vector<GuiControl> drawn = Drawn(SceneReturnButton::kLabel);
  ASSERT_EQ(drawn.size(), 1u);
  // 120 wide with 24 left free at the right edge: 1280 - 24 - 120 = 1136.
  EXPECT_EQ(drawn[0].rect, Rect(1280 - 144, 24, 120, 48));
  EXPECT_EQ(after.seen, engine::Color::White());
  const engine::Bitmap shot = engine::TakeScreenshot();
  // The button's grey background, tinted green: no red and no blue, from 24 pixels below the top edge.
  const auto pixel = shot.At(1280 - 140, 720 - 30);
  EXPECT_EQ(pixel.r, 0);
  EXPECT_GT(pixel.g, 0);
  EXPECT_EQ(pixel.b, 0);
}

}  // namespace
}  // namespace mobile
