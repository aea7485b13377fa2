/*
 * Covers ray, line and overlap queries in 3D and 2D, and the contact and pointer messages that
 * objects receive. Query tests place colliders and ask at once, without running a frame. Message
 * tests add a ContactLog, run the world for a known time and compare what was written down,
 * including how often a message was repeated. Positions and speeds are chosen so that the steps at
 * which shapes meet and part can be worked out by hand.
 */
#include "engine/physics/Physics.h"

#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"

#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public WorldTest {
 protected:
  // Spawns an object with the collider and moves it. The queries in these tests follow directly,
  // so they have to see the new position without a frame in between.
  template <class Box>
  Box& Place(std::string name, Vector3 position) {
    Box& box = Spawn<Box>(std::move(name));
    box.GetTransform().SetPosition(position);
    return box;
  }

  static std::vector<std::string> Names(const auto& hits) {
    std::vector<std::string> names;
    for (const auto& hit : hits) {
      // Ray and line hits hold their collider in a field, while overlap results are the colliders
      // themselves. The check sits in a template, so the branch that does not fit the type is
      // dropped and need not compile.
      if constexpr (requires { hit.collider; }) {
        names.push_back(hit.collider->Name());
      } else {
        names.push_back(hit->Name());
      }
    }
    return names;
  }

  const Ray ahead{Vector3::Zero(), Vector3::Forward()};
};

TEST_F(PhysicsTest, RaysHitNearestFirstWithinReachAndMask) {
  Place<BoxCollider>("far", {0, 0, 9}).GetGameObject().SetLayer(8);
  Place<BoxCollider>("near", {0, 0, 3});
  // A 3D ray that starts inside a box does not hit it, unlike the flat rays further down.
  Place<BoxCollider>("around the origin", {0, 0, 0});
  Place<BoxCollider>("behind", {0, 0, -3});
  // The box reaches from x = 0.1 to 1.1 and so just misses the ray along x = 0.
  Place<BoxCollider>("beside", {0.6f, 0, 5});
  Place<BoxCollider>("off", {0, 0, 5}).SetEnabled(false);
  Place<BoxCollider>("shrunk away", {0, 0, 5}).GetTransform().SetLocalScale(Vector3::Zero());
  Place<BoxCollider>("ignored", {0, 0, 5}).GetGameObject().SetLayer(LayerMask::kIgnoreRaycastLayer);
  // Removed at once, since the query below runs before a frame could clean it up.
  DestroyImmediate(Place<BoxCollider>("gone", {0, 0, 5}).GetGameObject());

  EXPECT_THAT(Names(Physics::RaycastAll(ahead)), ElementsAre("near", "far"));
  // The far box's front face is at 9 - 0.5 = 8.5, so a reach of 8.4 falls short and 8.6 gets
  // there. Reach is measured to the surface and not to the middle.
  EXPECT_THAT(Names(Physics::RaycastAll(ahead, 8.4f)), ElementsAre("near"));
  EXPECT_THAT(Names(Physics::RaycastAll(ahead, 8.6f, LayerMask::Of(8))), ElementsAre("far"));
}

TEST_F(PhysicsTest, AFlatBoxFollowsItsObjectsTurnAndScale) {
  auto& tile = Place<BoxCollider>("tile", {0, -2, 2});
  // Without thickness the box is a plane. The turn lays its local y axis along z and the scale
  // stretches that to 4, so it covers z from 0 to 4 at y = -2, and rays aimed at 3.9 and 4.1 fall
  // on either side of its edge.
  tile.size = {1, 1, 0};
  tile.GetTransform().SetEulerAngles({90, 0, 0});
  tile.GetTransform().SetLocalScale({1, 4, 1});

  const auto hit = Physics::Raycast({Vector3::Zero(), {0, -2, 3.9f}});
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->point, IsNear(0, -2, 3.9f));
  // The normal faces the side that the ray comes from.
  EXPECT_THAT(hit->normal, IsNear(0, 1, 0));
  EXPECT_FALSE(Physics::Raycast({Vector3::Zero(), {0, -2, 4.1f}}));
}

TEST_F(PhysicsTest, FlatRaysIgnoreDepthAndHitWhatTheyStartIn) {
  Place<BoxCollider2D>("back", {0, 0, 50});
  Place<BoxCollider2D>("front", {0.2f, 0, -50});
  Place<BoxCollider2D>("right", {3, 0, 0}).offset = {1, 0};

  // With no direction the ray tests a single point. Both boxes are then at distance 0, and the one
  // with the lower z comes first.
  EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {0, 0})), ElementsAre("front", "back"));
  // The offset moves the box called right to x from 3.5 to 4.5, so nothing is left at its object's
  // own position.
  EXPECT_THAT(Physics2D::RaycastAll({3, 0}, {0, 0}), IsEmpty());
  const auto hits = Physics2D::RaycastAll({0.6f, 0}, {5, 0});
  ASSERT_THAT(Names(hits), ElementsAre("front", "right"));
  // The ray starts inside front, which reaches to x = 0.7, but outside back, which ends at 0.5.
  // The distance to right is 3.5 - 0.6 in world units, whatever the length of the direction.
  EXPECT_FLOAT_EQ(hits[1].distance, 2.9f);
}

