/*
 * Checks the ground and line probes against box colliders placed in an otherwise empty world. Each
 * test builds slabs whose faces are easy to work out, then asks for heights, normals or hit
 * points. Areas without a slab show what a probe answers when it finds nothing.
 */
#include "engine/physics/Collider.h"
#include "util/UtilTest.h"
#include "util/scene/PhysicsProbe.h"

namespace util {
namespace {

class PhysicsProbeTest : public UtilTest {
 protected:
  // The position is the centre of the box, so an untilted slab has its top at y plus half its
  // height: 5.5 for a centre at 5.
  BoxCollider& Slab(Vector3 position, Vector3 size, float tilt = 0) {
    BoxCollider& box = Spawn<BoxCollider>();
    box.size = size;
    box.GetTransform().SetPosition(position);
    box.GetTransform().SetRotation(Quaternion::Euler(0, 0, tilt));
    return box;
  }

  static constexpr int kAll = -1;
};

TEST_F(PhysicsProbeTest, GroundUnderStackedFloorsRampsAndTriggers) {
  Slab({0, 0, 0}, {10, 1, 10});
  Slab({0, 5, 0}, {10, 1, 10});
  // This floor lies far above the probed points and must not be taken for their ground; the answer
  // stays 5.5.
  Slab({0, 1200, 0}, {10, 1, 10});
  EXPECT_FLOAT_EQ(PhysicsProbe::GroundHeight({0, 2, 0}, kAll), 5.5f);
  // With no ground at this place, the point's own height comes back.
  EXPECT_FLOAT_EQ(PhysicsProbe::GroundHeight({50, 7, 50}, kAll), 7);
  EXPECT_THAT(PhysicsProbe::SnapToGround({1, 0, 1}, kAll), IsNear(1, 5.5f, 1));

  Slab({30, 0, 0}, {10, 1, 10}, 45);
  EXPECT_NEAR(PhysicsProbe::SlopeFactor({30, 0.5f, 0}, kAll), 0.5f, 1e-4f);
  EXPECT_EQ(PhysicsProbe::SlopeFactor({90, 0, 90}, kAll), 0);
  EXPECT_THAT(PhysicsProbe::GroundNormal({90, 0, 90}, kAll), IsNear(0, 1, 0));

  Slab({-30, 0, 0}, {10, 1, 10});
  // The tilted trigger covers the flat slab at the probed point. If triggers counted as ground,
  // the normal would lean.
  Slab({-30, 1.2f, 0}, {2, 1, 2}, 30).isTrigger = true;
  EXPECT_THAT(PhysicsProbe::GroundNormal({-30, 0.6f, 0}, kAll), IsNear(0, 1, 0));
}

TEST_F(PhysicsProbeTest, LinesAndSurfaceNormals) {
  Slab({0, 0, 5}, {4, 4, 1});
  // The near face of the slab is at 5 - 0.5 = 4.5. The next line stops at 3, short of it, and so
  // ends at its target.
  EXPECT_THAT(PhysicsProbe::FirstHitOrTarget({0, 0, 0}, {0, 0, 10}, kAll), IsNear(0, 0, 4.5f));
  EXPECT_THAT(PhysicsProbe::FirstHitOrTarget({0, 0, 0}, {0, 0, 3}, kAll), IsNear(0, 0, 3));
  // A line without length has no direction to cast in, and answers its end point.
  EXPECT_THAT(PhysicsProbe::FirstHitOrTarget({1, 1, 1}, {1, 1, 1}, kAll), IsNear(1, 1, 1));

  const Transform& reference = Node("Probe");
  EXPECT_THAT(PhysicsProbe::SurfaceNormal({0, 0, 0}, {0, 0, 5}, reference, 3, kAll), IsNear(0, 0, -1));
  // Around a point just in front of the slab, the nearest face is the one it faces.
  EXPECT_THAT(PhysicsProbe::SurfaceNormal({0, 0, 4}, {0, 0, 4}, reference, 1, kAll), IsNear(0, 0, -1));
  // Nothing lies within the radius of 1, and the result is the zero vector instead of a default
  // direction.
  EXPECT_THAT(PhysicsProbe::SurfaceNormal({0, 0, -9}, {0, 0, -9}, reference, 1, kAll), IsNear(0, 0, 0));
}

}  // namespace
}  // namespace util
