#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Triangles in an object's own space. Each list but `triangles` is empty or has an entry for every vertex.
class Mesh : public Object {
 public:
  static void Describe(TypeBuilder<Mesh>& type);

  void Clear();
  /// The box around the vertices.
  Bounds GetBounds() const;
  /// Gives each vertex the mean direction of its triangles, which face the side they are clockwise from.
  void RecalculateNormals();

  std::vector<Vector3> vertices;
  /// Three indices for each.
  std::vector<int> triangles;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
};

/// Holds the mesh that the `MeshRenderer` beside it shows.
class MeshFilter : public Component {
 public:
  static void Describe(TypeBuilder<MeshFilter>& type);

  Ref<Mesh> sharedMesh;
};

/// Draws a mesh unlit, with its material's main texture and in the order of its triangles.
class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  Bounds GetBounds() override;
  void Draw(DrawContext& context) override;
};

}  // namespace engine
