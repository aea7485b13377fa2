/*
 * Checks two things: that gizmo and debug shapes are recorded with their place, colour and
 * lifetime and dropped when that is over, and that primitives come with a mesh and a collider that
 * agree in size.
 */
#include "engine/render/Gizmos.h"

#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Primitives.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using GizmoTest = WorldTest;

TEST_F(GizmoTest, ShapesAreRecordedInTheWorldThroughTheMatrixWithTheirColourAndTime) {
  RunSeconds(1);
  Gizmos::SetColor(Color::Red());
  // Colour and matrix hold for the Gizmos calls that follow. The sphere's centre (0, 0, 2) is
  // therefore recorded at (10, 0, 2).
  Gizmos::SetMatrix(Matrix4x4::Translate({10, 0, 0}));
  Gizmos::DrawLine({0, 0, 0}, {0, 1, 0});
  Gizmos::DrawWireSphere({0, 0, 2}, 3);
  Gizmos::SetMatrix(Matrix4x4::Identity());
  // Brings its own colour and a lifetime of half a second.
  Debug::DrawLine({1, 1, 1}, {2, 2, 2}, Color::Gray(), 0.5f);

  const auto shapes = GizmoRecorder::Shapes();
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[0].kind, GizmoKind::Line);
  EXPECT_THAT(shapes[0].points[0], IsNear(10, 0, 0));
  EXPECT_THAT(shapes[0].points[1], IsNear(10, 1, 0));
  EXPECT_EQ(shapes[0].color, Color::Red());
  EXPECT_EQ(shapes[1].kind, GizmoKind::WireSphere);
  EXPECT_THAT(shapes[1].points[0], IsNear(10, 0, 2));
  EXPECT_FLOAT_EQ(shapes[1].size.x, 3);
  EXPECT_EQ(shapes[2].color, Color::Gray());
  EXPECT_NEAR(shapes[2].until, Time::Now() + 0.5, 1e-6);
  GizmoRecorder::Clear();
  EXPECT_TRUE(GizmoRecorder::Shapes().empty());

  // Drawn about one second into the run, it lasts until 101.
  Debug::DrawLine({}, {1, 0, 0}, Color::White(), 100);
  // Makes 3600 short lines, more than the limit of 1024 + 1200 = 2224 below, so the check holds
  // only if expired ones are dropped along the way.
  for (int frame = 0; frame < 180; ++frame) {
    for (int line = 0; line < 20; ++line) Debug::DrawLine({}, {0, 1, 0});
    RunFrames();
  }
  // Lines of the last second or so stay, and the long one.
  EXPECT_LE(GizmoRecorder::Shapes().size(), 1024u + 20 * 60);
  // The oldest shape is still first, so dropping the others keeps the order.
  EXPECT_NEAR(GizmoRecorder::Shapes().front().until, 101, 1e-3);
}

TEST_F(GizmoTest, PrimitivesHaveAMeshAndAColliderOfTheirShape) {
  GameObject& ball = CreatePrimitive(PrimitiveType::Sphere);
  ball.GetTransform().SetPosition({0, 0, 5});
  GameObject& cube = CreatePrimitive(PrimitiveType::Cube);
  cube.GetTransform().SetPosition({0, 0, 10});
  GameObject& capsule = CreatePrimitive(PrimitiveType::Capsule);
  EXPECT_EQ(ball.Name(), "Sphere");
  for (GameObject* made : {&ball, &cube, &capsule}) {
    const Ref<MeshFilter> filter = made->GetComponent<MeshFilter>();
    // Stops the test here, since the next line reads through both.
    ASSERT_TRUE(filter && filter->sharedMesh) << made->Name();
    EXPECT_FALSE(filter->sharedMesh->triangles.empty());
    EXPECT_TRUE(made->GetComponent<MeshRenderer>());
  }
  EXPECT_THAT(ball.GetComponent<MeshFilter>()->sharedMesh->GetBounds().Size(), IsNear(1, 1, 1));
  EXPECT_THAT(capsule.GetComponent<MeshFilter>()->sharedMesh->GetBounds().Size(), IsNear(1, 2, 1));
  // Ball and cube reach half a unit towards the ray, hence 5 - 0.5 and 10 - 0.5. The capsule was
  // left at the origin, where the ray starts inside it, and is not among the hits.
  const auto hits = Physics::RaycastAll({{0, 0, 0}, {0, 0, 1}});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_FLOAT_EQ(hits[0].distance, 4.5f);
  EXPECT_FLOAT_EQ(hits[1].distance, 9.5f);
  EXPECT_FLOAT_EQ(
      CreatePrimitive(PrimitiveType::Plane).GetComponent<MeshFilter>()->sharedMesh->GetBounds().Size().x, 10);
}

}  // namespace
}  // namespace engine
