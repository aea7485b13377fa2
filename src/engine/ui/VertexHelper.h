#pragma once

#include <span>
#include <vector>

#include "engine/text/UIVertex.h"

namespace engine {

/// The mesh of a graphic while it is built and passed through its effects.
class VertexHelper {
 public:
  void Clear();

  int CurrentVertCount() const { return static_cast<int>(vertices.size()); }
  int CurrentIndexCount() const { return static_cast<int>(indices.size()); }
  std::span<const UIVertex> Vertices() const { return vertices; }
  std::span<const int> Indices() const { return indices; }

  /// These two throw for an index that is out of range.
  const UIVertex& GetUIVertex(int index) const;
  void SetUIVertex(const UIVertex& vertex, int index);

  void AddVert(const UIVertex& vertex) { vertices.push_back(vertex); }
  void AddVert(Vector3 position, Color32 color, Vector2 uv) { AddVert(UIVertex::At(position, color, uv)); }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  /// Adds the triangles (0, 1, 2) and (2, 3, 0).
  void AddUIVertexQuad(std::span<const UIVertex, 4> corners);
  /// Corners clockwise from the bottom left.
  void AddRect(const Rect& area, Color32 color, const Rect& uv);

  /// Replaces `stream` by three vertices for each triangle, so six for a quad.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;
  /// Throws unless the stream holds whole triangles.
  void AddUIVertexTriangleStream(std::span<const UIVertex> stream);

 private:
  void CheckIndex(int index) const;

  std::vector<UIVertex> vertices;
  std::vector<int> indices;
};

}  // namespace engine
