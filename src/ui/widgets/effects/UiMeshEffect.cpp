/*
 * Builds the outline in one triangle stream. Each of the eight passes appends the latest block of
 * vertices again and turns the block it came from into a shifted, tinted copy. The block appended
 * last keeps its own place and colour, and comes last in the stream.
 */
#include "ui/widgets/effects/UiMeshEffect.h"

#include <array>

#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr std::array<Vector2, 8> kDirections{
    {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

}  // namespace

bool UiMeshEffect::SetEffectColor(Color value) {
  Shadow::SetEffectColor(value);
  return bool(GetGraphic());
}

float UiMeshEffect::BestFitScale() const {
  const auto text = GetComponent<Text>();
  // A maximum size of 1 would make the divisor below zero. With a maximum of 41 and a fitted size
  // of 20, the scale is 20 / 40 = 0.5.
  if (!text || !text->ResizeTextForBestFit() || text->ResizeTextMaxSize() <= 1) return 1;
  return static_cast<float>(text->CachedTextGenerator().FontSizeUsedForBestFit()) /
         static_cast<float>(text->ResizeTextMaxSize() - 1);
}

void UiMeshEffect::ModifyMesh(VertexHelper& mesh) {
  if (!IsActive()) return;
  std::vector<UIVertex> stream;
  mesh.GetUIVertexStream(stream);
  const int count = static_cast<int>(stream.size());
  stream.reserve(stream.size() * (kDirections.size() + 1));

  const Vector2 distance = EffectDistance() * BestFitScale();
  int start = 0;
  for (const Vector2 direction : kDirections) {
    // With 6 vertices, the first pass tints 0 to 5 and appends 6 to 11, and the second starts at
    // 6.
    AppendOffsetPass(stream, EffectColor(), start, start + count, direction.x * distance.x,
                     direction.y * distance.y);
    start += count;
  }
  ClearMesh(mesh);
  mesh.AddUIVertexTriangleStream(stream);
}

}  // namespace game
