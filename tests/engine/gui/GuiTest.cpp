/*
 * Checks the immediate mode controls by what they draw, what they report and what the pass keeps
 * of them. Each test gives a host behaviour a function that shows controls, runs frames so that
 * OnGUI calls it, then reads pixels of a screenshot, counts clicks or looks at the controls of the
 * current GuiPass. Controls are placed from the top left, while the mouse and the screenshots
 * count y from the bottom, so on the 200 pixel screen the checks turn y over.
 */
#include "engine/gui/Gui.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/gui/GuiLayout.h"
#include "engine/gui/GuiPass.h"
#include "engine/input/Input.h"
#include "engine/render/Capture.h"
#include "engine/render/Screen.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class GuiHost : public Behaviour {
 public:
  // Must be set before a frame runs, since calling an empty std::function throws.
  std::function<void()> controls;

 private:
  void OnGUI() override { controls(); }
};

class GuiTest : public WorldTest {
 protected:
  GuiTest() { Screen::SetResolution(200, 200); }

  /// In pixels from the top left, like the controls.
  void Click(Vector2 pressAt, Vector2 releaseAt) {
    // Turns y over for the mouse: 20 from the top becomes 180 from the bottom.
    InputQueue::MoveMouse({pressAt.x, 200 - pressAt.y});
    InputQueue::Press(KeyCode::Mouse0);
    InputQueue::MoveMouse({releaseAt.x, 200 - releaseAt.y});
    InputQueue::Release(KeyCode::Mouse0);
    // A press and its release are not seen in the same frame, so the queued steps need more than
    // one frame to be taken.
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
    // Centred on (100, 100), so the pixel read there lies inside the solid glyph; its white text
    // takes the green tint unchanged.
    GUI::Label({Vector2(100, 100) - size / 2, size}, "■", style);
  };
  RunFrames(2);
  const Bitmap shot = TakeScreenshot();
  // The strip covers 0 to 20 from the top, which is rows 180 to 199 from the bottom; 179 is the
  // first row outside it.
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
  // The button spans y 10 to 30, so 180 lies outside: first only the press hits it, then only the
  // release.
  Click({20, 20}, {20, 180});
  Click({20, 180}, {20, 20});
  EXPECT_EQ(clicks, 0);
  Click({20, 20}, {25, 25});
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, ADisabledButtonShowsGreyedAndTakesNoClick) {
  int clicks = 0;
  const GUIStyle plain{.background = Color::White()};
  host.controls = [&] {
    GUI::SetEnabled(false);
    clicks += GUI::Button({0, 0, 50, 50}, "", plain);
    GUI::SetEnabled(true);
    // A click counts ten here and one on the disabled button, so the final sum of 10 tells which
    // button took a click, and that it took one.
    clicks += 10 * GUI::Button({100, 0, 50, 50}, "", plain);
  };
  RunFrames();
  // Half its colour, at 0.6 of its opacity over black: 255 * 0.5 * 0.6 = 76.5.
  const Bitmap shot = TakeScreenshot();
  EXPECT_THAT(shot.At(25, 175), IsPixel(77, 77, 77));
  EXPECT_THAT(shot.At(125, 175), IsPixel(255, 255, 255));
  Click({25, 25}, {25, 25});
  Click({125, 25}, {125, 25});
  EXPECT_EQ(clicks, 10);
  // The next frame starts enabled again, whatever the last control left.
  host.controls = [&] {
    GUI::SetEnabled(false);
    GUI::Label({0, 0, 10, 10}, "a");
  };
  RunFrames(2);
  host.controls = [&] { GUI::Label({0, 0, 10, 10}, GUI::Enabled() ? "on" : "off"); };
  RunFrames();
  ASSERT_EQ(GuiPass::Current().Controls().size(), 1u);
  EXPECT_EQ(GuiPass::Current().Controls()[0].text, "on");
}

