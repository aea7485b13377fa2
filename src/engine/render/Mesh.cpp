#include "engine/render/Mesh.h"

#include "base/Describe.h"
#include "engine/math/TransformedBounds.h"

namespace engine {

void Mesh::Describe(TypeBuilder<Mesh>& type) {
  type.Base<Object>()
      .Field("vertices", &Mesh::vertices)
      .Field("triangles", &Mesh::triangles)
      .Field("uv", &Mesh::uv)
      .Field("colors", &Mesh::colors)
      .Field("normals", &Mesh::normals)
      .Field("tangents", &Mesh::tangents);
}

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  uv.clear();
  colors.clear();
  normals.clear();
  tangents.clear();
}

Bounds Mesh::GetBounds() const {
  if (vertices.empty()) return {};
  Bounds bounds(vertices.front(), Vector3::Zero());
  for (const Vector3 vertex : vertices) bounds.Encapsulate(vertex);
  return bounds;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3::Zero());
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vector3 first = vertices.at(triangles[i]);
    const Vector3 face =
        Vector3::Cross(vertices.at(triangles[i + 1]) - first, vertices.at(triangles[i + 2]) - first);
    for (size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += face;
  }
  for (Vector3& normal : normals) normal = normal.Normalized();
}

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
  type.Base<Component>().Field("sharedMesh", &MeshFilter::sharedMesh);
}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) { type.Base<Renderer>(); }

void MeshRenderer::Draw(DrawContext& context) {
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh) return;
  const Mesh& mesh = *filter->sharedMesh;
  std::vector<Vertex> vertices;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    Vertex& vertex = vertices.emplace_back(Vertex{mesh.vertices[i]});
    if (i < mesh.uv.size()) vertex.uv = mesh.uv[i];
    if (i < mesh.colors.size()) vertex.color = mesh.colors[i];
  }
  context.Draw(vertices, mesh.triangles, GetTransform().LocalToWorldMatrix(), {.material = SharedMaterial()});
}

Bounds MeshRenderer::GetBounds() {
  const auto filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh) return Renderer::GetBounds();
  return TransformedBounds(filter->sharedMesh->GetBounds(), GetTransform().LocalToWorldMatrix());
}

}  // namespace engine
