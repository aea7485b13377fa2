/*
 * Holds mesh data and turns it into vertex lists for a draw context. The plain renderer reads its
 * mesh from the `MeshFilter` on its own object, while the skinned one holds its mesh itself and
 * first moves a copy of the vertices by its blend shape weights. Both read the mesh afresh on
 * every draw, so a change to its lists shows in the next one. Bounds are taken in the mesh's own
 * space first, then carried into the world by the object's matrix.
 */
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
      .Field("tangents", &Mesh::tangents)
      .Field("blendShapes", &Mesh::blendShapes);
}

void Describe(TypeBuilder<BlendShape>& type) {
  type.Field("name", &BlendShape::name).Field("deltaVertices", &BlendShape::deltaVertices);
}

const std::string& Mesh::GetBlendShapeName(int index) const {
  if (index < 0 || index >= BlendShapeCount()) {
    throw ArgumentError(fmt::format("{} has no blend shape {}", Name(), index));
  }
  return blendShapes[index].name;
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
  for (int i = 0; i < BlendShapeCount(); ++i) {
    if (blendShapes[i].name == name) return i;
  }
  return -1;
}

void Mesh::Clear() {
  vertices.clear();
  triangles.clear();
  uv.clear();
  colors.clear();
  normals.clear();
  tangents.clear();
  blendShapes.clear();
}

Bounds Mesh::GetBounds() const {
  if (vertices.empty()) return {};
  // Starting as a point on the first vertex keeps the origin out of the box of a mesh that lies
  // away from it.
  Bounds bounds(vertices.front(), Vector3::Zero());
  for (const Vector3 vertex : vertices) bounds.Encapsulate(vertex);
  return bounds;
}

// The cross product of two edges is as long as twice the triangle's area, so summing first and
// normalizing last gives large triangles more say in a shared vertex. For the corners (0,0,0),
// (0,1,0) and (1,0,0) the product is (0,0,-1).
void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vector3::Zero());
  // One or two indices left over at the end make no triangle and are passed over.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // `at` throws for an index outside the vertices, negative ones included, before the unchecked
    // access to `normals` below uses the same index.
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
    // A vertex past the end of `uv` or `colors` keeps the defaults of `Vertex`, so either list may
    // be empty.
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

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
  type.Base<Renderer>()
      .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
      .Field("blendShapeWeights", &SkinnedMeshRenderer::blendShapeWeights);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < static_cast<int>(blendShapeWeights.size()) ? blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (index < 0) throw ArgumentError(fmt::format("{} has no blend shape {}", Name(), index));
  // The list grows only as far as the highest index set, with 0 in the gap: setting shape 3 on an
  // empty list stores four weights. The mesh is not consulted, so weights can be set before there
  // is one.
  if (index >= static_cast<int>(blendShapeWeights.size())) blendShapeWeights.resize(index + 1);
  blendShapeWeights[index] = weight;
}

std::vector<Vector3> SkinnedMeshRenderer::BlendedVertices() const {
  if (!sharedMesh) return {};
  // The shapes move a copy, because other renderers may show the same mesh.
  std::vector<Vector3> vertices = sharedMesh->vertices;
  constexpr float kFullWeight = 100;
  for (int shape = 0; shape < sharedMesh->BlendShapeCount(); ++shape) {
    // Deltas are meant for weight 100: at 25, a delta of (0,4,0) moves its vertex by (0,1,0).
    // Several shapes add up on the same vertex.
    const float share = GetBlendShapeWeight(shape) / kFullWeight;
    if (share == 0) continue;
    const auto& deltas = sharedMesh->blendShapes[shape].deltaVertices;
    for (size_t i = 0; i < vertices.size() && i < deltas.size(); ++i) vertices[i] += deltas[i] * share;
  }
  return vertices;
}

void SkinnedMeshRenderer::Draw(DrawContext& context) {
  if (!sharedMesh) return;
  const Mesh& mesh = *sharedMesh;
  const std::vector<Vector3> blended = BlendedVertices();
  std::vector<Vertex> vertices;
  for (size_t i = 0; i < blended.size(); ++i) {
    Vertex& vertex = vertices.emplace_back(Vertex{blended[i]});
    if (i < mesh.uv.size()) vertex.uv = mesh.uv[i];
    if (i < mesh.colors.size()) vertex.color = mesh.colors[i];
  }
  context.Draw(vertices, mesh.triangles, GetTransform().LocalToWorldMatrix(), {.material = SharedMaterial()});
}

Bounds SkinnedMeshRenderer::GetBounds() {
  if (!sharedMesh) return Renderer::GetBounds();
  // The box follows the current weights, so it fits what `Draw` shows and not the mesh at rest.
  const std::vector<Vector3> blended = BlendedVertices();
  if (blended.empty()) return Renderer::GetBounds();
  Bounds bounds(blended.front(), Vector3::Zero());
  for (const Vector3 vertex : blended) bounds.Encapsulate(vertex);
  return TransformedBounds(bounds, GetTransform().LocalToWorldMatrix());
}

}  // namespace engine
