/*
 * Changes the material, texture or sprite of the actor's renderer and puts them back. Each clip
 * stores the old state before its first write, and OnReverse or Undo writes that state back. The
 * material and texture swaps supply Apply and Undo, which TemporaryChangeClip calls; the other
 * clips handle the enter and leave events themselves. Scrolling and texture swaps reach the
 * material through WorkingMaterial, so a value is read, changed and restored on the same one as
 * long as play mode does not change in between.
 */
#include "cutscene/clips/RendererClips.h"

#include <cmath>

#include <fmt/format.h>

#include "base/Describe.h"
#include "engine/application/Application.h"

namespace cutscene {
namespace {

/// While the game plays, the renderer's own copy; in the editor, the material that others share.
Material& WorkingMaterial(Renderer& renderer) {
  // A change made in the editor therefore shows on the other users of the material until it is
  // undone.
  return Application::IsPlaying() ? renderer.GetMaterial() : renderer.SharedMaterial();
}

bool HasTextureProperty(const Ref<Renderer>& renderer, std::string_view name) {
  // Asking the shared material answers the question without the renderer's own copy.
  return renderer && renderer->SharedMaterial().HasProperty(name);
}

}  // namespace

void MaterialOffsetScrollClip::Describe(TypeBuilder<MaterialOffsetScrollClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &MaterialOffsetScrollClip::length)
      .Field("propertyName", &MaterialOffsetScrollClip::propertyName)
      .Field("speed", &MaterialOffsetScrollClip::speed)
      .Field("easeType", &MaterialOffsetScrollClip::easeType);
}

bool MaterialOffsetScrollClip::IsValid() const {
  return HasTextureProperty(GetActorComponent(), propertyName);
}

void MaterialOffsetScrollClip::OnEnter() {
  originalOffset = WorkingMaterial(*GetActorComponent()).GetTextureOffset(propertyName);
}

void MaterialOffsetScrollClip::OnUpdate(float time) {
  // The speed is an average: 0.5 over a length of 4 moves the offset by 2 in all, while the easing
  // varies the pace.
  const Vector2 end = originalOffset + speed * Length();
  const Vector3 offset = Easing::Ease(easeType, Vector3(originalOffset.x, originalOffset.y, 0),
                                      Vector3(end.x, end.y, 0), GetClipWeight(time));
  WorkingMaterial(*GetActorComponent()).SetTextureOffset(propertyName, {offset.x, offset.y});
}

void MaterialOffsetScrollClip::OnReverse() {
  WorkingMaterial(*GetActorComponent()).SetTextureOffset(propertyName, originalOffset);
}

void MaterialSwapClip::Describe(TypeBuilder<MaterialSwapClip>& type) {
  type.Base<TemporaryChangeClip>().Field("material", &MaterialSwapClip::material);
}

void MaterialSwapClip::Apply() {
  Renderer& renderer = *GetActorComponent();
  // On a return into the clip Apply runs again, but OnExit has undone the swap by then, so this
  // still records the old material.
  originalMaterial = &renderer.SharedMaterial();
  renderer.SetMaterial(material);
}

void MaterialSwapClip::Undo() { GetActorComponent()->SetMaterial(originalMaterial); }

void MaterialTextureSwapClip::Describe(TypeBuilder<MaterialTextureSwapClip>& type) {
  type.Base<TemporaryChangeClip>()
      .Field("propertyName", &MaterialTextureSwapClip::propertyName)
      .Field("texture", &MaterialTextureSwapClip::texture);
}

bool MaterialTextureSwapClip::IsValid() const {
  return HasTextureProperty(GetActorComponent(), propertyName);
}

void MaterialTextureSwapClip::Apply() {
  Material& working = WorkingMaterial(*GetActorComponent());
  // Read before the new texture is set, since Undo has only this record.
  originalTexture = working.GetTexture(propertyName);
  working.SetTexture(propertyName, texture);
}

void MaterialTextureSwapClip::Undo() {
  WorkingMaterial(*GetActorComponent()).SetTexture(propertyName, originalTexture);
}

void SpriteSortingClip::Describe(TypeBuilder<SpriteSortingClip>& type) {
  type.Base<CutsceneClip>()
      .Field("sortingOrder", &SpriteSortingClip::sortingOrder)
      .Field("sortingLayerId", &SpriteSortingClip::sortingLayerId);
}

std::string SpriteSortingClip::Info() const {
  // An unknown layer id is shown under the first layer's name; OnEnter still passes on the id as
  // stored.
  const std::string layer = SortingLayer::IsValid(sortingLayerId)
                                ? SortingLayer::IdToName(sortingLayerId)
                                : SortingLayer::IdToName(SortingLayer::Ids().front());
  return fmt::format("Sort on {} at {}", layer, sortingOrder);
}

