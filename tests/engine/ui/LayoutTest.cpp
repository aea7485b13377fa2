/*
 * Checks where layout components put their children. Building a canvas from prefab text also runs
 * frames, so the first places can be read at once; after a later change, a frame or a forced
 * update has to come before they are read again. Places are in screen pixels from the bottom left.
 */
#include "CanvasTest.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using testing::ElementsAre;
using LayoutTest = CanvasTest;

TEST_F(LayoutTest, TheScalerKeepsTheReferenceAreaOnScreen) {
  Build(R"("CanvasScaler": {"referenceResolution": [200, 100]}, "+Corner": {"rect": "top-right 0 0 20 10"})");
  // The scale is the smaller of 400 / 200 and 300 / 100, so 2, and the canvas measures 200 by 150
  // units. At 900 by 300 it is the smaller of 4.5 and 3.
  EXPECT_EQ(root->GetRectTransform().GetRect().Size(), Vector2(200, 150));
  EXPECT_THAT(Place("Corner"), ElementsAre(360, 280, 40, 20));

  Screen::SetResolution(900, 300);
  RunFrames();
  EXPECT_THAT(Place("Corner"), ElementsAre(840, 270, 60, 30));
}

TEST_F(LayoutTest, ARowAlignsItsActiveChildrenAndFollowsThem) {
  Build(R"("+Row": {"rect": "bottom-left 0 0 200 50",
    "HorizontalLayoutGroup": {"padding": [10, 30, 0, 10], "spacing": 10, "childAlignment": "MiddleCenter"},
    "+A": {"rect": "size 40 20"}, "+Loose": {"rect": "size 8 8", "LayoutElement": {"ignoreLayout": true}},
    "+B": {"rect": "size 60 40", "Image": {}}})");
  // Padding is left, right, top, bottom. The children take 40 + 10 + 60 = 110 of the 160 inside
  // it, half of the spare 50 goes in front, and A starts at 10 + 25 = 35. Loose stays in the
  // middle of the row.
  EXPECT_THAT(Place("Row/A"), ElementsAre(35, 20, 40, 20));
  EXPECT_THAT(Place("Row/B"), ElementsAre(85, 10, 60, 40));
  EXPECT_THAT(Place("Row/Loose"), ElementsAre(96, 21, 8, 8));

  At("Row/B").SetAsFirstSibling();
  RunFrames();
  EXPECT_EQ(Place("Row/A")[0], 105);
  At("Row/B").GetGameObject().SetActive(false);
  RunFrames();
  EXPECT_EQ(Place("Row/A")[0], 70);
}

TEST_F(LayoutTest, AChildWithoutAGraphicStillLeavesItsRow) {
  Build(R"("+Row": {"rect": "bottom-left 0 0 200 50", "HorizontalLayoutGroup": {},
    "+Bare": {"rect": "size 40 20"}, "+Next": {"rect": "size 40 20"}})");
  // Bare draws nothing, so no graphic can tell the row of the change; the row must still close up
  // and open again.
  At("Row/Bare").GetGameObject().SetActive(false);
  RunFrames();
  EXPECT_EQ(Place("Row/Next")[0], 0);
  At("Row/Bare").GetGameObject().SetActive(true);
  RunFrames();
  EXPECT_EQ(Place("Row/Next")[0], 40);
  Destroy(At("Row/Bare").GetGameObject());
  RunFrames(2);
  EXPECT_EQ(Place("Row/Next")[0], 0);
}

TEST_F(LayoutTest, RoomGoesToMinimumsThenPreferencesThenTheFlexible) {
  Build(R"("+Row": {"rect": "bottom-left 0 0 10 10", "HorizontalLayoutGroup": {"childControlWidth": true},
    "+A": {"LayoutElement": {"minWidth": 20, "preferredWidth": 60, "flexibleWidth": 1}},
    "+B": {"LayoutElement": {"minWidth": 20, "preferredWidth": 40, "flexibleWidth": 3}}})");
  // Minimums add up to 40 and preferences to 100. A room of 10 still gives both minimums, 70 lies
  // halfway between the sums and takes both children half the way, and 180 leaves 80 to share as 1
  // to 3.
  for (const auto& [room, a, b] :
       {std::tuple(10, 20, 20), std::tuple(70, 40, 30), std::tuple(180, 80, 100)}) {
    At("Row").SetSizeDelta(Vector2(room, 10));
    RunFrames();
    EXPECT_EQ(Place("Row/A")[2], a);
    EXPECT_EQ(Place("Row/B")[2], b);
  }
}

