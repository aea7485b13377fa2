#include "ui/widgets/RenderHelpers.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Describe.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "util/components/SpineSkinSwitcher.h"

namespace game {
namespace {

/// The tangent's length where the surface is smooth.
constexpr float kSmoothLength = 0.5f;

/// The indices of the vertices, grouped by position.
std::vector<std::vector<int>> GroupByPosition(const std::vector<Vector3>& positions) {
  std::vector<std::vector<int>> groups;
  for (int i = 0; i < Count(positions); ++i) {
    const auto group = std::ranges::find_if(
        groups, [&](const auto& known) { return positions[known.front()] == positions[i]; });
    (group != groups.end() ? *group : groups.emplace_back()).push_back(i);
  }
  return groups;
}

}  // namespace

void Describe(TypeBuilder<SmoothNormalBaker::ScaleMode>& type) {
  using enum SmoothNormalBaker::ScaleMode;
  type.Enumerator("Unit", Unit).Enumerator("BySpread", BySpread);
}

void SmoothNormalBaker::Describe(TypeBuilder<SmoothNormalBaker>& type) {
  type.Base<Behaviour>()
      .Field("scaleMode", &SmoothNormalBaker::scaleMode)
      .Field("bakeOnStart", &SmoothNormalBaker::bakeOnStart)
      .Field("bakeNow", &SmoothNormalBaker::bakeNow);
}

void SmoothNormalBaker::BakeOnStart() {
  if (bakeOnStart) Bake();
}

void SmoothNormalBaker::BakeRequested() {
  if (std::exchange(bakeNow, false)) Bake();
}

void SmoothNormalBaker::Bake() {
  const auto filter = GetComponent<MeshFilter>();
  if (!filter) return Log::Error("{} has no MeshFilter to bake normals for", Name());
  if (!filter->sharedMesh) return Log::Error("{} has no mesh to bake normals for", Name());
  BakeMesh(*filter->sharedMesh);
  Log::Info("Baked the smooth normals of {}", Name());
}

void SmoothNormalBaker::BakeMesh(Mesh& mesh) const {
  std::vector<Vector4> tangents(mesh.normals.size());
  for (const auto& group : GroupByPosition(mesh.vertices)) {
    Vector3 sum;
    for (const int vertex : group) sum += At(mesh.normals, vertex);
    Vector3 mean = sum.Normalized();
    // The mean cosine of the angles between the normals and their mean. Opposed normals have none.
    const float cosine = std::min(Vector3::Dot(sum, mean) / static_cast<float>(group.size()), 1.f);
    if (scaleMode == ScaleMode::BySpread && cosine > 0) mean *= kSmoothLength / cosine;
    for (const int vertex : group) tangents[vertex] = Vector4(mean, 1);
  }
  mesh.tangents = std::move(tangents);
}

void DepthTextureEnabler::EnableDepth() const {
  Camera& camera = *GetComponent<Camera>();
  if (camera.GetDepthTextureMode() == DepthTextureMode::None)
    camera.SetDepthTextureMode(DepthTextureMode::Depth);
}

void DeferredSkinApplier::Describe(TypeBuilder<DeferredSkinApplier>& type) {
  type.Base<GameBehaviour>()
      .Field("skinNames", &DeferredSkinApplier::skinNames)
      .Field("frameDelay", &DeferredSkinApplier::frameDelay);
}

void DeferredSkinApplier::Update() {
  if (frameCounter < frameDelay && IsReady() && ++frameCounter == frameDelay) ApplyNow();
}

int DeferredSkinApplier::ApplyNow() {
  const auto holder = GetComponent<SkeletonHolder>();
  if (!holder || !holder->GetSkeleton()) {
    Log::Error("{} has skins to apply but no skeleton", Name());
    return 0;
  }
  for (const std::string& skin : skinNames) SpineSkinSwitcher::SetSkin(*holder->GetSkeleton(), skin);
  if (const auto player = holder.As<SkeletonPlayer>()) player->Advance(0);
  return Count(skinNames);
}

void DeferredSkinApplier::Restart() {
  if (frameCounter < frameDelay) Reset();
}

void DebugColorLog::Single(std::string_view text) { Log::Info("<color=yellow>{}</color>", text); }

void DebugColorLog::Pair(std::string_view label, std::string_view text) {
  Log::Info("{}: <color=cyan>{}</color>", label, text);
}

void DebugColorLog::Framed(std::string_view frame, std::string_view text) {
  Log::Info("{0} <color=green>{1} {0}</color>", frame, text);
}

}  // namespace game
