/*
 * Finds images in a sprite sheet, draws them as one mesh and steps through their frames. The
 * manager gathers the frame lists of its texts into one list, has the counter pick one quad from
 * each and hands these to the graphic beside it. Update runs the animation, but nothing moves
 * until RefreshAll has been called once.
 */
#include "ui/widgets/richtext/InlineImages.h"

#include <algorithm>

#include "base/Collections.h"
#include "base/Describe.h"
#include "ui/widgets/richtext/InlineRichText.h"

namespace game {
namespace {

constexpr float kSecondsPerFrame = 0.1f;

}  // namespace

void Describe(TypeBuilder<InlineSpriteEntry>& type) {
  type.Field("id", &InlineSpriteEntry::id)
      .Field("name", &InlineSpriteEntry::name)
      .Field("rect", &InlineSpriteEntry::rect);
}

void InlineSpriteSheet::Describe(TypeBuilder<InlineSpriteSheet>& type) {
  type.Base<ScriptableObject>()
      .Field("texture", &InlineSpriteSheet::texture)
      .Field("entries", &InlineSpriteSheet::entries);
}

Rect InlineSpriteSheet::UvOfLast(auto matches) const {
  // The search runs backwards, so of two entries with the same name or id the later one wins.
  const auto found = std::find_if(entries.rbegin(), entries.rend(), matches);
  const Rect pixels = found != entries.rend() ? found->rect : At(entries, 0).rect;
  const auto width = static_cast<float>(texture->Width());
  const auto height = static_cast<float>(texture->Height());
  // Pixels become fractions of the texture: an x of 64 in a texture 256 wide gives 0.25.
  return {pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
}

Rect InlineSpriteSheet::UvOf(std::string_view spriteName) const {
  return UvOfLast([&](const InlineSpriteEntry& entry) { return entry.name == spriteName; });
}

Rect InlineSpriteSheet::UvOf(int id) const {
  return UvOfLast([&](const InlineSpriteEntry& entry) { return entry.id == id; });
}

void InlineImageGraphic::Describe(TypeBuilder<InlineImageGraphic>& type) {
  type.Base<MaskableGraphic>().Field("spriteSheet", &InlineImageGraphic::spriteSheet);
}

void InlineImageGraphic::ShowQuads(std::span<const InlineImageQuad> quads) {
  VertexHelper mesh;
  for (const InlineImageQuad& quad : quads) mesh.AddRect(quad.area, Color::White(), quad.uv);
  // The mesh goes straight to the renderer, because UpdateGeometry does nothing in this class.
  GetCanvasRenderer().SetMesh(mesh);
  RefreshMaterial();
}

void InlineImageGraphic::RefreshMaterial() {
  if (IsActive()) UpdateMaterial();
}

Texture& InlineImageGraphic::MainTexture() const {
  return spriteSheet && spriteSheet->texture ? *spriteSheet->texture : Graphic::MainTexture();
}

bool InlineFrameCounter::Tick(float deltaTime) {
  elapsed += deltaTime;
  if (elapsed < kSecondsPerFrame) return false;
  // The surplus is dropped rather than carried over: a step of 0.35 seconds makes one frame due,
  // not three.
  elapsed = 0;
  return true;
}

std::vector<InlineImageQuad> InlineFrameCounter::TakeFrame(const std::vector<InlineImageFrames>& images,
                                                           int frameCycle) {
  const int due = frameIndex;
  // With a cycle of 8, the index runs from 0 to 7 and returns to 0. A cycle of 1 or less stays on
  // frame 0.
  if (++frameIndex >= frameCycle) frameIndex = 0;
  return FrameAt(images, due);
}

std::vector<InlineImageQuad> InlineFrameCounter::FrameAt(const std::vector<InlineImageFrames>& images,
                                                         int index) {
  // An image with 3 frames shows its first at index 3 and above. Each list must hold at least one
  // frame, as index 0 is read without a check.
  return Select(
      images, [index](const InlineImageFrames& frames) { return frames[index < Count(frames) ? index : 0]; });
}

void InlineImageManager::Describe(TypeBuilder<InlineImageManager>& type) {
  type.Base<Behaviour>().Field("frameCycle", &InlineImageManager::frameCycle);
}

void InlineImageManager::RefreshAll() {
  hasCollected = true;
  allFrames.clear();
  for (const auto& text : FindObjectsOfType<InlineRichText>()) {
    // Texts that are disabled or belong to another manager are left out.
    if (!text->Enabled() || text->imageManager != this) continue;
    text->RefreshImageQuads();
    allFrames.insert(allFrames.end(), text->ImageQuads().begin(), text->ImageQuads().end());
  }
  currentQuads = InlineFrameCounter::FrameAt(allFrames, 0);
  Draw();
}

void InlineImageManager::Draw() const { GetComponent<InlineImageGraphic>()->ShowQuads(currentQuads); }

void InlineImageManager::Animate() {
  if (!hasCollected || !counter.Tick(Time::DeltaTime())) return;
  // Collecting again picks up texts that have moved since the last frame. It also sets and draws
  // the first frames, so the due ones must be taken and drawn after it.
  RefreshAll();
  currentQuads = counter.TakeFrame(allFrames, frameCycle);
  Draw();
}

}  // namespace game
