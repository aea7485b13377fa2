#include "engine/physics/Physics.h"

#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public WorldTest {
 protected:
  template <class Box>
  Box& Place(std::string name, Vector3 position) {
    Box& box = Spawn<Box>(std::move(name));
    box.GetTransform().SetPosition(position);
    return box;
  }

  static std::vector<std::string> Names(const auto& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) names.push_back(hit.collider->Name());
    return names;
  }

  const Ray ahead{Vector3::Zero(), Vector3::Forward()};
};

TEST_F(PhysicsTest, RaysHitNearestFirstWithinReachAndMask) {
  Place<BoxCollider>("far", {0, 0, 9}).GetGameObject().SetLayer(8);
  Place<BoxCollider>("near", {0, 0, 3});
  Place<BoxCollider>("around the origin", {0, 0, 0});
  Place<BoxCollider>("behind", {0, 0, -3});
  Place<BoxCollider>("beside", {0.6f, 0, 5});
  Place<BoxCollider>("off", {0, 0, 5}).SetEnabled(false);
  Place<BoxCollider>("shrunk away", {0, 0, 5}).GetTransform().SetLocalScale(Vector3::Zero());
  Place<BoxCollider>("ignored", {0, 0, 5}).GetGameObject().SetLayer(LayerMask::kIgnoreRaycastLayer);
  DestroyImmediate(Place<BoxCollider>("gone", {0, 0, 5}).GetGameObject());

  EXPECT_THAT(Names(Physics::RaycastAll(ahead)), ElementsAre("near", "far"));
  EXPECT_THAT(Names(Physics::RaycastAll(ahead, 8.4f)), ElementsAre("near"));
  EXPECT_THAT(Names(Physics::RaycastAll(ahead, 8.6f, LayerMask::Of(8))), ElementsAre("far"));
}

TEST_F(PhysicsTest, AFlatBoxFollowsItsObjectsTurnAndScale) {
  auto& tile = Place<BoxCollider>("tile", {0, -2, 2});
  tile.size = {1, 1, 0};
  tile.GetTransform().SetEulerAngles({90, 0, 0});
  tile.GetTransform().SetLocalScale({1, 4, 1});

  const auto hit = Physics::Raycast({Vector3::Zero(), {0, -2, 3.9f}});
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->point, IsNear(0, -2, 3.9f));
  EXPECT_THAT(hit->normal, IsNear(0, 1, 0));
  EXPECT_FALSE(Physics::Raycast({Vector3::Zero(), {0, -2, 4.1f}}));
}

TEST_F(PhysicsTest, FlatRaysIgnoreDepthAndHitWhatTheyStartIn) {
  Place<BoxCollider2D>("back", {0, 0, 50});
  Place<BoxCollider2D>("front", {0.2f, 0, -50});
  Place<BoxCollider2D>("right", {3, 0, 0}).offset = {1, 0};

  EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {0, 0})), ElementsAre("front", "back"));
  EXPECT_THAT(Physics2D::RaycastAll({3, 0}, {0, 0}), IsEmpty());
  const auto hits = Physics2D::RaycastAll({0.6f, 0}, {5, 0});
  ASSERT_THAT(Names(hits), ElementsAre("front", "right"));
  EXPECT_FLOAT_EQ(hits[1].distance, 2.9f);
}

}  // namespace
}  // namespace engine
