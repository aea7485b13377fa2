/*
 * Checks transform arithmetic against poses worked out by hand: parenting with and without keeping
 * the world pose, rectangles laid out from anchors, and turns about points and axes. Each test
 * moves its objects step by step, so later expectations build on earlier poses.
 */
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using Transforms = WorldTest;

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Transform& parent = GameObject::Create("parent").GetTransform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 2});
  Transform& kept = GameObject::Create().GetTransform();
  Transform& moved = GameObject::Create().GetTransform();
  kept.SetPosition({10, 4, 0});
  moved.SetPosition({1, 0, 0});

  kept.SetParent(parent);
  moved.SetParent(parent, false);
  // The world offset (0, 4, 0) turned back by 90 degrees is (4, 0, 0), then halved by the parent's
  // scale.
  EXPECT_EQ(kept.LocalPosition(), Vector3(2, 0, 0));
  EXPECT_EQ(kept.LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(moved.Position(), Vector3(10, 2, 0));
  EXPECT_EQ(moved.SiblingIndex(), 1);

  parent.SetPosition({});
  EXPECT_EQ(moved.Position(), Vector3(0, 2, 0));
  // Kept is already a child of parent, so this would close a loop and is refused.
  EXPECT_THROW(parent.SetParent(kept), ArgumentError);
}

TEST_F(Transforms, ARectangleFollowsItsAnchors) {
  RectTransform& parent = GameObject::Create("parent").GetRectTransform();
  GameObject& object = GameObject::Create("bar", parent);
  EXPECT_FALSE(object.GetComponent<RectTransform>());

  RectTransform& bar = object.AddComponent<RectTransform>();
  bar.SetAnchorMin({0, 1});
  bar.SetAnchorMax({1, 1});
  bar.SetOffsets({10, -30}, {-10, 0});
  parent.SetSizeDelta({400, 200});
  // The width is 400 - 10 - 10. The corner below is -200 + 10 across and 100 - 30 up, measured
  // from the parent's centre.
  EXPECT_EQ(bar.GetRect().Size(), Vector2(380, 30));
  EXPECT_EQ(bar.GetWorldCorners()[0], Vector3(-190, 70, 0));

  bar.SetLocalPosition({5, 0, 0});
  // Anchored positions count from the anchors on the parent's top edge, 100 above its centre.
  EXPECT_EQ(bar.AnchoredPosition(), Vector2(5, -100));
}

TEST_F(Transforms, TurningAboutAPointMovesAndTurnsTheObject) {
  Transform& moon = GameObject::Create("Moon").GetTransform();
  moon.SetPosition({2, 0, 0});
  moon.RotateAround({1, 0, 0}, Vector3::Up(), 90);
  // Clockwise seen from above, as every turn here: +x goes to -z.
  EXPECT_THAT(moon.Position(), IsNear(1, 0, -1));
  EXPECT_THAT(moon.Forward(), IsNear(1, 0, 0));

  Transform& guide = GameObject::Create("Guide").GetTransform();
  guide.SetEulerAngles({0, 90, 0});
  // The guide's forward axis is +x, so 2 forward takes x from 1 to 3.
  moon.Translate({0, 0, 2}, guide);
  EXPECT_THAT(moon.Position(), IsNear(3, 0, -1));
  moon.Rotate(Vector3::Up(), -90, Space::World);
  EXPECT_THAT(moon.Forward(), IsNear(0, 0, 1));
}

}  // namespace
}  // namespace engine
