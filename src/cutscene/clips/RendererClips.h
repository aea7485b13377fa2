#pragma once

// Clips that change how the actor is drawn: its material and textures, and its sprite.

#include <string>
#include <vector>

#include "cutscene/clips/TemporaryChangeClip.h"
#include "cutscene/core/CutsceneClip.h"
#include "cutscene/core/Easing.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace cutscene {

/// Scrolls a texture of the actor's material at a speed over the clip; the scroll stays after it.
class MaterialOffsetScrollClip : public ActorComponentClip<Renderer> {
 public:
  static void Describe(TypeBuilder<MaterialOffsetScrollClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }
  /// All of it, so that the weight is the progress.
  float BlendIn() const override { return length; }
  bool IsValid() const override;
  std::string Info() const override { return "Scroll by " + engine::ToString(speed) + " a second"; }

  std::string propertyName{ShaderProperty::kMainTexture};
  /// Offset units a second.
  Vector2 speed = {1, 0};
  EaseType easeType = EaseType::QuadInOut;

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnReverse() override;

  float length = 1;
  Vector2 originalOffset;
};

/// Shows the actor with another material. With a length it is temporary: leaving the clip forward gives the
/// old one back. Going back before it always does.
class MaterialSwapClip : public ActorComponentClip<Renderer, TemporaryChangeClip> {
 public:
  static void Describe(TypeBuilder<MaterialSwapClip>& type);

  MaterialSwapClip() : ActorComponentClip(0) {}

  std::string Info() const override { return "Wear " + (material ? material->Name() : "nothing"); }

  /// None leaves the renderer with the default material.
  Ref<Material> material;

 private:
  void Apply() override;
  void Undo() override;

  Ref<Material> originalMaterial;
};

/// The same for one texture of the actor's material.
class MaterialTextureSwapClip : public ActorComponentClip<Renderer, TemporaryChangeClip> {
 public:
  static void Describe(TypeBuilder<MaterialTextureSwapClip>& type);

  MaterialTextureSwapClip() : ActorComponentClip(0) {}

  bool IsValid() const override;
  std::string Info() const override { return "Show " + (texture ? texture->Name() : "nothing"); }

  std::string propertyName{ShaderProperty::kMainTexture};
  Ref<Texture> texture;

 private:
  void Apply() override;
  void Undo() override;

  Ref<Texture> originalTexture;
};

/// Puts the actor's sprite on another sorting layer and order when the time passes it.
class SpriteSortingClip : public ActorComponentClip<SpriteRenderer> {
 public:
  static void Describe(TypeBuilder<SpriteSortingClip>& type);

  std::string Info() const override;

  int sortingOrder = 0;
  int sortingLayerId = 0;

 private:
  void OnEnter() override;
  void OnReverse() override;

  std::string originalLayerName;
  int originalOrder = 0;
};

/// Gives the actor's sprite renderer another sprite, tint and flips, and if asked a sorting place, when the
/// time passes it. Going back before it gives all of them back, the sorting place included.
class SpriteStateClip : public ActorComponentClip<SpriteRenderer> {
 public:
  static void Describe(TypeBuilder<SpriteStateClip>& type);

  std::string Info() const override { return sprite ? "" : "Choose a sprite to show"; }

  Ref<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  bool setSorting = false;
  int sortingLayerId = 0;
  int sortingOrder = 0;

 private:
  void OnEnter() override;
  void OnReverse() override;

  Ref<Sprite> originalSprite;
  Color originalColor;
  bool originalFlipX = false;
  bool originalFlipY = false;
  int originalLayerId = 0;
  int originalOrder = 0;
};

/// Runs through a list of sprites `cycles` times over the clip and holds the last one at its end.
class SpriteFramesClip : public ActorComponentClip<SpriteRenderer> {
 public:
  static void Describe(TypeBuilder<SpriteFramesClip>& type);

  float Length() const override { return length; }
  void SetLength(float value) override { length = value; }
  bool IsValid() const override { return ActorComponentClip::IsValid() && !frames.empty(); }
  std::string Info() const override;

  int cycles = 1;
  std::vector<Ref<Sprite>> frames;
  /// Whether leaving the clip forward shows the sprite from before it again.
  bool restoreOnExit = true;

 private:
  void OnEnter() override;
  void OnUpdate(float time) override;
  void OnExit() override;
  void OnReverse() override;

  float length = 1;
  Ref<Sprite> originalSprite;
};

}  // namespace cutscene
