/*
 * Drives display components through a running world: a test sets the resolution or builds nodes,
 * adds the component, runs frames so that it can act, and reads the camera, transform or image it
 * changed. The resolution is shared state, so it is set, and a frame run, before the component is
 * added.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "util/UtilTest.h"
#include "util/display/ScreenFitting.h"

namespace util {
namespace {

using DisplayTest = UtilTest;

TEST_F(DisplayTest, TheViewportKeepsANineBySixteenArea) {
  // In the tall case a height of 0.8 leaves 0.2, split into bars of 0.1 above and below. 900/1600
  // is exactly 0.5625, so the whole screen stays in use.
  struct Case {
    int width, height;
    Rect expected;
  };
  // 1920/1080/0.5625 = 3.1605: width 1/3.1605, x (1 - 0.3164)/2. 720/1600/0.5625 = 0.8.
  for (const Case& c : {Case{1920, 1080, {0.34180f, 0, 0.31641f, 1}}, Case{720, 1600, {0, 0.1f, 1, 0.8f}},
                        Case{900, 1600, {0, 0, 1, 1}}}) {
    Screen::SetResolution(c.width, c.height);
    RunFrames();
    Camera& camera = Spawn<Camera>();
    camera.GetGameObject().AddComponent<ViewportFitter>();
    RunFrames();
    const Rect area = camera.GetRect();
    EXPECT_NEAR(area.x, c.expected.x, 1e-4f) << c.width;
    EXPECT_NEAR(area.y, c.expected.y, 1e-4f) << c.width;
    EXPECT_NEAR(area.width, c.expected.width, 1e-4f) << c.width;
    EXPECT_NEAR(area.height, c.expected.height, 1e-4f) << c.width;
  }
}

TEST_F(DisplayTest, SizesFollowTheScreenHeight) {
  Screen::SetResolution(1920, 1080);
  RunFrames();
  Camera& camera = Spawn<Camera>();
  camera.GetGameObject().AddComponent<PixelPerfectCamera>();
  RunFrames();
  // The orthographic size is half the view's height in world units: 540 pixels over 5.4 units
  // makes 100 pixels to the unit.
  EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.4f);
  // 1080 / 768 * 30 = 42.19.
  EXPECT_EQ(Spawn<ScreenScaledLayout>().GetScaledSize(), 42);
  EXPECT_TRUE(ScreenScaledLayout::SharedLabels().empty());
  EXPECT_GE(ScreenScaledLayout::SharedLabels().capacity(), 3u);
}

TEST_F(DisplayTest, AnInstanceTakesTheSlotsPlace) {
  GameObject& prefab = GameObject::Create("Chest");
  prefab.SetActive(false);
  Transform& room = Node("Room");
  room.SetPosition({10, 0, 0});

  Transform& slot = Node("Slot", &room);
  slot.SetLocalPosition({1, 2, 0});
  PrefabSlot& replaced = slot.GetGameObject().AddComponent<PrefabSlot>();
  replaced.prefab = &prefab;
  Transform& kept = Node("KeptSlot", &room);
  PrefabSlot& keeping = kept.GetGameObject().AddComponent<PrefabSlot>();
  keeping.prefab = &prefab;
  keeping.keepSlot = true;
  // This reference is taken before the frame runs, because the slot is destroyed in it and the
  // reference then tests false.
  const Ref<GameObject> slotObject = &slot.GetGameObject();
  RunFrames();

  EXPECT_FALSE(slotObject);
  const Ref<Transform> chest = room.Find("Chest");
  ASSERT_TRUE(chest);
  // The room's 10 plus the slot's local 1 gives x = 11, so the instance takes over the slot's pose
  // under the same parent.
  EXPECT_THAT(chest->Position(), IsNear(11, 2, 0));
  // The instance comes last among the children. It takes the slot's position in space but not its
  // index, so code must not rely on sibling order here.
  EXPECT_EQ(Names(room.Children()), (std::vector<std::string>{"KeptSlot", "Chest"}));

  const Ref<GameObject> instance = keeping.GetInstance();
  EXPECT_TRUE(instance && instance->GetTransform().Parent() == &kept);
  EXPECT_EQ(instance->Name(), PrefabSlot::kKeptInstanceName);
  kept.SetLocalScale({2, 2, 2});
  // The slot is now scaled by 2, yet the posed copy keeps a scale of 1. It is also an extra
  // object: the slot goes on holding its first instance, as the last check shows.
  const Ref<GameObject> posed = keeping.SpawnAtPose();
  EXPECT_EQ(posed->Name(), std::string("Chest") + PrefabSlot::kPosedSuffix);
  EXPECT_THAT(posed->GetTransform().LocalScale(), IsNear(1, 1, 1));
  EXPECT_TRUE(keeping.instance == instance);
}

TEST_F(DisplayTest, AnInstancesComponentIsFoundOnTheInstanceAndNeedsOne) {
  GameObject& prefab = GameObject::Create("Lantern");
  prefab.SetActive(false);
  prefab.AddComponent<AlphaPulse>();
  PrefabSlot& slot = Node("Slot").GetGameObject().AddComponent<PrefabSlot>();
  slot.prefab = &prefab;
  slot.keepSlot = true;

  // No frame has run since the slot was made, so this call has to create the instance itself
  // before it can search it.
  const Ref<AlphaPulse> pulse = slot.GetInstanceComponent<AlphaPulse>();
  ASSERT_TRUE(pulse);
  EXPECT_TRUE(&pulse->GetGameObject() == slot.instance.Get());
  // A PrefabSlot sits on the slot's own object but not on the instance. The search must not reach
  // the slot, and it answers with an empty reference instead of throwing.
  EXPECT_FALSE(slot.GetInstanceComponent<PrefabSlot>());

  PrefabSlot& empty = Node("EmptySlot").GetGameObject().AddComponent<PrefabSlot>();
  EXPECT_THROW(empty.GetInstanceComponent<AlphaPulse>(), NullError);
}

TEST_F(DisplayTest, AGraphicPulsesBetweenOpaqueAndClear) {
  Image& image = Spawn<Image>();
  image.GetGameObject().AddComponent<AlphaPulse>();
  // The bounds fit a fade that is clear near 1 s and opaque again near 2 s: the samples fall at
  // 1.05, 1.95 and 2.45 s.
  RunSeconds(1.05f);
  EXPECT_LT(image.GetColor().a, 0.05f);
  RunSeconds(0.9f);
  EXPECT_GT(image.GetColor().a, 0.8f);
  RunSeconds(0.5f);
  EXPECT_LT(image.GetColor().a, 0.8f);
  // This object is given no image, and the pulse must still get through a frame without throwing.
  Spawn<AlphaPulse>();
  RunFrames();
}

}  // namespace
}  // namespace util