/// Writes down the contact and pointer messages that its object gets.
class ContactLog : public Behaviour {
 public:
  // Messages are tied to methods by the names given here, so these strings have to match the
  // messages exactly, while the C++ names are free.
  static void Describe(TypeBuilder<ContactLog>& type) {
    type.Base<Behaviour>()
        .Method("OnTriggerEnter", &ContactLog::TriggerEnter)
        .Method("OnTriggerStay", &ContactLog::TriggerStay)
        .Method("OnTriggerExit", &ContactLog::TriggerExit)
        .Method("OnCollisionEnter", &ContactLog::CollisionEnter)
        .Method("OnCollisionExit", &ContactLog::CollisionExit)
        .Method("OnTriggerEnter2D", &ContactLog::FlatEnter)
        .Method("OnMouseEnter", &ContactLog::MouseEnter)
        .Method("OnMouseDown", &ContactLog::MouseDown)
        .Method("OnMouseDrag", &ContactLog::MouseDrag)
        .Method("OnMouseUp", &ContactLog::MouseUp)
        .Method("OnMouseExit", &ContactLog::MouseExit);
  }

  void TriggerEnter(Ref<Collider> other) { Note("trigger enter " + other->Name()); }
  void TriggerStay(Ref<Collider> other) { Note("trigger stay " + other->Name()); }
  void TriggerExit(Ref<Collider> other) { Note("trigger exit " + other->Name()); }
  void CollisionEnter(Collision collision) {
    // Noted first, because the next line moves the collision away and its object could no longer
    // be read.
    Note("collision enter " + collision.gameObject->Name());
    collisions.push_back(std::move(collision));
  }
  void CollisionExit(Collision collision) { Note("collision exit " + collision.gameObject->Name()); }
  void FlatEnter(Ref<Collider2D> other) { Note("2D enter " + other->Name()); }
  void MouseEnter() { Note("enter"); }
  void MouseDown() { Note("down"); }
  void MouseDrag() { Note("drag"); }
  void MouseUp() { Note("up"); }
  void MouseExit() { Note("exit"); }

  /// Repeats of the same message are written once, with the number of fixed steps they came in.
  void Note(std::string message) {
    if (!heard.empty() && heard.back().first == message) {
      ++heard.back().second;
    } else {
      heard.emplace_back(std::move(message), 1);
      firstTimes.push_back(Time::Now());
    }
  }

  // Runs of equal messages with their counts. A message that returns after a different one starts
  // a new entry, so the order of events stays visible.
  std::vector<std::pair<std::string, int>> heard;
  // Grows only when heard gets a new entry, so both lists share their indices and this one holds
  // the time at which a run began.
  std::vector<double> firstTimes;
  std::vector<Collision> collisions;
};

class ContactTest : public PhysicsTest {
 protected:
  // Registers the log type before a test body adds it to an object.
  ContactTest() { RegisterTypes<ContactLog>(); }

  // Makes a moving shape that writes down its messages. Gravity is off so that it keeps a straight
  // line at constant speed, which the step counts in the tests rely on. The word template before
  // AddComponent is needed because the object's type depends on Shape.
  template <class Shape>
  ContactLog& Body(std::string name, Vector3 position, Vector3 velocity) {
    Shape& shape = Place<Shape>(std::move(name), position);
    auto& body = shape.GetGameObject().template AddComponent<Rigidbody>();
    body.useGravity = false;
    body.velocity = velocity;
    return shape.GetGameObject().template AddComponent<ContactLog>();
  }
};

using Heard = std::vector<std::pair<std::string, int>>;

TEST_F(ContactTest, ABallThroughATriggerIsToldWhenItEntersStaysAndLeaves) {
  // At 0.1 a fixed step, the ball's edge passes the box's near face (x = 2.5) in the 20th step, at 0.4 s, and
  // its far face (x = 3.5) in the 40th.
  ContactLog& ball = Body<SphereCollider>("ball", {0.05f, 0, 0}, {5, 0, 0});
  auto& box = Place<BoxCollider>("zone", {3, 0, 0});
  box.isTrigger = true;
  ContactLog& zone = box.GetGameObject().AddComponent<ContactLog>();
  Place<BoxCollider>("wall", {30, 0, 0}).GetGameObject().AddComponent<ContactLog>();

  RunSeconds(1.2f);
  // Entering in step 20 and leaving in step 40 leaves steps 21 to 39 for staying, which makes 19.
  EXPECT_EQ(ball.heard,
            (Heard{{"trigger enter zone", 1}, {"trigger stay zone", 19}, {"trigger exit zone", 1}}));
  EXPECT_EQ(zone.heard,
            (Heard{{"trigger enter ball", 1}, {"trigger stay ball", 19}, {"trigger exit ball", 1}}));
  ASSERT_EQ(ball.firstTimes.size(), 3u);
  EXPECT_NEAR(ball.firstTimes[0], 0.4, 0.01);
  EXPECT_NEAR(ball.firstTimes[2], 0.8, 0.01);
}