TEST_F(GuiTest, TheTextUnderThePointerTakesTheHoverColourWhileItsControlIsOn) {
  const GUIStyle style{.fontSize = 40, .textColor = Color::Red(), .hoverTextColor = Color::Green()};
  const Vector2 size = style.CalcSize("■");
  bool on = true;
  host.controls = [&] {
    GUI::SetEnabled(on);
    GUI::Button({Vector2(50, 100) - size / 2, size}, "■", style);
    GUI::Button({Vector2(150, 100) - size / 2, size}, "■", style);
    // No hover colour: a label keeps its own.
    GUI::Label({Vector2(50, 40) - size / 2, size}, "■", {.fontSize = 40, .textColor = Color::Blue()});
  };
  InputQueue::MoveMouse({50, 100});
  RunFrames(2);
  Bitmap shot = TakeScreenshot();
  EXPECT_THAT(shot.At(50, 100), IsPixel(0, 255, 0));
  EXPECT_THAT(shot.At(150, 100), IsPixel(255, 0, 0));
  // The label stands 40 from the top, which is 160 from the bottom; moving there also takes the
  // hover off the first button.
  InputQueue::MoveMouse({50, 160});
  RunFrames(2);
  shot = TakeScreenshot();
  EXPECT_THAT(shot.At(50, 100), IsPixel(255, 0, 0));
  EXPECT_THAT(shot.At(50, 160), IsPixel(0, 0, 255));
  // Greyed and not hovered: 255 * 0.5 * 0.6 = 76.5 over black.
  on = false;
  InputQueue::MoveMouse({50, 100});
  RunFrames(2);
  EXPECT_THAT(TakeScreenshot().At(50, 100), IsPixel(77, 0, 0));
}

TEST_F(GuiTest, EachControlDrawsInTheStyleAndTintsThatHeldWhenItWasShown) {
  // One style, changed between the controls that are shown with it.
  GUIStyle style{.fontSize = 40};
  const Vector2 size = style.CalcSize("■");
  host.controls = [&] {
    // A change to the style after a control is shown must not reach that control, so the pass has
    // to keep the look as it was at the call.
    style.background = Color::Red();
    GUI::Button({0, 0, 50, 50}, "", style);
    style.background = Color::Blue();
    GUI::Button({50, 0, 50, 50}, "", style);
    GUI::Label({100, 0, 50, 50}, "", style);
    style.background = Color::White();
    GUI::SetBackgroundColor({1, 1, 0});
    GUI::Button({150, 0, 50, 50}, "", style);
    GUI::SetColor(Color::Green());
    // Tints multiply: a white background by (1, 1, 0) by green (0, 1, 0) gives green.
    GUI::Button({0, 50, 50, 50}, "", style);
    GUI::SetColor(Color::White());
    style.background = Color::Clear();
    // The yellow background tint still holds here but does not touch text: blue times (1, 1, 0)
    // would come out black.
    style.textColor = Color::Red();
    GUI::Label({Vector2(50, 150) - size / 2, size}, "■", style);
    style.textColor = Color::Blue();
    GUI::Label({Vector2(150, 150) - size / 2, size}, "■", style);
  };
  RunFrames(2);
  const Bitmap shot = TakeScreenshot();
  EXPECT_THAT(shot.At(25, 175), IsPixel(255, 0, 0));
  EXPECT_THAT(shot.At(75, 175), IsPixel(0, 0, 255));
  EXPECT_THAT(shot.At(125, 175), IsPixel(0, 0, 255));
  // The background tint only on what follows it, and the tint of all on what follows it too.
  EXPECT_THAT(shot.At(175, 175), IsPixel(255, 255, 0));
  EXPECT_THAT(shot.At(25, 125), IsPixel(0, 255, 0));
  EXPECT_THAT(shot.At(50, 50), IsPixel(255, 0, 0));
  EXPECT_THAT(shot.At(150, 50), IsPixel(0, 0, 255));
}

TEST_F(GuiTest, APassThatTakesMoreLooksThanItFirstHasRoomForDrawsEachControlInItsOwn) {
  // Eight backgrounds that each differ from the one before, more looks than a pass first keeps, then each
  // colour twice in a row, the second taking the look the first left: a 4 by 4 grid of 50 pixel cells.
  const Color colours[] = {Color::Red(), Color::Green(), Color::Blue(), Color::White()};
  std::vector<Color> cells;
  for (int cell = 0; cell < 8; ++cell) cells.push_back(colours[cell % 4]);
  // The index (cell - 8) / 2 runs 0, 0, 1, 1 up to 3, 3. Cell 9, for one, is red, stands in column
  // 1 of row 2 and is read at (75, 75).
  for (int cell = 8; cell < 16; ++cell) cells.push_back(colours[(cell - 8) / 2]);
  host.controls = [&] {
    for (size_t cell = 0; cell < cells.size(); ++cell) {
      // This style is gone after its round of the loop, long before the screenshot, so the pass
      // cannot lean on it for drawing.
      const GUIStyle style{.background = cells[cell]};
      GUI::Button({50.0f * static_cast<float>(cell % 4), 50.0f * static_cast<float>(cell / 4), 50, 50}, "",
                  style);
    }
  };
  RunFrames(2);
  const Bitmap shot = TakeScreenshot();
  for (size_t cell = 0; cell < cells.size(); ++cell) {
    const Color expected = cells[cell];
    // From the bottom left.
    EXPECT_THAT(shot.At(static_cast<int>(25 + 50 * (cell % 4)), static_cast<int>(175 - 50 * (cell / 4))),
                IsPixel(static_cast<int>(255 * expected.r), static_cast<int>(255 * expected.g),
                        static_cast<int>(255 * expected.b)))
        << "cell " << cell;
  }
}

