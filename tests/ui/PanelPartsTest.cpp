/*
 * Tries the small panel parts in a running game. A prefab written as JSON is put under an open
 * ProbePanel, frames are run so that it is laid out, and the test then moves the mouse or calls
 * the part itself and reads back positions, sizes or mesh. Show opens the panel that each of these
 * parts stands in, and Drag is built on the Press and Release of PanelTest. Positions are in
 * screen units, with the middle at 667, 375.
 */
#include "ProbePanels.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/ui/Raycasters.h"
#include "engine/ui/Text.h"
#include "ui/framework/IdleNotifier.h"
#include "ui/framework/parts/HoleMaskGraphic.h"
#include "ui/framework/parts/LineLetterSpacing.h"
#include "ui/framework/parts/PagedSelector.h"
#include "ui/framework/parts/ScrollingText.h"
#include "ui/framework/parts/SnapList.h"

namespace game {
namespace {

class PanelParts : public PanelTest {
 protected:
  /// In the middle of the screen.
  GameObject& Show(std::string_view prefab) {
    GameObject& object =
        GameRoot::InstantiateUnder(ParsePrefab("Part", prefab), Open<ProbePanel>().GetTransform());
    RunFrames(2);
    return object;
  }

  /// A sideways list of three cells, 100 wide and 120 apart, with one more component.
  GameObject& ShowCarousel(const std::string& component) {
    return Show(R"({ "rect": "size 400 100", "Image": {},
      "ScrollRect": { "content": "Content", "vertical": false, "movementType": "Unrestricted" }, )" +
                component + R"(,
      "+Marker": { "rect": "size 0 0" },
      "+Content": { "rect": "left 0 0 340 100", "GridLayoutGroup": { "cellSize": [100, 100], "spacing": [20, 0] },
                    "+a": {}, "+b": {}, "+c": {} } })");
  }

  void Drag(GameObject& object, Vector2 by, int frames) {
    // Taken before the press, since the object may move along with the pointer. Every step is
    // added to this fixed point, so the last one lands on exactly start + by.
    const Vector2 start = RectTransformUtility::ScreenRect(object.GetRectTransform()).Center();
    Press(object);
    // One step a frame, so the number of frames sets the speed: -260 in 6 frames is about 43 a
    // frame, 110 in 30 is under 4.
    for (int frame = 1; frame <= frames; ++frame) {
      InputQueue::MoveMouse(start + by * static_cast<float>(frame) / static_cast<float>(frames));
      RunFrames();
    }
    Release();
  }

  static float ScreenX(const Ref<GameObject>& object) {
    return RectTransformUtility::ScreenRect(object->GetRectTransform()).Center().x;
  }
};

