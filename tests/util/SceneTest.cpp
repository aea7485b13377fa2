/*
 * Exercises the scene helpers on a small tree that is built anew for each test: a root with the
 * children b and A, and a second A below b. The tests set poses, names and components to round
 * numbers, call a helper and read back the pose, order, path or bounds; the last two work on a
 * spawned camera and the screen size instead. Steps within a test build on one another, so
 * changing an early pose shifts the expected numbers further down.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "util/UtilTest.h"
#include "util/scene/CameraViewUtil.h"
#include "util/scene/GameObjectUtil.h"
#include "util/scene/HierarchyUtil.h"
#include "util/scene/InstantiateUtil.h"
#include "util/scene/TransformUtil.h"

namespace util {
namespace {

// The two nodes named A lie at different depths, which lets a search reveal its order. Members are
// initialised in the order they are declared, so a parent has to stand above its children, and b
// above the shallow A to be the root's first child.
class SceneTest : public UtilTest {
 protected:
  Transform& root = Node("Root");
  Transform& b = Node("b", root);
  Transform& deep = Node("A", b);
  Transform& a = Node("A", root);
};

TEST_F(SceneTest, EachAttachModeKeepsWhatItSays) {
  root.SetPosition({10, 0, 0});
  TransformUtil::SetUniformScale(root, 2);
  // With the root at x 10 and scale 2, a child at world x 4 keeps its pose as local x (4 - 10) / 2
  // = -3 and local scale 1 / 2.
  const std::tuple<AttachMode, float, float> localXAndScale[] = {{AttachMode::KeepWorldPose, -3, 0.5f},
                                                                 {AttachMode::KeepLocalValues, 4, 1},
                                                                 {AttachMode::ResetLocalPose, 0, 1}};
  for (const auto& [mode, x, scale] : localXAndScale) {
    Transform& child = Node("Child");
    TransformUtil::SetPositionX(child, 4);
    TransformUtil::AttachComponentToComponent(child, root, mode);
    EXPECT_THAT(child.LocalPosition(), IsNear(x, 0, 0));
    EXPECT_THAT(child.LocalScale(), IsNear(scale, scale, scale));
  }
  const Ref<GameObject> gone = GameObject::Create();
  DestroyImmediate(gone);
  // A destroyed target counts as no parent, so this takes the node out from under the root.
  TransformUtil::AttachComponentToObject(a, gone, AttachMode::KeepWorldPose);
  EXPECT_FALSE(a.Parent());
}

TEST_F(SceneTest, SearchesAndWalksKeepTheirOrders) {
  // The deep search goes down through b before it reaches the root's second child, so it meets the
  // lower A first.
  EXPECT_EQ(TransformUtil::FindDeep(root, "A"), deep);
  EXPECT_EQ(TransformUtil::FindChild(root, "A", false), a.GetGameObject());
  EXPECT_EQ(GameObjectUtil::GetPath(deep.GetGameObject()), "/Root/b/A");
  EXPECT_THAT(ToVector(TransformUtil::EnumerateBreadthFirst(root)), ElementsAre(&root, &b, &a, &deep));

  std::string walked;
  for (const auto& child : SequenceIterator::CreateForComponent(root)) {
    walked += child->Name();
    // A child added during the walk goes to the end and is still visited, so the walk cannot rely
    // on a list or count taken at its start.
    if (child == a) Node("C", root);
  }
  EXPECT_EQ(walked, "bAC");
  // Case is ignored: by character code, b would come after C.
  TransformUtil::SortChildrenByName(root);
  EXPECT_THAT(Names(root.Children()), ElementsAre("A", "b", "C"));
  // A and C are leaves and go; b still has a child and stays.
  TransformUtil::DestroyChildrenWhere(root, [](Transform& child) { return child.ChildCount() == 0; });
  EXPECT_THAT(Names(root.Children()), ElementsAre("b"));
  TransformUtil::DestroyChildren(root);
  EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(SceneTest, ParentsAndChildrenMoveApart) {
  TransformUtil::SetLocalXZ(b, 1, 3);
  TransformUtil::SetPositionKeepChildren(root, {5, 5, 5});
  TransformUtil::SetRotationKeepChildren(root, Quaternion::Euler(0, 90, 0));
  // The lower A lies at world (1, 0, 3) and stays there while the root moves and turns. The shift
  // then adds 1 along the world's x; along the turned root's own x axis it would change z instead.
  HierarchyUtil::ShiftChildren(root, {1, 0, 0});
  EXPECT_THAT(root.Position(), IsNear(5, 5, 5));
  EXPECT_THAT(deep.Position(), IsNear(2, 0, 3));
  EXPECT_THAT(Names(root.Children()), ElementsAre("b", "A"));

  TransformUtil::SetScale(a, 2, 3, 4);
  TransformUtil::FlipScaleXZ(a);
  TransformUtil::MulScaleYZ(a, 2, 3);
  EXPECT_THAT(a.LocalScale(), IsNear(-2, 6, -12));
}

TEST_F(SceneTest, CopiesLandWhereTheirHelperSays) {
  root.SetPosition({10, 0, 0});
  a.SetLocalPosition({1, 0, 0});
  const GameObject& kept = GameObjectUtil::Clone(a.GetGameObject(), true);
  EXPECT_EQ(kept.Path(), "Root/A");
  // The copy's local x is the original's world x, 10 + 1 = 11, not its local 1.
  EXPECT_THAT(kept.GetTransform().LocalPosition(), IsNear(11, 0, 0));
  EXPECT_EQ(GameObjectUtil::Clone(a.GetGameObject(), false).Path(), "A(Clone)");

  b.SetEulerAngles({0, 90, 0});
  // A quarter turn about y takes the offset (1, 0, 0) to (0, 0, -1), which is added to b's place
  // at x 10. Here b is a frame of reference and does not become the parent.
  const auto loose = HierarchyUtil::Instantiate(a.GetGameObject(), b, false);
  EXPECT_THAT(loose->GetTransform().Position(), IsNear(10, 0, -1));
  EXPECT_FALSE(loose->GetTransform().Parent());
  EXPECT_THAT(InstantiateUtil::InstantiateUnder(a.GetGameObject(), b)->GetTransform().Position(),
              IsNear(10, 0, 0));
  EXPECT_THROW(InstantiateUtil::InstantiateFromResources("Nothing"), ArgumentError);

  PrefabRegistry registry;
  // The object given at registration is inactive, yet what is spawned must be active in the
  // hierarchy.
  b.GetGameObject().SetActive(false);
  registry.Register(a.GetGameObject(), "key", b.GetGameObject());
  EXPECT_TRUE(registry.Spawn("key").ActiveInHierarchy());
  EXPECT_THROW(registry.Spawn("other"), RangeError);
}

TEST_F(SceneTest, BoundsPreferRenderersAndSkipTheExcluded) {
  EXPECT_FALSE(GameObjectUtil::CalculateBounds(root, true));
  Mesh& mesh = CreateObject<Mesh>();
  mesh.vertices = {{0, 0, 0}, {2, 1, 0}};
  a.GetGameObject().AddComponent<MeshFilter>().sharedMesh = mesh;
  a.GetGameObject().AddComponent<MeshRenderer>();
  // This large box must leave no trace in the bounds, because the same object has a renderer.
  a.GetGameObject().AddComponent<BoxCollider>().size = {50, 50, 50};
  a.SetEulerAngles({0, 0, 90});
  deep.GetGameObject().AddComponent<BoxCollider>().center = {5, 0, 0};
  // The tag is on b while the collider is on its child, so excluding a tag has to drop the whole
  // branch.
  b.GetGameObject().SetTag("Scenery");

  // Turned by 90 degrees, the mesh spans x -1 to 0 and y 0 to 2. The unit box around x 5 adds 4.5
  // to 5.5 in x and half a unit either side of zero in y and z.
  EXPECT_THAT(GameObjectUtil::CalculateBounds(root, true)->Min(), IsNear(-1, -0.5f, -0.5f));
  EXPECT_THAT(GameObjectUtil::CalculateBounds(root, true)->Max(), IsNear(5.5f, 2, 0.5f));
  EXPECT_THAT(GameObjectUtil::CalculateBounds(root, true, "Scenery")->Max(), IsNear(0, 2, 0));

  Physics::IgnoreLayerCollision(3, 0);
  EXPECT_EQ(GameObjectUtil::GetCollisionMask(a.GetGameObject()), ~8);
}

TEST_F(SceneTest, TheTopLayerCountsInACullingMask) {
  Camera& camera = Spawn<Camera>();
  // Layer 31 is the sign bit of an int, so a check for a result above zero would miss it.
  const int top = LayerMask::Of(31);
  EXPECT_TRUE(CameraViewUtil::HasAnyInCullingMask(camera, top));
  EXPECT_FALSE(CameraViewUtil::HasLayerInCullingMask(camera, "No such layer"));
  CameraViewUtil::SetLayerInCullingMask(camera, "No such layer", false);
  EXPECT_EQ(camera.CullingMask(), -1);
  CameraViewUtil::SetInCullingMask(camera, top | 1, false);
  // Clearing bits 31 and 0 from -1 left 0x7FFFFFFE. Bit 1 of the 3 is already on, and the mask
  // stays as it is, with bit 0 still clear.
  CameraViewUtil::SetInCullingMask(camera, 3, true);
  EXPECT_EQ(camera.CullingMask(), 0x7FFFFFFE);
}

TEST_F(SceneTest, ViewsFollowTheScreensShape) {
  Screen::SetResolution(1600, 1200);
  EXPECT_TRUE(ScreenSizeWatch::HasChanged());
  ScreenSizeWatch::Remember();
  EXPECT_FALSE(ScreenSizeWatch::HasChanged());
  // 1600 by 1200 is 4:3, so a 16:9 picture fills (4 / 3) / (16 / 9) = 0.75 of the height, from
  // 0.125 to 0.875.
  EXPECT_THAT(Vector3(CameraViewUtil::GetLetterboxRect(16.f / 9).Max()), IsNear(1, 0.875f, 0));

  Camera& camera = Spawn<Camera>();
  camera.GetGameObject().AddComponent<CameraSizeFitter>();
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5);
  camera.SetFieldOfView(90);
  EXPECT_THAT(CameraViewUtil::GetViewExtents(camera, 400).Xyz(), IsNear(4.f / 3, 1, 2.f / 3));
  EXPECT_THAT(CameraViewUtil::GetStereoViewExtents(camera, StereoEye::Left, 400).Xyz(),
              IsNear(4.f / 3, 1, 2.f / 3));

  Screen::SetResolution(2560, 1080);
  RunFrames();
  // The size shrinks on a screen wider than 16:9 to hold the width: 5 * (16 / 9) / (64 / 27) =
  // 3.75. A frame has to run first for the fitter to see the new resolution.
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 3.75f);
  EXPECT_THAT(Vector3(CameraViewUtil::GetLetterboxRect(16.f / 9).Max()), IsNear(0.875f, 1, 0));
}

}  // namespace
}  // namespace util