TEST_F(GuiTest, ANotedControlsTextShowsWhereAndHowItIsAskedFor) {
  const GUIStyle style{.fontSize = 40};
  const Vector2 size = style.CalcSize("■");
  host.controls = [&] {
    GuiPass& pass = GuiPass::Current();
    GUI::DrawTexture({0, 0, 200, 20}, Texture2D::White());
    // The noted rectangle is not where the text shows. NoteControl returns an index, by which
    // AddText finds the text and draws it in the rectangle it is given. Both controls are noted
    // before either text is added, so the index decides, not the order of calls.
    const size_t first = pass.NoteControl(GuiControl::Kind::Label, {0, 0, 10, 10}, "■");
    GUI::DrawTexture({0, 180, 200, 20}, Texture2D::White());
    const size_t second = pass.NoteControl(GuiControl::Kind::Label, {0, 0, 10, 10}, "");
    pass.AddText({Vector2(50, 100) - size / 2, size}, first, style, Color::Green());
    // A control with no text shows none.
    pass.AddText({Vector2(150, 100) - size / 2, size}, second, style, Color::Green());
  };
  RunFrames(2);
  const Bitmap shot = TakeScreenshot();
  EXPECT_THAT(shot.At(50, 100), IsPixel(0, 255, 0));
  EXPECT_THAT(shot.At(150, 100), IsPixel(0, 0, 0));
  // Neither DrawTexture nor AddText adds to the list; the two notes do.
  EXPECT_EQ(GuiPass::Current().Controls().size(), 2u);
}

TEST_F(GuiTest, TheControlsOfTheLastFrameAreKeptWithTheirPlaces) {
  host.controls = [&] {
    GUI::Label({10, 10, 180, 40}, "Title");
    GUI::SetEnabled(false);
    GUI::Button({10, 60, 80, 30}, "Off");
    GUI::SetEnabled(true);
    GUILayout::BeginScrollView({}, {.height = 50});
    GUILayout::Button("Hidden", GUI::Skin().button, {100, 26});
    GUILayout::EndScrollView();
  };
  RunFrames(2);
  const std::span<const GuiControl> controls = GuiPass::Current().Controls();
  // The scroll view is no entry of its own, but the button inside it is.
  ASSERT_EQ(controls.size(), 3u);
  EXPECT_EQ(controls[0].kind, GuiControl::Kind::Label);
  EXPECT_EQ(controls[0].rect, Rect(10, 10, 180, 40));
  EXPECT_TRUE(controls[0].enabled);
  EXPECT_EQ(controls[1].kind, GuiControl::Kind::Button);
  EXPECT_EQ(controls[1].text, "Off");
  EXPECT_FALSE(controls[1].enabled);
  // From the bottom left: the middle of (10, 60, 80, 30) on a screen 200 high.
  EXPECT_EQ(GuiPass::ScreenPointOf(controls[1]), Vector2(50, 125));
  EXPECT_EQ(controls[2].text, "Hidden");
  // The list belongs to the latest pass, so a frame that shows nothing empties it.
  host.controls = [] {};
  RunFrames();
  EXPECT_TRUE(GuiPass::Current().Controls().empty());
}