TEST_F(PanelParts, TheIdleNotifierWaitsForTheLoadsAndLosesNoListener) {
  int calls = 0;
  GameRoot::Instance().BeginAssetLoad();
  // The first listener adds the counting one from within its own call, so the list of listeners
  // changes while it is being served. The late one must still be called, and only once.
  IdleNotifier::Instance().Subscribe(
      ValuesOnly([&calls] { IdleNotifier::Instance().Subscribe(ValuesOnly([&calls] { ++calls; })); }));
  RunFrames(5);
  EXPECT_EQ(calls, 0);
  GameRoot::Instance().EndAssetLoad();
  RunFrames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(PanelParts, ASwipeStepsOneItemAndASlowDragTakesTheNearest) {
  GameObject& object = ShowCarousel(R"("PagedSelector": { "centreMarker": "Marker", "swipeEnabled": true })");
  PagedSelector& selector = *object.GetComponent<PagedSelector>();
  EXPECT_NEAR(ScreenX(selector.GetItem(0)), 667, 0.1);
  // Each drag goes on from where the last one ended. The quick 260 is more than two cells of 120,
  // yet steps only from 0 to 1. The slow 40 is less than half of 120, so item 1 returns to the
  // middle; the slow 110 is more than half, so item 0 is the nearest.
  for (const auto& [distance, frames, index] : {std::tuple(-260.f, 6, 1), {-40.f, 30, 1}, {110.f, 30, 0}}) {
    Drag(object, {distance, 0}, frames);
    RunSeconds(0.5f);
    EXPECT_EQ(selector.CurrentIndex(), index);
    EXPECT_NEAR(ScreenX(selector.GetCurrent()), 667, 0.6);
  }
}

TEST_F(PanelParts, ASnapListChoosesTheEarlierCellOnATie) {
  SnapList& list = *ShowCarousel(R"("SnapList": {})").GetComponent<SnapList>();
  std::string chosen;
  list.itemSelected += ValuesOnly([&chosen](GameObject& cell) { chosen += cell.Name(); });
  // The results are content positions that centre a cell: the view's middle is at 200 and the
  // cells' at 50, 170 and 290, which gives 150, 30 and -90. 90 lies midway between the first two.
  // Each search also raises itemSelected, so the three calls leave "abc".
  EXPECT_EQ(list.FindNearest(90), 150);
  EXPECT_EQ(list.FindNearest(89), 30);
  EXPECT_EQ(list.FindNearest(-999), -90);
  EXPECT_EQ(chosen, "abc");
}

TEST_F(PanelParts, AMarqueeRunsAtSixtyUnitsASecondAndRestsWhileEmpty) {
  GameObject& object = Show(R"({ "rect": "size 100 30", "Text": {}, "ScrollingText": {} })");
  RunSeconds(1);
  EXPECT_EQ(object.GetRectTransform().AnchoredPosition().x, 0);
  object.GetComponent<ScrollingText>()->SetText("The beacons of the valley burn again");
  RunSeconds(1);
  // The allowance of 2.5 is about 0.04 s of travel at 60 a second, for a run that starts a little
  // late.
  EXPECT_NEAR(object.GetRectTransform().AnchoredPosition().x, -60, 2.5);
}

TEST_F(PanelParts, HandlesKeepAWindowInItsParentAndWithinItsSizes) {
  GameObject& window = Show(R"({ "rect": "size 300 200",
    "+Bar": { "rect": "top 0 0 200 30", "Image": {}, "PanelDragHandle": {} },
    "+Grip": { "rect": "bottom-right 0 0 30 30", "Image": {}, "PanelResizeHandle": {} } })");
  // 300 wider would make 600, but the width stops at 400; 50 downwards makes the height 200 + 50.
  Drag(window.GetTransform().Find("Grip")->GetGameObject(), {300, -50}, 5);
  EXPECT_NEAR(window.GetRectTransform().SizeDelta().x, 400, 0.1);
  EXPECT_NEAR(window.GetRectTransform().SizeDelta().y, 250, 0.1);
  Drag(window.GetTransform().Find("Bar")->GetGameObject(), {-600, 0}, 5);
  // Half of the new width of 400 is 200, so the left edge rests at 0, though the drag asked for
  // 600.
  EXPECT_NEAR(ScreenX(window), 200, 0.1);
}

TEST_F(PanelParts, AHoleLetsThePointerThroughToItsTarget) {
  HoleMaskGraphic& mask =
      *Show(R"({ "rect": "fill", "HoleMaskGraphic": {} })").GetComponent<HoleMaskGraphic>();
  const Ref<RectTransform> button =
      UIPanelManager::Find<ProbePanel>()->View().ProbeButton()->GetRectTransform();
  const auto hitsMask = [&](Vector2 point) {
    return Picking::HitAt(point).value().gameObject == mask.GetGameObject();
  };
  EXPECT_TRUE(hitsMask({667, 375}));
  mask.SetTarget(button);
  // No frame runs after SetTarget, so the canvases are brought up to date here before the mesh is
  // read.
  Canvas::ForceUpdateCanvases();
  EXPECT_TRUE(!hitsMask({667, 375}) && hitsMask({667, 420}));
  // 24 indices make 8 triangles, enough for four rectangles around the hole.
  EXPECT_EQ(mask.GetCanvasRenderer().Indices().size(), 24u);
  EXPECT_NEAR(mask.GetCanvasRenderer().Vertices()[4].position.x, -110, 0.1);
}

TEST_F(PanelParts, LetterSpacingStartsAnewOnEachLine) {
  GameObject& object = Show(R"({ "Text": { "text": "灯火\nab" }, "LineLetterSpacing": { "spacing": 2 } })");
  VertexHelper mesh;
  // One quad for each character, the line break included. They are all alike, so the x read back
  // is just what the component added.
  for (int letter = 0; letter < 5; ++letter) mesh.AddUIVertexQuad(UIQuad());
  object.GetComponent<LineLetterSpacing>()->ModifyMesh(mesh);
  std::vector<float> offsets;
  for (int letter = 0; letter < 5; ++letter) offsets.push_back(mesh.GetUIVertex(letter * 4 + 3).position.x);
  // The line break is the third on its line and gets 2 x 2 = 4; the letter after it starts from 0
  // again.
  EXPECT_THAT(offsets, testing::ElementsAre(0, 2, 4, 0, 2));
}

}  // namespace
}  // namespace game