TEST_F(ContactTest, ACollisionCarriesTheClosestPointItsNormalAndTheRelativeVelocity) {
  // The first fixed step comes in the second frame and moves the mover to x = 0.2.
  ContactLog& mover = Body<SphereCollider>("mover", {0, 0, 0}, {10, 0, 0});
  ContactLog& post = Place<SphereCollider>("post", {0.9f, 0, 0}).GetGameObject().AddComponent<ContactLog>();
  Place<SphereCollider>("far post", {0.9f, 5, 0}).GetGameObject().AddComponent<ContactLog>();

  RunFrames(2);
  ASSERT_EQ(mover.collisions.size(), 1u);
  ASSERT_EQ(post.collisions.size(), 1u);
  const Collision& seen = mover.collisions[0];
  EXPECT_EQ(seen.gameObject->Name(), "post");
  // The post has no rigidbody of its own, so the field is null and only the object identifies it.
  EXPECT_EQ(seen.rigidbody, nullptr);
  // The velocity is the other's minus one's own: 0 - 10 for the mover and 10 - 0 for the post.
  EXPECT_THAT(seen.relativeVelocity, IsNear(-10, 0, 0));
  ASSERT_EQ(seen.ContactCount(), 1);
  // The point lies on the other shape's surface: 0.9 - 0.5 = 0.4 for the mover, while the post is
  // given 0.2 + 0.5 = 0.7. The normals point towards whoever receives the message.
  EXPECT_THAT(seen.GetContact(0).point, IsNear(0.4f, 0, 0));
  EXPECT_THAT(seen.GetContact(0).normal, IsNear(-1, 0, 0));
  const Collision& felt = post.collisions[0];
  EXPECT_THAT(felt.relativeVelocity, IsNear(10, 0, 0));
  EXPECT_THAT(felt.GetContact(0).normal, IsNear(1, 0, 0));
  EXPECT_THAT(felt.GetContact(0).point, IsNear(0.7f, 0, 0));

  // Apart once the middles are more than 1 away, at x = 1.9.
  RunSeconds(0.5f);
  // Contacts are only reported and do not stop the body, so the mover passes through the post and
  // leaves on the other side.
  EXPECT_EQ(mover.heard, (Heard{{"collision enter post", 1}, {"collision exit post", 1}}));
}

TEST_F(ContactTest, TwoStaticCollidersAreNeverPairedAndFlatShapesMeetInThePlane) {
  ContactLog& still = Place<SphereCollider>("still", {0, 0, 0}).GetGameObject().AddComponent<ContactLog>();
  // Overlaps the sphere, but neither of the two has a rigidbody, so no message may come.
  Place<BoxCollider>("box", {0.2f, 0, 0});
  auto& disc = Place<CircleCollider2D>("disc", {0, 0, 40});
  disc.isTrigger = true;
  ContactLog& flat = disc.GetGameObject().AddComponent<ContactLog>();
  Place<BoxCollider2D>("tile", {0.9f, 0.9f, -3}).GetGameObject().AddComponent<Rigidbody2D>().gravityScale = 0;
  Place<BoxCollider2D>("far tile", {1.2f, 1.2f, 0}).GetGameObject().AddComponent<Rigidbody2D>().gravityScale =
      0;

  RunFrames(3);
  EXPECT_THAT(still.heard, IsEmpty());
  // The disc's rim reaches (0.35, 0.35); the tile's corner is at (0.4, 0.4) and the far tile's at (0.7, 0.7).
  EXPECT_THAT(flat.heard, IsEmpty());
  // The tile's corner is about 0.566 from the disc's middle, so a radius of 0.5 misses it and 0.6
  // reaches it. Comparing bounds alone would already pair them at 0.5, as 0.5 is more than 0.4.
  // The depths of 40 and -3 play no part.
  disc.radius = 0.6f;
  RunFrames();
  EXPECT_EQ(flat.heard, (Heard{{"2D enter tile", 1}}));
}