void SpriteSortingClip::OnEnter() {
  SpriteRenderer& renderer = *GetActorComponent();
  originalLayerName = renderer.SortingLayerName();
  originalOrder = renderer.SortingOrder();
  renderer.SetSortingLayerId(sortingLayerId);
  renderer.SetSortingOrder(sortingOrder);
}

void SpriteSortingClip::OnReverse() {
  SpriteRenderer& renderer = *GetActorComponent();
  renderer.SetSortingLayerName(originalLayerName);
  renderer.SetSortingOrder(originalOrder);
}

void SpriteStateClip::Describe(TypeBuilder<SpriteStateClip>& type) {
  type.Base<CutsceneClip>()
      .Field("sprite", &SpriteStateClip::sprite)
      .Field("color", &SpriteStateClip::color)
      .Field("flipX", &SpriteStateClip::flipX)
      .Field("flipY", &SpriteStateClip::flipY)
      .Field("setSorting", &SpriteStateClip::setSorting)
      .Field("sortingLayerId", &SpriteStateClip::sortingLayerId)
      .Field("sortingOrder", &SpriteStateClip::sortingOrder);
}

void SpriteStateClip::OnEnter() {
  SpriteRenderer& renderer = *GetActorComponent();
  originalSprite = renderer.GetSprite();
  originalColor = renderer.GetColor();
  originalFlipX = renderer.FlipX();
  originalFlipY = renderer.FlipY();
  // The sorting place is recorded even without setSorting, as OnReverse restores it in either
  // case.
  originalLayerId = renderer.SortingLayerId();
  originalOrder = renderer.SortingOrder();
  renderer.SetSprite(sprite);
  renderer.SetColor(color);
  renderer.SetFlipX(flipX);
  renderer.SetFlipY(flipY);
  if (!setSorting) return;
  renderer.SetSortingLayerId(sortingLayerId);
  renderer.SetSortingOrder(sortingOrder);
}

void SpriteStateClip::OnReverse() {
  SpriteRenderer& renderer = *GetActorComponent();
  renderer.SetSprite(originalSprite);
  renderer.SetColor(originalColor);
  renderer.SetFlipX(originalFlipX);
  renderer.SetFlipY(originalFlipY);
  renderer.SetSortingLayerId(originalLayerId);
  renderer.SetSortingOrder(originalOrder);
}

void SpriteFramesClip::Describe(TypeBuilder<SpriteFramesClip>& type) {
  type.Base<CutsceneClip>()
      .Field("length", &SpriteFramesClip::length)
      .Field("cycles", &SpriteFramesClip::cycles)
      .Field("frames", &SpriteFramesClip::frames)
      .Field("restoreOnExit", &SpriteFramesClip::restoreOnExit);
}

std::string SpriteFramesClip::Info() const {
  // The qualified call checks the base's condition alone; the overriding IsValid would also fail
  // for an empty list and give the wrong message.
  if (!ActorComponentClip::IsValid()) return "The actor needs a sprite renderer";
  return frames.empty() ? "Add the frames to show" : "";
}

void SpriteFramesClip::OnEnter() { originalSprite = GetActorComponent()->GetSprite(); }

void SpriteFramesClip::OnUpdate(float time) {
  const float length = Length();
  // Keeps the calculation of the share below from dividing by zero.
  if (length == 0) return;
  SpriteRenderer& renderer = *GetActorComponent();
  const auto count = static_cast<int>(frames.size());
  // At the end a whole number of cycles wraps to a share of 0, which would show the first frame
  // instead of the last. back() needs a frame, which IsValid demands.
  if (time >= length) {
    renderer.SetSprite(frames.back());
    return;
  }
  // With a length of 2, 2 cycles and 4 frames, time 1.25 gives 1.25 cycles, a share of 0.25 within
  // the cycle and frame 1.
  float share = time / length * static_cast<float>(cycles);
  share = Clamp01(share - std::floor(share));
  const int index = TruncateToInt(static_cast<double>(count) * share);
  // A share of 1 would give count, one past the last frame; the sprite then stays.
  if (index < count) renderer.SetSprite(frames[index]);
}

void SpriteFramesClip::OnExit() {
  if (restoreOnExit) GetActorComponent()->SetSprite(originalSprite);
}

void SpriteFramesClip::OnReverse() { GetActorComponent()->SetSprite(originalSprite); }

}  // namespace cutscene
