/*
 * Builds the ready-made shapes and puts them on new scene objects. Round shapes start as a profile
 * of radius and height points that `Lathe` turns about the y axis; the others are put together
 * from quads with given normals. `CreatePrimitive` gets its mesh from `SharedMesh`, which builds
 * it at first use and keeps it in the world's state. Objects of one kind therefore share a mesh,
 * and a change to it shows on all of them.
 */
#include "engine/scene/Primitives.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/WorldState.h"

namespace engine {
namespace {

constexpr int kSides = 16;

/// A point of a shape turned about the y axis: its distance from the axis and its height.
struct Profile {
  float radius;
  float height;
};

// Corners must go round the quad in the order of `kUv`: lower left, upper left, upper right, lower
// right. Quads share no vertices, so the faces of a cube keep their own normals and hard edges.
void AddQuad(Mesh& mesh, std::array<Vector3, 4> corners, Vector3 normal) {
  const int first = static_cast<int>(mesh.vertices.size());
  constexpr std::array<Vector2, 4> kUv = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  for (int corner = 0; corner < 4; ++corner) {
    mesh.vertices.push_back(corners[corner]);
    mesh.uv.push_back(kUv[corner]);
    mesh.normals.push_back(normal);
  }
  // Two triangles that share the diagonal from corner 0 to corner 2. For the second quad of a mesh
  // `first` is 4, which gives 4, 5, 6 and 6, 7, 4.
  for (const int index : {0, 1, 2, 2, 3, 0}) mesh.triangles.push_back(first + index);
}

/// A surface of revolution through the profile's points, from the bottom up.
void Lathe(Mesh& mesh, const std::vector<Profile>& profile) {
  const int first = static_cast<int>(mesh.vertices.size());
  const int rings = static_cast<int>(profile.size());
  for (int ring = 0; ring < rings; ++ring) {
    // Runs one past the last side: the ring's two end vertices share a place but have u 0 and u 1,
    // so the texture closes without a squeezed strip. That makes 17 vertices a ring.
    for (int side = 0; side <= kSides; ++side) {
      const float angle = 2 * Mathf::kPi * static_cast<float>(side) / kSides;
      mesh.vertices.emplace_back(std::cos(angle) * profile[ring].radius, profile[ring].height,
                                 std::sin(angle) * profile[ring].radius);
      // Dividing by `rings - 1` takes v from 0 to 1, and requires a profile of at least two
      // points.
      mesh.uv.emplace_back(static_cast<float>(side) / kSides, static_cast<float>(ring) / (rings - 1));
    }
  }
  for (int ring = 0; ring + 1 < rings; ++ring) {
    for (int side = 0; side < kSides; ++side) {
      // `b` lies straight above `a` on the next ring. In an empty mesh, ring 1 and side 2 give a =
      // 17 + 2 = 19 and b = 36.
      const int a = first + ring * (kSides + 1) + side;
      const int b = a + kSides + 1;
      for (const int index : {a, b, a + 1, a + 1, b, b + 1}) mesh.triangles.push_back(index);
    }
  }
}

/// Half a ball of `radius` as profile points from the bottom up: the lower half from its pole to its equator
/// at `base`, the upper from its equator to its pole.
void AddCap(std::vector<Profile>& profile, float radius, float base, bool top) {
  constexpr int kSteps = 6;
  for (int step = 0; step <= kSteps; ++step) {
    // Steps of 15 degrees above or below the equator. The lower half counts them down so that
    // heights rise in both halves, as `Lathe` expects. For radius 0.5, 30 degrees in the upper
    // half gives a radius of about 0.433 at `base` + 0.25.
    const float angle = Mathf::kPi / 2 * static_cast<float>(top ? step : kSteps - step) / kSteps;
    profile.push_back({std::cos(angle) * radius, base + (top ? 1 : -1) * std::sin(angle) * radius});
  }
}

Mesh& BuildMesh(PrimitiveType type) {
  Mesh& mesh = CreateObject<Mesh>();
  switch (type) {
    case PrimitiveType::Sphere: {
      std::vector<Profile> profile;
      AddCap(profile, 0.5f, 0, false);
      // Both halves contain the equator. One copy goes, or `Lathe` would join two equal rings with
      // a band of no area; 13 rings remain.
      profile.pop_back();
      AddCap(profile, 0.5f, 0, true);
      Lathe(mesh, profile);
      break;
    }
    case PrimitiveType::Capsule: {
      std::vector<Profile> profile;
      // Here both equators stay, at -0.5 and 0.5, and the band between them is the straight side.
      // With the caps the shape reaches from -1 to 1.
      AddCap(profile, 0.5f, -0.5f, false);
      AddCap(profile, 0.5f, 0.5f, true);
      Lathe(mesh, profile);
      break;
    }
    // The profile starts and ends on the axis, which closes the bottom and the top with discs.
    case PrimitiveType::Cylinder: Lathe(mesh, {{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}); break;
    case PrimitiveType::Cube: {
      constexpr float h = 0.5f;
      AddQuad(mesh, {{{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}}}, {0, 0, -1});
      AddQuad(mesh, {{{h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h}}}, {0, 0, 1});
      AddQuad(mesh, {{{-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}}}, {-1, 0, 0});
      AddQuad(mesh, {{{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}}}, {1, 0, 0});
      AddQuad(mesh, {{{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}}}, {0, 1, 0});
      AddQuad(mesh, {{{-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}}}, {0, -1, 0});
      break;
    }
    case PrimitiveType::Plane:
      AddQuad(mesh, {{{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}}}, {0, 1, 0});
      break;
    case PrimitiveType::Quad:
      AddQuad(mesh, {{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}}, {0, 0, -1});
      break;
  }
  // `AddQuad` gives a normal with each vertex and `Lathe` gives none, so this picks out the round
  // shapes.
  if (mesh.normals.size() != mesh.vertices.size()) mesh.RecalculateNormals();
  return mesh;
}

/// One mesh of each kind for the whole world, as every cube looks alike.
Mesh& SharedMesh(PrimitiveType type) {
  struct Meshes {
    std::array<Ref<Mesh>, 6> made;
  };
  Ref<Mesh>& made = WorldState<Meshes>().made[static_cast<size_t>(type)];
  // The reference also tests false once the mesh has been destroyed, in which case a new one is
  // built.
  if (!made) made = BuildMesh(type);
  return *made;
}

// Indexed by the value of `PrimitiveType`, so the order must match. A new kind also needs a slot
// in `Meshes` and a case in both switches.
constexpr std::array<const char*, 6> kNames = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};

}  // namespace

GameObject& CreatePrimitive(PrimitiveType type) {
  GameObject& object = GameObject::Create(kNames[static_cast<size_t>(type)]);
  Mesh& mesh = SharedMesh(type);
  mesh.SetName(object.Name());
  object.AddComponent<MeshFilter>().sharedMesh = mesh;
  object.AddComponent<MeshRenderer>();
  switch (type) {
    case PrimitiveType::Sphere: object.AddComponent<SphereCollider>(); break;
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder: object.AddComponent<BoxCollider>().size = {1, 2, 1}; break;
    case PrimitiveType::Cube: object.AddComponent<BoxCollider>(); break;
    case PrimitiveType::Plane: object.AddComponent<BoxCollider>().size = {10, 0, 10}; break;
    case PrimitiveType::Quad: object.AddComponent<BoxCollider>().size = {1, 1, 0}; break;
  }
  return object;
}

}  // namespace engine
