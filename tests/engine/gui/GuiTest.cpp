#include "engine/gui/Gui.h"

#include <functional>

#include "engine/gui/GuiLayout.h"
#include "engine/input/Input.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class GuiHost : public Behaviour {
 public:
  std::function<void()> controls;

 private:
  void OnGUI() override { controls(); }
};

class GuiTest : public WorldTest {
 protected:
  GuiTest() { Screen::SetResolution(200, 200); }

  /// In pixels from the top left, like the controls.
  void Click(Vector2 pressAt, Vector2 releaseAt) {
    InputQueue::MoveMouse({pressAt.x, 200 - pressAt.y});
    InputQueue::Press(KeyCode::Mouse0);
    InputQueue::MoveMouse({releaseAt.x, 200 - releaseAt.y});
    InputQueue::Release(KeyCode::Mouse0);
    RunFrames(3);
  }

  GuiHost& host = Spawn<GuiHost>();
};

TEST_F(GuiTest, ControlsShowTintedFromTheTopLeftForOneFrame) {
  const GUIStyle style{.fontSize = 40, .padding = {10, 10, 2, 2}, .textColor = Color::White()};
  const Vector2 size = style.CalcSize("■");
  host.controls = [&] {
    GUI::SetColor(Color::Red());
    GUI::DrawTexture({0, 0, 200, 20}, Texture2D::White());
    GUI::SetColor(Color::Green());
    GUI::Label({Vector2(100, 100) - size / 2, size}, "■", style);
  };
  RunFrames(2);
  const Bitmap shot = TakeScreenshot();
  EXPECT_THAT(shot.At(100, 180), IsPixel(255, 0, 0));
  EXPECT_THAT(shot.At(100, 179), IsPixel(0, 0, 0));
  EXPECT_THAT(shot.At(100, 100), IsPixel(0, 255, 0));

  host.SetEnabled(false);
  RunFrames();
  EXPECT_THAT(TakeScreenshot().pixels, testing::Each(IsPixel(0, 0, 0)));
}

TEST_F(GuiTest, AButtonNeedsBothPressAndRelease) {
  int clicks = 0;
  host.controls = [&] { clicks += GUI::Button({10, 10, 50, 20}, "Go"); };
  RunFrames();
  Click({20, 20}, {20, 180});
  Click({20, 180}, {20, 20});
  EXPECT_EQ(clicks, 0);
  Click({20, 20}, {25, 25});
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, LaidOutControlsFlowAndScroll) {
  // A row 20 high from y = 4; then a view from 28 to 78 on ten rows that are 30 apart.
  std::vector<int> clicked;
  Vector2 scroll;
  host.controls = [&] {
    GUILayout::BeginHorizontal();
    for (const int id : {100, 101}) {
      if (GUILayout::Button("", GUI::Skin().button, {40, 20})) clicked.push_back(id);
    }
    GUILayout::EndHorizontal();
    scroll = GUILayout::BeginScrollView(scroll, {.height = 50});
    for (int row = 0; row < 10; ++row) {
      if (GUILayout::Button("", GUI::Skin().button, {100, 26})) clicked.push_back(row);
    }
    GUILayout::EndScrollView();
  };
  RunFrames();
  for (const Vector2 point : {Vector2(60, 10), Vector2(60, 100), Vector2(60, 65)}) Click(point, point);
  InputQueue::Scroll({0, -100});
  Click({60, 65}, {60, 65});
  EXPECT_THAT(clicked, testing::ElementsAre(101, 1, 9));
  EXPECT_EQ(scroll.y, 250);
}

}  // namespace
}  // namespace engine