TEST_F(PhysicsTest, LinesAndBallsFindWhatTheyCross) {
  Place<BoxCollider>("near", {0, 0, 5});
  Place<SphereCollider>("ball", {0, 0, 8}).radius = 1;
  auto& zone = Place<BoxCollider>("zone", {0, 0, 2});
  zone.isTrigger = true;

  const auto hit = Physics::Linecast({0, 0, 0}, {0, 0, 10});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Name(), "zone");
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics::Linecast({0, 0, 0}, {0, 0, 10})->collider->Name(), "near");
  EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 4.4f}));
  // An argument given with the query overrides the global setting, here to include triggers and
  // further down to leave them out.
  EXPECT_EQ(Physics::Linecast({0, 0, 0}, {0, 0, 10}, Physics::kDefaultRaycastLayers,
                              QueryTriggerInteraction::Collide)
                ->collider->Name(),
            "zone");
  const auto ball = Physics::Linecast({0, 0, 6}, {0, 0, 10});
  ASSERT_TRUE(ball);
  EXPECT_EQ(ball->collider->Name(), "ball");
  // The ball of radius 1 around z = 8 begins at 7, one unit from the line's start.
  EXPECT_FLOAT_EQ(ball->distance, 1);
  EXPECT_THAT(ball->normal, IsNear(0, 0, -1));
  // The near box ends at z = 5.5, 1 away from the middle, so 1.1 reaches it and 0.9 does not. The
  // list is not sorted by distance, for the ball at 0.5 comes second.
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 6.5f}, 1.1f)), ElementsAre("near", "ball"));
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 6.5f}, 0.9f)), ElementsAre("ball"));
  Physics::SetQueriesHitTriggers(true);
  EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 2}, 0.1f)), ElementsAre("zone"));
  EXPECT_THAT(
      Physics::OverlapSphere({0, 0, 2}, 0.1f, LayerMask::kEverything, QueryTriggerInteraction::Ignore),
      IsEmpty());
  EXPECT_THAT(Physics::Gravity(), IsNear(0, -9.81f, 0));
}

TEST_F(PhysicsTest, FlatLinesGiveTheirHitsNearestFirstWithTheShareOfTheLine) {
  Place<BoxCollider2D>("box", {5, 0, 0});
  Place<CircleCollider2D>("disc", {8, 0, 0});
  const auto hits = Physics2D::LinecastAll({0, 0}, {10, 0});
  ASSERT_THAT(Names(hits), ElementsAre("box", "disc"));
  // The fraction is the share of the whole line: the box begins at 4.5 of 10 and the disc at 7.5
  // of 10.
  EXPECT_FLOAT_EQ(hits[0].fraction, 0.45f);
  EXPECT_FLOAT_EQ(hits[1].fraction, 0.75f);
  EXPECT_THAT(Vector3(hits[1].normal), IsNear(-1, 0, 0));
  // A line that starts inside a shape hits it at once.
  const auto inside = Physics2D::Linecast({5, 0}, {5, 20});
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->collider->Name(), "box");
  EXPECT_EQ(inside->fraction, 0);
  EXPECT_FALSE(Physics2D::Linecast({0, 3}, {10, 3}));
  GameObject::Find("box")->GetComponent<BoxCollider2D>()->isTrigger = true;
  Physics2D::SetQueriesHitTriggers(false);
  // As a trigger the box is passed over while the setting is off, and the disc behind it becomes
  // the first hit.
  EXPECT_THAT(Names(Physics2D::LinecastAll({0, 0}, {10, 0})), ElementsAre("disc"));
}

TEST_F(ContactTest, TheMainCamerasPointerRayTellsWhatItPointsAt) {
  auto& camera = Spawn<Camera>("camera");
  // The tag marks this camera as the main one, whose pointer ray the test is about.
  camera.GetGameObject().SetTag(std::string(Camera::kMainTag));
  ContactLog& target = Place<BoxCollider>("target", {0, 0, 5}).GetGameObject().AddComponent<ContactLog>();
  // Computed from the camera, so the test does not depend on the size of the screen.
  const Vector2 onTarget = camera.WorldToScreenPoint({0, 0, 5});

  InputQueue::MoveMouse(onTarget);
  RunFrames();
  InputQueue::Press(KeyCode::Mouse0);
  RunFrames(3);
  // Moves the pointer off the target while the button is still held. The exit comes once, but drag
  // and up still go to the object on which the press began.
  InputQueue::MoveMouse(onTarget + Vector2(400, 0));
  RunFrames(2);
  InputQueue::Release(KeyCode::Mouse0);
  RunFrames();
  // Dragging starts in the frame of the press and goes on wherever the pointer is.
  EXPECT_EQ(target.heard,
            (Heard{{"enter", 1}, {"down", 1}, {"drag", 3}, {"exit", 1}, {"drag", 2}, {"up", 1}}));
}

}  // namespace
}  // namespace engine
