/*
 * Checks how a camera converts between screen pixels, world points and rays, which camera is the
 * main one, and what copying leaves alone. The tests share a screen of 200 by 100 pixels.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class CameraTest : public WorldTest {
 protected:
  CameraTest() { Screen::SetResolution(200, 100); }

  Camera& camera = Spawn<Camera>();
};

TEST_F(CameraTest, PerspectiveMapsBetweenScreenAndWorld) {
  // It looks along x, so its right is -z, and ten units away it sees 40 by 20.
  camera.SetFieldOfView(90);
  camera.SetNearClipPlane(1);
  camera.GetTransform().SetPosition({0, 1, 0});
  camera.GetTransform().SetEulerAngles({0, 90, 0});
  // Seen from the camera, the point is 10 ahead, 10 to the right and 5 up: 100 + 10/20 * 100 = 150
  // and 50 + 5/10 * 50 = 75.
  EXPECT_THAT(camera.WorldToScreenPoint({10, 6, -10}), IsNear(150, 75, 10));
  EXPECT_THAT(camera.ScreenToWorldPoint({150, 75, 10}), IsNear(10, 6, -10));
  const Ray ray = camera.ScreenPointToRay({150, 75});
  // Rays start on the near plane, here 1 ahead. The way left to the point is (9, 4.5, -9), which
  // is 13.5 long.
  EXPECT_THAT(ray.origin, IsNear(1, 1.5f, -1));
  EXPECT_THAT(ray.GetPoint(13.5f), IsNear(10, 6, -10));
}

TEST_F(CameraTest, OrthographicRaysRunAlongTheAxisWithinItsRectangle) {
  camera.SetOrthographic(true);
  camera.SetRect({0.5f, 0, 0.5f, 1});
  // The right half of the screen is 100 pixels square and shows -5 to 5 both ways, so x -5 falls
  // on its left edge at 100.
  EXPECT_THAT(camera.WorldToScreenPoint({-5, 2.5f, 7}), IsNear(100, 75, 7));
  const Ray ray = camera.ScreenPointToRay({175, 0});
  EXPECT_THAT(ray.origin, IsNear(2.5f, -5, 0.3f));
  EXPECT_TRUE(ray.direction.ExactlyEquals(Vector3::Forward()));
}

TEST_F(CameraTest, MainIsTheTaggedOneThatIsOn) {
  EXPECT_FALSE(Camera::Main());
  Camera& director = Spawn<Camera>();
  for (Camera* tagged : {&camera, &director}) tagged->GetGameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), camera);
  camera.GetGameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), director);
  DestroyImmediate(director);
  EXPECT_FALSE(Camera::Main());
}

TEST_F(CameraTest, CopyingKeepsTheTargetTexture) {
  camera.SetCullingMask(0x100);
  camera.GetTransform().SetPosition({1, 2, 3});
  Camera& preview = Spawn<Camera>();
  preview.SetTargetTexture(RenderTexture::Create(30, 10));
  preview.CopyFrom(camera);
  EXPECT_EQ(preview.CullingMask(), 0x100);
  EXPECT_THAT(preview.GetTransform().Position(), IsNear(1, 2, 3));
  // From the texture it kept, 30 / 10, not from the screen, which would give 2.
  EXPECT_EQ(preview.Aspect(), 3);
}

}  // namespace
}  // namespace engine
