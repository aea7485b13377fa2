#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// A named change of a mesh's shape: how far each vertex moves at full weight (100).
struct BlendShape {
  std::string name;
  /// One for every vertex.
  std::vector<Vector3> deltaVertices;
};
void Describe(TypeBuilder<BlendShape>& type);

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
  /// In index order.
  std::vector<BlendShape> blendShapes;

  int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
  /// A name out of range is an `ArgumentError`.
  const std::string& GetBlendShapeName(int index) const;
  /// The first of that exact name; -1 for none.
  int GetBlendShapeIndex(std::string_view name) const;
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

/// Draws a shared mesh bent by its blend shapes, each at a weight from 0 to 100 that the renderer keeps.
class SkinnedMeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

  Ref<Mesh> sharedMesh;

  /// 0 for a shape that has never been set.
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  /// The vertices as drawn: the mesh's, each moved by the weighted blend shapes.
  std::vector<Vector3> BlendedVertices() const;

  Bounds GetBounds() override;
  void Draw(DrawContext& context) override;

 private:
  std::vector<float> blendShapeWeights;
};

}  // namespace engine
