/*
 * Runs fitting components against a real camera and a screen of known size, then checks where
 * objects land in pixels or what scale they keep. The fixture sets an odd resolution and spawns
 * the main camera, and the placement tests turn world positions back into screen points through
 * that camera. The later tests cover the layout, which watches the screen size from frame to
 * frame, and the debug texts, which are set through free or static calls rather than on a mesh.
 * Components and the layout act only as frames run, so most checks follow a RunFrames call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextMesh.h"
#include "mobile/MobileTypes.h"
#include "mobile/demo/DemoTexts.h"
#include "mobile/demo/ScreenFitting.h"
#include "support/WorldTest.h"

namespace mobile {
namespace {

using engine::Vector2;
using engine::Vector3;

// ScreenAnchor::Place is handed no camera, so each test depends on the tagged one spawned here.
// Both sides of the resolution are odd, which makes a half that is not cut to whole pixels miss
// the expected point by 0.5.
class ScreenFitting : public WorldTest {
 protected:
  ScreenFitting() {
    RegisterMobileTypes();
    engine::Screen::SetResolution(1025, 769);
    RunFrames();
    engine::Camera& made = Spawn<engine::Camera>("Main Camera");
    made.GetGameObject().SetTag(std::string(engine::Camera::kMainTag));
    made.GetTransform().SetPosition({0, 0, -10});
    camera = made;
  }

  // Goes back through the camera, so a test compares pixels and not world units, which would
  // depend on the camera's settings.
  Vector3 ScreenPointOf(engine::GameObject& object) const {
    return camera->WorldToScreenPoint(object.GetTransform().Position());
  }

  base::Ref<engine::Camera> camera;
};

TEST_F(ScreenFitting, AnchorsLandOnTheirScreenPoints) {
  // Halves are whole pixels: 1025 / 2 = 512 and 769 / 2 = 384.
  struct Case {
    int anchor;
    Vector2 offset;
    float x, y;
  };
  // Anchors count row by row from the top left: 0 is top left, 2 top right, 6 bottom left. Offsets
  // point inward from an edge, and right and down from a middle line. With {10, 20}, anchor 0
  // gives y = 769 - 20 = 749, anchor 8 gives x = 1025 - 10 = 1015, and anchor 3 gives y = 384 - 20
  // = 364.
  const Case cases[] = {
      {4, {0, 0}, 512, 384},   {6, {10, 20}, 10, 20},    {3, {10, 20}, 10, 364},
      {0, {10, 20}, 10, 749},  {2, {10, 20}, 1015, 749}, {8, {10, 20}, 1015, 20},
      {1, {10, 20}, 522, 749}, {5, {10, 20}, 1015, 364}, {7, {10, 20}, 522, 20},
  };
  for (const Case& c : cases) {
    engine::GameObject& object = engine::GameObject::Create("Anchored");
    object.GetTransform().SetPosition({1, 2, 5});
    ScreenAnchor::Place(object, c.anchor, c.offset);
    const Vector3 point = ScreenPointOf(object);
    EXPECT_NEAR(point.x, c.x, 0.01f) << "anchor " << c.anchor;
    EXPECT_NEAR(point.y, c.y, 0.01f) << "anchor " << c.anchor;
    // The depth along the camera's z stays: 5 - (-10).
    EXPECT_NEAR(point.z, 15, 0.001f) << "anchor " << c.anchor;
  }
}

TEST_F(ScreenFitting, AnchorsOutsideTheNineGoToTheOrigin) {
  // These are the nearest values on either side of the valid range 0 to 8. Unlike a valid anchor,
  // they lose the object's depth too: z goes from 5 to 0.
  for (const int anchor : {9, -1}) {
    engine::GameObject& object = engine::GameObject::Create("Anchored");
    object.GetTransform().SetPosition({1, 2, 5});
    ScreenAnchor::Place(object, anchor, Vector2(10, 20));
    const Vector3 position = object.GetTransform().Position();
    EXPECT_EQ(position.x, 0);
    EXPECT_EQ(position.y, 0);
    EXPECT_EQ(position.z, 0);
  }
}

TEST_F(ScreenFitting, FitsWithoutARendererEndAndKeepTheWidth) {
  engine::GameObject& object = engine::GameObject::Create("Bare");
  object.GetTransform().SetLocalScale({2, 1, 1});
  FitToScreenHeight& height = object.AddComponent<FitToScreenHeight>();
  RunFrames();
  // The height never follows the scale, so the fit gives up after two passes of growth.
  EXPECT_NEAR(height.currentScale, 1.2f, 1e-5f);
  // The applied y scale stays one step of 0.1 behind currentScale, so the two values differ when
  // the fit ends.
  EXPECT_NEAR(object.GetTransform().LocalScale().y, 1.1f, 1e-5f);
  EXPECT_EQ(object.GetTransform().LocalScale().z, 0);

  engine::GameObject& other = engine::GameObject::Create("Bare");
  // Three different values, so that an axis overwritten with another one's scale would show.
  other.GetTransform().SetLocalScale({2, 3, 4});
  other.AddComponent<FitToScreenWidth>();
  RunFrames(2);
  EXPECT_EQ(other.GetTransform().LocalScale().x, 2);
  EXPECT_EQ(other.GetTransform().LocalScale().y, 3);
  EXPECT_EQ(other.GetTransform().LocalScale().z, 4);
}

TEST_F(ScreenFitting, ScreenAnchorsCountPercentInWholePixelsAndIgnoreOffsetsAtTheCentre) {
  // Replaces the fixture's size with one whose width does not divide by 100, so that the cut to
  // whole pixels shows.
  engine::Screen::SetResolution(1366, 768);
  RunFrames();
  engine::GameObject& corner = engine::GameObject::Create("Corner");
  DemoScreenAnchor& cornerAnchor = corner.AddComponent<DemoScreenAnchor>();
  cornerAnchor.anchor = 6;
  // Ten units of 13 pixels put the corner at x = 130; uncut units of 13.66 would give 136.6 and
  // fail.
  cornerAnchor.offsetX = 10;
  cornerAnchor.offsetsInPercent = true;
  engine::GameObject& centre = engine::GameObject::Create("Centre");
  DemoScreenAnchor& centreAnchor = centre.AddComponent<DemoScreenAnchor>();
  centreAnchor.anchor = 4;
  // At the centre these offsets have no effect: the point stays at 1366 / 2 = 683 and 768 / 2 =
  // 384.
  centreAnchor.offsetX = 50;
  centreAnchor.offsetY = 50;
  RunFrames(2);
  // 1366 / 100 = 13 pixels a unit; nothing to measure, so no half size is added.
  EXPECT_NEAR(ScreenPointOf(corner).x, 130, 0.01f);
  EXPECT_NEAR(ScreenPointOf(corner).y, 0, 0.01f);
  EXPECT_NEAR(ScreenPointOf(centre).x, 683, 0.01f);
  EXPECT_NEAR(ScreenPointOf(centre).y, 384, 0.01f);
}

TEST_F(ScreenFitting, TheLayoutTellsEachScreenChangeOnce) {
  DemoLayout& layout = DemoLayout::Instance();
  EXPECT_EQ(&layout, &DemoLayout::Instance());
  int changes = 0;
  layout.ScreenChanged += base::ValuesOnly([&changes] { ++changes; });
  RunFrames(3);
  // The size the layout starts with is no change, so frames at an unaltered resolution stay
  // silent.
  EXPECT_EQ(changes, 0);
  engine::Screen::SetResolution(800, 600);
  RunFrames(3);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(layout.width, 800);
  // The point's y is counted from the opposite edge of the 600 pixel screen: 600 becomes 0, inside
  // the area, while 590 becomes 10, which is already outside because the far edge does not belong
  // to it.
  EXPECT_TRUE(DemoLayout::ContainsScreenPoint({0, 0, 10, 10}, {0, 600}));
  EXPECT_FALSE(DemoLayout::ContainsScreenPoint({0, 0, 10, 10}, {0, 590}));
}

TEST_F(ScreenFitting, DebugTextsReachBothMeshesAndNothingWithoutOne) {
  // With no DemoDebugText in the world the call must pass without effect.
  SetDebugTexts("nobody listens");
  EXPECT_EQ(DemoDebugText::GetFirstText(), "");

  engine::GameObject& panel = engine::GameObject::Create("Debug");
  DemoDebugText& debug = panel.AddComponent<DemoDebugText>();
  debug.textA = engine::GameObject::Create("A", panel.GetTransform()).AddComponent<engine::TextMesh>();
  debug.textB = engine::GameObject::Create("B", panel.GetTransform()).AddComponent<engine::TextMesh>();
  SetDebugTexts("opened");
  EXPECT_EQ(debug.textA->GetText(), "opened");
  EXPECT_EQ(debug.textB->GetText(), "opened");
  EXPECT_EQ(DemoDebugText::GetFirstText(), "opened");
  // The result is the number of meshes written, here the two on the panel's children.
  EXPECT_EQ(DemoText::SetText(base::Ref<engine::GameObject>(panel), "both"), 2);
  EXPECT_EQ(DemoText::GetText(debug.textA), "both");
}

}  // namespace
}  // namespace mobile