TEST_F(GuiTest, AControlKeepsItsTextAtEveryLengthAndEveryChange) {
  // Every length from none to past three words, then one letter changed at each place in turn.
  std::vector<std::string> texts;
  // 24 letters fill three words of 8 bytes, and length 25 goes one past them.
  for (size_t size = 0; size <= 25; ++size)
    texts.push_back(std::string("abcdefghijklmnopqrstuvwxyz").substr(0, size));
  host.controls = [&] {
    for (const std::string& text : texts) GUI::Label({0, 0, 10, 10}, text);
  };
  const auto expectShown = [&] {
    // Fetched again after each frame, because a pass fills the list anew. The ASSERT_EQ below
    // leaves only this lambda, not the test.
    const std::span<const GuiControl> controls = GuiPass::Current().Controls();
    ASSERT_EQ(controls.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(controls[i].text, texts[i]);
  };
  RunFrames();
  expectShown();
  for (size_t place = 0; place < 25; ++place) {
    for (std::string& text : texts) {
      if (place < text.size()) text[place] = '#';
    }
    RunFrames();
    expectShown();
    for (std::string& text : texts) {
      // Puts the letter back, as position 0 holds 'a', 1 holds 'b' and so on, so the next place is
      // tried on unchanged alphabets.
      if (place < text.size()) text[place] = static_cast<char>('a' + place);
    }
  }
}

TEST_F(GuiTest, APassPastItsFirstRoomKeepsEveryControlAndDrawsTheLast) {
  // More controls and more text than a pass first has room for, and the controls asked for on the way.
  constexpr size_t kLabels = 100;
  const auto textOf = [](size_t label) { return "The label numbered " + std::to_string(label); };
  size_t seenMidway = 0;
  host.controls = [&] {
    for (size_t label = 0; label < kLabels; ++label) {
      // At y 1000 the labels lie below the 200 pixel screen: they are noted but cannot show up in
      // the pixels checked.
      GUI::Label({0, 1000, 10, 10}, textOf(label));
      // Label 39 is the fortieth, so the list read inside the pass holds this frame's controls up
      // to that moment.
      if (label == 39) seenMidway = GuiPass::Current().Controls().size();
    }
    GUI::Button({150, 150, 40, 40}, "");
  };
  RunFrames(2);
  EXPECT_EQ(seenMidway, 40u);
  const std::span<const GuiControl> controls = GuiPass::Current().Controls();
  ASSERT_EQ(controls.size(), kLabels + 1);
  for (size_t label = 0; label < kLabels; ++label) EXPECT_EQ(controls[label].text, textOf(label));
  EXPECT_EQ(controls[kLabels].kind, GuiControl::Kind::Button);
  EXPECT_EQ(controls[kLabels].rect, Rect(150, 150, 40, 40));
  // From the bottom left: the button covers 10 to 50 upwards, its background (0.25, 0.25, 0.28) at 0.9 over
  // black, and nothing is drawn above it.
  const Bitmap shot = TakeScreenshot();
  // 255 * 0.25 * 0.9 = 57.4 and 255 * 0.28 * 0.9 = 64.3.
  EXPECT_THAT(shot.At(170, 30), IsPixel(57, 57, 64));
  EXPECT_THAT(shot.At(170, 100), IsPixel(0, 0, 0));
}

TEST_F(GuiTest, TheSkinAndThePassEndWithTheirWorld) {
  GUI::Skin().button.fontSize = 30;
  host.controls = [] { GUI::Label({0, 0, 10, 10}, "old"); };
  RunFrames();
  ASSERT_EQ(GuiPass::Current().Controls().size(), 1u);

  Restart();
  EXPECT_EQ(GUI::Skin().button.fontSize, 14);
  EXPECT_TRUE(GuiPass::Current().Controls().empty());
  // The fixture's host belonged to the world that ended, so the new world needs one of its own.
  Spawn<GuiHost>().controls = [] { GUI::Button({0, 0, 10, 10}, "new"); };
  RunFrames();
  ASSERT_EQ(GuiPass::Current().Controls().size(), 1u);
  EXPECT_EQ(GuiPass::Current().Controls()[0].text, "new");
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
    // The position goes in and the moved one comes back, so it has to be stored outside the
    // function to last from frame to frame.
    scroll = GUILayout::BeginScrollView(scroll, {.height = 50});
    for (int row = 0; row < 10; ++row) {
      if (GUILayout::Button("", GUI::Skin().button, {100, 26})) clicked.push_back(row);
    }
    GUILayout::EndScrollView();
  };
  RunFrames();
  // The first point hits the second button of the row. The next lies below the view's end at 78,
  // where row 2 would be without clipping, and hits nothing. The last is 65 - 28 = 37 into the
  // view, on row 1, which covers 30 to 56.
  for (const Vector2 point : {Vector2(60, 10), Vector2(60, 100), Vector2(60, 65)}) Click(point, point);
  // Ten rows of 30 in a view of 50 leave 300 - 50 = 250 to scroll, and the larger turn stops
  // there. The same point is then 37 + 250 = 287 into the rows, on row 9, which starts at 270.
  InputQueue::Scroll({0, -100});
  Click({60, 65}, {60, 65});
  EXPECT_THAT(clicked, testing::ElementsAre(101, 1, 9));
  EXPECT_EQ(scroll.y, 250);
}

}  // namespace
}  // namespace engine