TEST_F(LayoutTest, NestedFittersFollowAWrappedTextInTheSameFrame) {
  Build(R"("+Column": {"rect": "top-left 0 0 50 0", "ContentSizeFitter": {"verticalFit": "PreferredSize"},
    "VerticalLayoutGroup": {"spacing": 4, "childControlWidth": true, "childControlHeight": true, "childForceExpandWidth": true},
    "+Box": {"VerticalLayoutGroup": {"padding": [5, 5, 1, 1], "childControlWidth": true, "childControlHeight": true},
             "+Label": {"TextLabel": {"fontSize": 10, "text": "一"}}},
    "+Foot": {"LayoutElement": {"preferredHeight": 20}}})");
  EXPECT_THAT(Place("Column"), ElementsAre(0, 262, 50, 38));

  auto& label = At<TextLabel>("Column/Box/Label");
  label.SetText("一二三四五六七八九");
  EXPECT_FLOAT_EQ(label.PreferredWidth(), 90);
  RunFrames();
  // The padding leaves the label 40, so nine characters of 10 wrap to three lines of 12, and 36 +
  // 2 + 4 + 20 = 62. The height depends on the width, so the width has to be settled first within
  // the frame.
  EXPECT_THAT(Place("Column"), ElementsAre(0, 238, 50, 62));
  EXPECT_THAT(Place("Column/Foot"), ElementsAre(0, 238, 50, 20));
}

TEST_F(LayoutTest, GridsFillFromTheirCornerAlongTheirAxis) {
  const struct {
    std::string fields;
    float x, y, height;
  } cases[] = {
      {R"("constraint": "Flexible")", 0, 255, 45},
      {R"("constraint": "FixedColumnCount", "constraintCount": 2)", 30, 255, 70},
      {R"("constraint": "FixedRowCount", "constraintCount": 2, "startAxis": "Vertical")", 30, 255, 45},
      {R"("startCorner": "LowerRight")", 60, 280, 45},
      {R"("constraint": "FixedColumnCount", "constraintCount": 1, "childAlignment": "UpperRight")", 60, 205,
       120},
  };
  // With no fixed count, a width of 80 holds (80 + 10) / 30 = 3 columns, and D begins the second
  // row. Counted from the lower right, that row is the upper one and D stands at its right end, x
  // 60.
  for (const auto& [fields, x, y, height] : cases) {
    Build(R"("+Grid": {"rect": "top-left 0 0 80 0", "ContentSizeFitter": {"verticalFit": "PreferredSize"},
      "+A": {}, "+B": {}, "+C": {}, "+D": {}, "+E": {}, "GridLayoutGroup": {"cellSize": [20, 20], "spacing": [10, 5], )" +
          fields + "}}");
    EXPECT_THAT(Place("Grid/D"), ElementsAre(x, y, 20, 20)) << fields;
    EXPECT_EQ(Place("Grid")[3], height) << fields;
  }
}

TEST_F(LayoutTest, AspectFittersFitInOrCoverTheirParent) {
  Build(R"("+In": {"AspectRatioFitter": {"aspectMode": "FitInParent", "aspectRatio": 2}},
           "+Over": {"AspectRatioFitter": {"aspectMode": "EnvelopeParent", "aspectRatio": 2}})");
  // The width of 400 limits the one that fits in to a height of 200; the height of 300 makes the
  // covering one 600 wide, 100 over at both sides.
  EXPECT_THAT(Place("In"), ElementsAre(0, 50, 400, 200));
  EXPECT_THAT(Place("Over"), ElementsAre(-100, 0, 600, 300));

  Screen::SetResolution(800, 300);
  RunFrames();
  EXPECT_THAT(Place("In"), ElementsAre(100, 0, 600, 300));
}

TEST_F(LayoutTest, SwitchingAGroupOffAndOnLaysItOutAgain) {
  Build(
      R"("+Row": {"rect": "bottom-left 0 0 200 20", "HorizontalLayoutGroup": {}, "+A": {"rect": "size 40 20"}})");
  At("Row/A").SetAnchoredPosition({120, -10});
  RunFrames();
  // Moving a child does not lay out the row again: its centre stays at 120, so its left edge at
  // 100.
  EXPECT_EQ(Place("Row/A")[0], 100);

  At<LayoutGroup>("Row").SetEnabled(false);
  At<LayoutGroup>("Row").SetEnabled(true);
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Place("Row/A")[0], 0);
}

}  // namespace
}  // namespace engine
