/*
 * Collects a mesh as vertices and a list of indices into them, three to a triangle. A quad shares
 * four vertices between its two triangles, while a triangle stream spells out six. Adding a stream
 * appends to the mesh, so replacing the contents takes a `Clear` first.
 */
#include "engine/ui/VertexHelper.h"

#include <fmt/format.h>

#include "base/Errors.h"

namespace engine {

void VertexHelper::Clear() {
  vertices.clear();
  indices.clear();
}

void VertexHelper::CheckIndex(int index) const {
  if (index < 0 || index >= CurrentVertCount()) {
    throw base::RangeError(fmt::format("Vertex {} is not among the mesh's {}", index, vertices.size()));
  }
}

const UIVertex& VertexHelper::GetUIVertex(int index) const {
  CheckIndex(index);
  return vertices[index];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
  CheckIndex(index);
  vertices[index] = vertex;
}

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex, 4> corners) {
  // Taken before the insertion, so that it is the index of the quad's first corner.
  const int first = CurrentVertCount();
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddRect(const Rect& area, Color32 color, const Rect& uv) {
  const auto corner = [&](Vector2 at) { return UIVertex::At(area.PointAt(at), color, uv.PointAt(at)); };
  AddUIVertexQuad(UIQuad{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices.size());
  for (const int index : indices) stream.push_back(GetUIVertex(index));
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> stream) {
  // Checked before anything is added, so a refused stream leaves the mesh as it was.
  if (stream.size() % 3 != 0) throw base::ArgumentError("A triangle stream needs three vertices a triangle");
  for (const UIVertex& vertex : stream) {
    // The count before the push is the index that the new vertex is about to get.
    indices.push_back(CurrentVertCount());
    vertices.push_back(vertex);
  }
}

}  // namespace engine
